/*
 * Checks path comparison, copy naming and date text. The path checks need no disk, while the other
 * two tests build a temporary tree and turn its paths into bytes with QFile::encodeName before the
 * calls. Existing names and names planned but not yet written both count as taken.
 */
#include "Space_Atlas/scan/Utilmod.h"

#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

TEST(Utilmod, FolderParentTest)
{
    // A parent must match whole components, so "/Users/ann" is not above "/Users/anna/Music"
    // although the text begins the same. A folder is not its own parent, and an empty folder is
    // above nothing.
    struct Case {
        const char* folder;
        const char* file;
        bool below;
    } cases[] = {
        { "/Users/ann", "/Users/ann/Music", true },
        { "/Users/ann", "/Users/anna/Music", false },
        { "/Users/ann", "/Users/ann", false },
        { "/a/b", "/a/bc/d", false },
        { "/a/b", "/a/b/c/d", true },
        { "/", "/etc", true },
        { "", "/etc", false },
        { "/a/b/", "/a/b/c", true },
        { "/home/Åsa", "/home/Åsa/Bilder", true },
        { "/home/Åsa", "/home/Åsaa/Bilder", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utilmod::isFolderParent(c.folder, nullptr, c.file, nullptr), c.below)
            << c.folder << " " << c.file;
        // The same answer must come out when the caller passes components it has already split
        // instead of null.
        const QStringList folderParts = Utilmod::pathComponents(c.folder);
        const QStringList fileParts = Utilmod::pathComponents(c.file);
        EXPECT_EQ(Utilmod::isFolderParent(c.folder, &folderParts, c.file, &fileParts), c.below);
    }
    // The leading slash stays as a component of its own, which keeps "/a" apart from "a". Doubled
    // and trailing slashes add no empty parts.
    EXPECT_EQ(Utilmod::pathComponents("/a//b"), QStringList({ "/", "a", "b" }));
    EXPECT_EQ(Utilmod::pathComponents("a/Åsa/"), QStringList({ "a", "Åsa" }));
    EXPECT_TRUE(Utilmod::pathComponents("").isEmpty());
}

TEST(Utilmod, CopiedFileNameSkipsTakenAndPlannedNames)
{
    testsupport::TempTree tree;
    tree.file("Report.pdf");
    tree.file("Report 2.pdf");
    tree.mkdir("Photos");
    tree.file(".bashrc");
    // The link's target does not exist, so a check that follows links would take this name for
    // free.
    tree.symlink("Dangling", "nowhere");
    const QByteArray folder = QFile::encodeName(tree.root());

    EXPECT_EQ(Utilmod::getNameForCopiedFile("Report.pdf", folder), "Report 3.pdf");
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Photos", folder), "Photos 2");
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Fresh.txt", folder), "Fresh.txt");
    // A leading dot does not start an extension, so the number goes at the end. The folder's
    // trailing slash must not spoil the lookup.
    EXPECT_EQ(Utilmod::getNameForCopiedFile(".bashrc", folder + "/"), ".bashrc 2");
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Dangling", folder), "Dangling 2");
    // "%1" is also a QString::arg place marker, so a free name that contains it must come back
    // unchanged.
    EXPECT_EQ(Utilmod::getNameForCopiedFile("a%1b.tar.gz", folder), "a%1b.tar.gz");

    // A copy planned in the same operation takes its name although it is not on disk yet.
    const QByteArrayList planned { folder + "/Fresh.txt", folder + "/Fresh 2.txt" };
    // Planned entries are full paths. Both "Fresh.txt" and "Fresh 2.txt" are claimed, so counting
    // goes on to 3.
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Fresh.txt", folder, &planned), "Fresh 3.txt");
}

TEST(Utilmod, ModifiedDateText)
{
    testsupport::TempTree tree;
    const QString file = tree.file("dated", 1);
    EXPECT_EQ(Utilmod::stringModifiedDateOfFilePath("", QLocale::ShortFormat), "");
    EXPECT_EQ(Utilmod::stringModifiedDateOfFilePath(QFile::encodeName(tree.path("missing")), QLocale::ShortFormat), "");
    // The file was created a moment ago, so its date is today's. An empty or missing path gives
    // empty text instead.
    EXPECT_EQ(Utilmod::stringModifiedDateOfFilePath(QFile::encodeName(file), QLocale::LongFormat),
        QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
}
