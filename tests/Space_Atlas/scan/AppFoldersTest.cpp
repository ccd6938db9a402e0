/*
 * Checks how folders, system versions and temporary names are worked out, using files and
 * environment variables the tests set up themselves. User folders come from the given home and the
 * XDG user-dirs file, with fixed names when an entry cannot be used. Version questions are
 * answered from a property list, or with yes when it cannot be read. The file helpers are tried on
 * real links and folders in a temporary tree. Environment variables belong to the whole process,
 * so they must be set before the calls that depend on them.
 */
#include "Space_Atlas/scan/FileManagerUtils.h"
#include "Space_Atlas/scan/MacOSVersion.h"
#include "Space_Atlas/scan/PathsGenerator.h"

#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Makes the missing parent folders first. The file is closed when it goes out of scope, so the
// text is on disk when this returns. A failed ASSERT leaves only this helper, and the calling test
// goes on.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Points TMPDIR at a folder for one test.
class TemporaryFolderScope {
public:
    explicit TemporaryFolderScope(const QString& folder)
        : m_saved(qgetenv("TMPDIR"))
    {
        // The old value is already saved by the initialiser list at this point.
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderScope()
    {
        // A null array means the variable was not set at all, which differs from set but empty.
        // Writing an empty value back would leave it set.
        if (m_saved.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_saved);
    }

private:
    QByteArray m_saved;
};

} // namespace

TEST(PathsGenerator, UserFoldersFollowTheXdgUserDirectories)
{
    testsupport::TempHome temp;
    // Three kinds of entry: an absolute path taken as it is, a path below $HOME with escaped
    // quotes, and a relative path.
    writeText(temp.home() + "/.config/user-dirs.dirs",
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"/srv/shared/Desk\"\n"
        "XDG_DOWNLOAD_DIR=\"$HOME/T\\\"el\\\"echargements\"\n"
        "XDG_DOCUMENTS_DIR=\"relative/Docs\"\n");
    // This home differs from the temporary one on purpose, so the results show which paths follow
    // the argument and which follow the environment.
    PathsGenerator paths("ann", "/home/ann");
    EXPECT_EQ(paths.userName(), "ann");
    EXPECT_EQ(paths.getHomeDirectory(), "/home/ann");
    EXPECT_EQ(paths.buildUserDesktopDirectory(), "/srv/shared/Desk");
    // $HOME stands for the home given to the constructor, and the backslashes before the quotes
    // are removed.
    EXPECT_EQ(paths.buildUserDownloadsDirectory(), "/home/ann/T\"el\"echargements");
    EXPECT_EQ(paths.buildUserDocumentsDirectory(), "/home/ann/Documents"); // relative: ignored
    // Trash and application data lie in the data folder of the environment, not below /home/ann.
    EXPECT_EQ(paths.buildTrashDirectory(), temp.home() + "/.local/share/Trash");
    EXPECT_EQ(
        paths.buildApplicationFolderPathInApplicationSupport(), temp.home() + "/.local/share/SpaceAtlas");
    EXPECT_EQ(paths.buildUserMailDownloads(),
        "/home/ann/Library/Containers/com.apple.mail/Data/Library/Mail Downloads");
    // Building a path does not create the folder.
    EXPECT_FALSE(QFileInfo::exists(paths.buildApplicationFolderPathInApplicationSupport()));

    // Without the user-dirs file, or with relative XDG folders, the usual names below home.
    qputenv("XDG_DATA_HOME", "relative/share");
    // This folder has no user-dirs file, so the fixed names apply. The relative data folder set
    // above is ignored as well.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.home() + "/elsewhere"));
    // The trailing slash must not lead to a double one, as in "/home/bob//Desktop".
    PathsGenerator plain("bob", "/home/bob/");
    EXPECT_EQ(plain.buildUserDesktopDirectory(), "/home/bob/Desktop");
    EXPECT_EQ(plain.buildUserDownloadsDirectory(), "/home/bob/Downloads");
    EXPECT_EQ(plain.buildTrashDirectory(), "/home/bob/.local/share/Trash");

    EXPECT_EQ(&PathsGenerator::GetInstance(), &PathsGenerator::GetInstance());
    EXPECT_TRUE(PathsGenerator::GetInstance().getHomeDirectory().startsWith('/'));
}

TEST(MacOSVersion, UnreadableVersionAnswersYesToEverything)
{
    testsupport::TempTree tree;
    // One path has no file, the other a file from which no version can be read. Both must behave
    // alike.
    for (const QString& file : { tree.path("missing.plist"), tree.file("broken.plist", 7) }) {
        MacOSVersion version(file);
        EXPECT_FALSE(version.version().has_value());
        EXPECT_TRUE(version.is_10_9_orHigher() && version.is_10_10_orHigher() && version.is_10_11_orHigher()
            && version.is_10_12_orHigher() && version.is_10_13_orHigher() && version.is_10_14_orHigher());
        // Neither a far newer version nor an exact match with a very old one is refused while the
        // version is unknown.
        EXPECT_TRUE(version.isMacOSHasVersion(QString("99.0"), false, true));
        EXPECT_TRUE(version.isMacOSHasVersion(QString("1.0"), false, false));
    }
    // This system has no version file at all.
    EXPECT_TRUE(MacOSVersion::GetInstance().is_10_14_orHigher());
}

TEST(MacOSVersion, ComparesVersionsWithNumericOrder)
{
    testsupport::TempTree tree;
    const QString file = tree.path("SystemVersion.plist");
    writeText(file,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\"><dict><key>ProductName</key><string>System</string>"
        "<key>ProductVersion</key><string>13.1</string></dict></plist>\n");
    MacOSVersion version(file);
    ASSERT_EQ(version.version(), QString("13.1"));
    // The major number decides: 13 is above 10, so the minor numbers 9 to 14 play no part.
    EXPECT_TRUE(version.is_10_9_orHigher() && version.is_10_10_orHigher() && version.is_10_11_orHigher()
        && version.is_10_12_orHigher() && version.is_10_13_orHigher() && version.is_10_14_orHigher());
    // The first flag also accepts systems older than the given version, the second also accepts
    // newer ones. With neither, the versions must be equal. Here 13.1 is older than 14.0, and only
    // newer ones would do.
    EXPECT_FALSE(version.isMacOSHasVersion(QString("14.0"), false, true));
    EXPECT_TRUE(version.isMacOSHasVersion(QString("13.1"), false, false));
    // The parts are compared as whole numbers, so 13.10 is minor version 10 and not the same as
    // 13.1. With older systems accepted, 1 is below 10 and the answer turns to yes.
    EXPECT_FALSE(version.isMacOSHasVersion(QString("13.10"), false, false));
    EXPECT_TRUE(version.isMacOSHasVersion(QString("13.10"), true, false));
    EXPECT_FALSE(version.isMacOSHasVersion(QString("13.0"), true, false));
    // Asking for no version in particular sets no condition.
    EXPECT_TRUE(version.isMacOSHasVersion(std::nullopt, false, false));
    EXPECT_TRUE(version.isMacOSHasVersion(QString("99"), true, true));
}

TEST(FileManagerUtils, ExistenceWithoutFollowingTheLastLink)
{
    testsupport::TempTree tree;
    tree.mkdir("folder");
    tree.file("file", 1);
    const QString toFolder = tree.symlink("toFolder", tree.path("folder"));
    const QString dangling = tree.symlink("dangling", tree.path("nowhere"));
    // Existence and the directory flag are answered differently for links. The link itself counts
    // as existing even when its target is missing, while the directory flag looks at the target.
    // So the dangling link exists but is no directory, and the link to the folder is one.
    struct Case {
        QString path;
        bool exists;
        bool directory;
        bool link;
    } cases[] = {
        { tree.path("folder"), true, true, false },
        { tree.path("file"), true, false, false },
        { toFolder, true, true, true },
        { dangling, true, false, true },
        { tree.path("absent"), false, false, false },
        { QString(), false, false, false },
    };
    for (const Case& c : cases) {
        // Starts as true so that an expected false proves the function wrote it, also for absent
        // and empty paths.
        bool directory = true;
        EXPECT_EQ(
            FileManagerUtils::fileExistsWithoutTraversingSymbolicLinkAtPath(c.path, &directory), c.exists)
            << c.path.toStdString();
        EXPECT_EQ(directory, c.directory) << c.path.toStdString();
        // The directory result is optional, and leaving it out must not change the answer.
        EXPECT_EQ(FileManagerUtils::fileExistsWithoutTraversingSymbolicLinkAtPath(c.path), c.exists);
        EXPECT_EQ(FileManagerUtils::isFileAtPathSymbolicLink(c.path), c.link) << c.path.toStdString();
    }
}

TEST(FileManagerUtils, TemporaryFoldersAreMadePrivateAndNeverShared)
{
    testsupport::TempTree tree;
    // Makes the new folders appear inside the tree, where their parent can be checked.
    TemporaryFolderScope scope(tree.root());
    for (const QString& extension : { QString(), QString("script") }) {
        const QString first = FileManagerUtils::getTempFilePathWithExt(extension);
        const QString second = FileManagerUtils::getTempFilePathWithExt(extension);
        ASSERT_FALSE(first.isEmpty());
        // The same extension twice gives two different folders, so callers do not meet in one.
        EXPECT_NE(first, second);
        EXPECT_EQ(QFileInfo(first).path(), tree.root());
        EXPECT_GE(QFileInfo(first).completeBaseName().size(), 10);
        EXPECT_EQ(QFileInfo(first).suffix(), extension);
        // lstat does not follow links, so a link to a folder would not pass as a folder here.
        struct stat info { };
        ASSERT_EQ(lstat(QFile::encodeName(first).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask leaves just the permission bits: full access for the owner and none for the
        // group or others.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // A slash would turn the name into a path below another folder. The empty result is the
    // failure sign a caller has to check for.
    EXPECT_TRUE(FileManagerUtils::getTempFilePathWithExt("a/b").isEmpty());
}

TEST(FileManagerUtils, RandomStrings)
{
    EXPECT_EQ(FileManagerUtils::randomStringWithLength(0), "");
    // A negative length is treated like zero.
    EXPECT_EQ(FileManagerUtils::randomStringWithLength(-3), "");
    const QString text = FileManagerUtils::randomStringWithLength(200, "ab");
    ASSERT_EQ(text.size(), 200);
    // With 200 draws from two letters, missing one of them is practically impossible unless the
    // choice is stuck.
    EXPECT_TRUE(text.contains('a') && text.contains('b'));
    // Works on a copy because remove changes the string in place. Nothing may be left besides the
    // two letters.
    EXPECT_EQ(QString(text).remove('a').remove('b'), "");
    const QString mixed = FileManagerUtils::randomStringWithLength(64);
    // isLetterOrNumber also accepts letters outside ASCII, so the code is limited separately.
    for (QChar character : mixed)
        EXPECT_TRUE(character.isLetterOrNumber() && character.unicode() < 128);
}
