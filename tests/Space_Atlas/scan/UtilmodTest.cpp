#include "Space_Atlas/scan/Utilmod.h"

#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

TEST(Utilmod, PaletteImagesAndDrawingFlags)
{
    Utilmod& util = Utilmod::sharedUtil();
    EXPECT_EQ(&util, &Utilmod::sharedUtil());
    EXPECT_EQ(util.cLineColor(), QColor(130, 135, 140));
    EXPECT_EQ(util.cTrashColor().hsvHue(), 353);
    EXPECT_NEAR(util.cTrashColor().hsvSaturationF(), 0.22, 0.005);
    EXPECT_NEAR(util.cRootColor2().valueF(), 0.32, 0.005);
    EXPECT_EQ(util.cPurgeableColor().hsvHue(), 231);
    EXPECT_EQ(util.cCollectedColor2().alphaF(), 1.0);

    const QColor saved = util.cHiddenColor();
    util.setCHiddenColor(Qt::red);
    EXPECT_EQ(util.cHiddenColor(), QColor(Qt::red));
    util.setCHiddenColor(saved);

    EXPECT_FALSE(util.mimgCiGlow().pixmap(32, 32).isNull());
    EXPECT_FALSE(util.pathArowImg().pixmap(8, 12).isNull());

    EXPECT_FALSE(util.isSelectedCellDrawing());
    EXPECT_FALSE(util.isCollectedItemDrawing());
    EXPECT_FALSE(util.isHiddOrTrashedDrawing());
    util.setCollectedItemDrawing(true);
    EXPECT_TRUE(util.isCollectedItemDrawing());
    util.setCollectedItemDrawing(false);
}

TEST(Utilmod, FolderParentTest)
{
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
        const QStringList folderParts = Utilmod::pathComponents(c.folder);
        const QStringList fileParts = Utilmod::pathComponents(c.file);
        EXPECT_EQ(Utilmod::isFolderParent(c.folder, &folderParts, c.file, &fileParts), c.below);
    }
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
    tree.symlink("Dangling", "nowhere");
    const QByteArray folder = QFile::encodeName(tree.root());

    EXPECT_EQ(Utilmod::getNameForCopiedFile("Report.pdf", folder), "Report 3.pdf");
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Photos", folder), "Photos 2");
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Fresh.txt", folder), "Fresh.txt");
    EXPECT_EQ(Utilmod::getNameForCopiedFile(".bashrc", folder + "/"), ".bashrc 2");
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Dangling", folder), "Dangling 2");
    EXPECT_EQ(Utilmod::getNameForCopiedFile("a%1b.tar.gz", folder), "a%1b.tar.gz");

    // A copy planned in the same operation takes its name although it is not on disk yet.
    const QByteArrayList planned { folder + "/Fresh.txt", folder + "/Fresh 2.txt" };
    EXPECT_EQ(Utilmod::getNameForCopiedFile("Fresh.txt", folder, &planned), "Fresh 3.txt");
}

TEST(Utilmod, ModifiedDateText)
{
    testsupport::TempTree tree;
    const QString file = tree.file("dated", 1);
    EXPECT_EQ(Utilmod::stringModifiedDateOfFilePath("", QLocale::ShortFormat), "");
    EXPECT_EQ(Utilmod::stringModifiedDateOfFilePath(QFile::encodeName(tree.path("missing")), QLocale::ShortFormat), "");
    EXPECT_EQ(Utilmod::stringModifiedDateOfFilePath(QFile::encodeName(file), QLocale::LongFormat),
        QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
}
