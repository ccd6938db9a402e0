/*
 * Drives Trash::trashItem against real folders and checks the outcome on disk: the item gone from
 * its place, its content under files, and a matching .trashinfo record under info. The fixture
 * gives each test a temporary home and a scratch tree; a test makes an item in the tree, trashes
 * it and reads both halves of the trash back. Failures are judged by what the result reports and
 * by what was left behind. Tests that need root, a second device, a mount or file flags skip
 * themselves where these are not to be had.
 */
#include "platform/Trash.h"

#include "platform/FolderHandle.h"
#include "support/PrivateTmpfs.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Trash;

namespace {

// A file that cannot be opened reads as empty, so a missing record fails the content checks
// without a separate test for it.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat so that a symbolic link counts as itself, even when its target is gone. Every lstat
// error reads as "not there".
bool exists(const QString& path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

class TrashTest : public ::testing::Test {
protected:
    testsupport::TempHome home;
    testsupport::TempTree tree;
    // Where the home trash is expected both with the environment TempHome sets up and, as a test
    // below shows, with XDG_DATA_HOME unset.
    QString trash() const { return home.home() + "/.local/share/Trash"; }
};

TEST_F(TrashTest, NamesWithSpacePercentAndNewlineLandInFilesWithEncodedInfo)
{
    struct Case {
        QString name;
        QByteArray encoded;
    };
    // Encoding works on UTF-8 bytes, not characters: a space is byte 20 and becomes %20, while the
    // last letter of "café" is the two bytes C3 A9 and becomes %C3%A9. The percent sign itself
    // must become %25, or reading the record back would be ambiguous.
    const Case cases[] = {
        { "a b.txt", "a%20b.txt" },
        { "100%.txt", "100%25.txt" },
        { "line\nbreak", "line%0Abreak" },
        { QString::fromUtf8("caf\xC3\xA9"), "caf%C3%A9" },
    };
    // Links are resolved here because the expected Path= is compared as text, and the temporary
    // folder may itself be reached through a link.
    const QString folder = QFileInfo(tree.mkdir("src")).canonicalFilePath();
    // DeletionDate has to be the last line, exact to the second and without a time zone.
    const QRegularExpression date(R"(\nDeletionDate=\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\n$)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString source = tree.file("src/" + c.name, 7);
        const Trash::Result result = Trash::trashItem(QFile::encodeName(source));
        ASSERT_TRUE(result.ok()) << result.error << " " << result.failedStep.toStdString();
        EXPECT_FALSE(exists(source));
        EXPECT_EQ(QFile::decodeName(result.trashedPath), trash() + "/files/" + c.name);
        EXPECT_EQ(QFileInfo(QFile::decodeName(result.trashedPath)).size(), 7);
        const QByteArray info = readAll(trash() + "/info/" + c.name + ".trashinfo");
        // Only the item's own name is checked against hand-written text; the folder part goes
        // through the same encoder as the code under test.
        const QByteArray expectedPath = Trash::encodedInfoPath(QFile::encodeName(folder)) + "/" + c.encoded;
        EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + expectedPath + "\n")) << info.toStdString();
        EXPECT_TRUE(date.match(QString::fromLatin1(info)).hasMatch()) << info.toStdString();
    }
    EXPECT_FALSE(
        QFileInfo(trash() + "/files").permissions().testAnyFlags(QFile::ReadOther | QFile::ReadGroup));
}

TEST_F(TrashTest, TwoItemsOfTheSameNameNeverReplaceEachOther)
{
    // Each file holds the name of its folder, so its content tells later which of the two landed
    // under which name.
    for (const QString& folder : { QString("one"), QString("two") }) {
        tree.mkdir(folder);
        QFile file(tree.path(folder + "/a.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(folder.toUtf8());
    }
    const Trash::Result first = Trash::trashItem(QFile::encodeName(tree.path("one/a.txt")));
    const Trash::Result second = Trash::trashItem(QFile::encodeName(tree.path("two/a.txt")));
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(QFile::decodeName(first.trashedPath), trash() + "/files/a.txt");
    EXPECT_EQ(QFile::decodeName(second.trashedPath), trash() + "/files/a 2.txt");
    EXPECT_EQ(readAll(QFile::decodeName(first.trashedPath)), "one");
    EXPECT_EQ(readAll(QFile::decodeName(second.trashedPath)), "two");
    // Only the name inside the trash gets the " 2"; the record keeps the original a.txt, which is
    // where the item would be restored.
    EXPECT_TRUE(readAll(trash() + "/info/a 2.txt.trashinfo").contains("/two/a.txt\n"));
}

TEST_F(TrashTest, LongNameIsShortenedInTheTrashAndKeptWholeInPath)
{
    // 240 letters, two characters of 2 bytes and ".txt" make 248 bytes, a legal name. With the 10
    // bytes of ".trashinfo" it would be 258, over the limit of 255, so the name in the trash may
    // have 245 bytes at most.
    const QString name = QString(240, u'n') + QString::fromUtf8("\xC3\xA9\xC3\xA9.txt");
    const QString source = tree.file(name, 1);
    const Trash::Result result = Trash::trashItem(QFile::encodeName(source));
    ASSERT_TRUE(result.ok()) << result.error;
    const QString trashName = QFileInfo(QFile::decodeName(result.trashedPath)).fileName();
    EXPECT_TRUE(trashName.endsWith(".txt"));
    EXPECT_LE(QFile::encodeName(trashName + ".trashinfo").size(), 255);
    // A cut between the bytes C3 and A9 would leave a lone C3, which decodes to the replacement
    // character.
    EXPECT_FALSE(trashName.contains(QChar::ReplacementCharacter)) << "never cut inside a character";
    const QByteArray info = readAll(trash() + "/info/" + trashName + ".trashinfo");
    EXPECT_TRUE(info.contains("/" + QByteArray(240, 'n') + "%C3%A9%C3%A9.txt\n"));
    EXPECT_FALSE(exists(source));
}

TEST_F(TrashTest, AFileAlreadyInFilesWithoutInfoIsNotReplaced)
{
    // The name is free in info and taken only in files, so reserving the record alone would not
    // notice the clash and a plain rename would overwrite the stray file.
    QDir().mkpath(trash() + "/files");
    QFile stray(trash() + "/files/n.txt");
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write("stray");
    stray.close();
    const Trash::Result result = Trash::trashItem(QFile::encodeName(tree.file("n.txt", 3)));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(QFile::decodeName(result.trashedPath), trash() + "/files/n 2.txt");
    EXPECT_EQ(readAll(trash() + "/files/n.txt"), "stray");
}

TEST_F(TrashTest, MissingDataFolderIsCreatedAndNothingLandsInTheWorkingFolder)
{
    // Takes away the whole data folder chain, so that the call has to create every level down to
    // files and info.
    QDir(home.home() + "/.local").removeRecursively();
    qunsetenv("XDG_DATA_HOME");
    const QString working = tree.mkdir("working");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working));
    const Trash::Result result = Trash::trashItem(QFile::encodeName(tree.file("gone.txt", 1)));
    // The working folder belongs to the whole process; it is put back before the ASSERT below can
    // leave the test.
    QDir::setCurrent(previous);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(QFile::decodeName(result.trashedPath), trash() + "/files/gone.txt");
    EXPECT_TRUE(exists(trash() + "/info/gone.txt.trashinfo"));
    // Anything found here, hidden entries included, would mean that a relative path was used
    // somewhere.
    EXPECT_TRUE(QDir(working).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo(home.home() + "/.local/share").permissions().testFlag(QFile::ReadOther));
}

TEST_F(TrashTest, NoAbsoluteHomeMeansNoTrashAndTheItemStays)
{
    qunsetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset and HOME relative, there is no absolute folder to build the home
    // trash on. Taking the relative one would make the place depend on the working folder.
    qputenv("HOME", "relative/home");
    const QString source = tree.file("stay.txt");
    const Trash::Result result = Trash::trashItem(QFile::encodeName(source));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(exists(source));
}

// A failure names its step and the folder it failed in, so the user can mend it.
TEST_F(TrashTest, AFailureNamesItsStepAndFolder)
{
    ASSERT_TRUE(QDir().mkpath(home.home() + "/.local/share"));
    // A regular file stands where the trash folder belongs, which is why ENOTDIR is expected. Its
    // parent is made first, or the file itself could not be created.
    QFile blocker(trash());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString source = tree.file("stay.txt");
    const Trash::Result result = Trash::trashItem(QFile::encodeName(source));
    EXPECT_EQ(result.error, ENOTDIR);
    EXPECT_EQ(result.failedStep, "use the trash folder");
    EXPECT_EQ(result.failedFolder, QFile::encodeName(trash()));
    EXPECT_TRUE(exists(source));
}

TEST_F(TrashTest, SymbolicLinkIsTrashedItselfAndATargetStays)
{
    const QString target = tree.file("target.txt", 4);
    const QString link = tree.symlink("link", target);
    const Trash::Result result = Trash::trashItem(QFile::encodeName(link));
    ASSERT_TRUE(result.ok());
    // isSymLink looks at the trashed entry itself, so this fails if the link had been followed and
    // the target moved in its place.
    EXPECT_TRUE(QFileInfo(QFile::decodeName(result.trashedPath)).isSymLink());
    EXPECT_TRUE(exists(target));
}

TEST_F(TrashTest, RelativeOrMissingItemsAreRefused)
{
    EXPECT_EQ(Trash::trashItem(QFile::encodeName("relative.txt")).error, EINVAL);
    EXPECT_EQ(Trash::trashItem(QFile::encodeName(tree.path("absent"))).error, ENOENT);
    // Both refusals come before the info folder is made, so a bad argument does not start a trash.
    EXPECT_FALSE(exists(trash() + "/info"));
}

TEST_F(TrashTest, ImmutableItemFailsAndLeavesNoInfoBehind)
{
    const QString locked = tree.file("locked.txt", 2);
    if (!testsupport::chattr("+i", locked))
        GTEST_SKIP() << "chattr +i is not supported on the file system of the test folder";
    const Trash::Result result = Trash::trashItem(QFile::encodeName(locked));
    // Cleared before any check, so the scratch tree can be removed whatever the outcome.
    testsupport::chattr("-i", locked);
    EXPECT_EQ(result.error, EPERM);
    EXPECT_EQ(result.blocker, Trash::Blocker::itemLocked) << "the item is named, not the trash";
    EXPECT_TRUE(exists(locked));
    // A record left behind would list an item that is not in the trash, so a failed move has to
    // take its record back.
    EXPECT_TRUE(QDir(trash() + "/info").entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(trash() + "/files").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// /dev/shm is a tmpfs on another device than the test folder: items there go to the
// device's own .Trash-$uid, with a Path= relative to the top folder.
TEST_F(TrashTest, ItemOnAnotherDeviceGoesToItsTopFolderTrash)
{
    struct stat shm {
    }, tmp {};
    // The order matters: the device numbers are compared only once both stat calls have filled
    // them in.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(tree.root()).constData(), &tmp) != 0
        || shm.st_dev == tmp.st_dev || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/shm on another device than the test folder";
    const QString trashFolder = "/dev/shm/.Trash-" + QString::number(::getuid());
    // Noted before the call, which may create this folder; the clean-up below depends on the
    // answer.
    const bool trashExisted = exists(trashFolder);
    struct stat shared { };
    if (::lstat("/dev/shm/.Trash", &shared) == 0)
        GTEST_SKIP() << "/dev/shm/.Trash exists; the test leaves that shared trash alone";
    QTemporaryDir source("/dev/shm/trash-test-XXXXXX");
    ASSERT_TRUE(source.isValid());
    const QString file = source.path() + "/x y.txt";
    QFile(file).open(QIODevice::WriteOnly);
    const Trash::Result result = Trash::trashItem(QFile::encodeName(file));
    ASSERT_TRUE(result.ok()) << result.error << result.failedStep.toStdString();
    EXPECT_TRUE(QFile::decodeName(result.trashedPath).startsWith(trashFolder + "/files/"));
    const QString name = QFileInfo(QFile::decodeName(result.trashedPath)).fileName();
    const QString infoFile = trashFolder + "/info/" + name + ".trashinfo";
    // Cuts the 9 bytes of "/dev/shm/" off the front, so "/dev/shm/trash-test-abcdef" leaves
    // "trash-test-abcdef", the form Path= takes in a trash at the top of a device.
    const QByteArray relative = QFile::encodeName(source.path()).mid(QByteArray("/dev/shm/").size());
    EXPECT_TRUE(readAll(infoFile).contains("\nPath=" + relative + "/x%20y.txt\n"))
        << readAll(infoFile).toStdString();
    QFile::remove(QFile::decodeName(result.trashedPath));
    QFile::remove(infoFile);
    // Removes only what this test brought about. rmdir refuses a folder that is not empty, so
    // items trashed by others in the meantime stay.
    if (!trashExisted) {
        QDir().rmdir(trashFolder + "/files");
        QDir().rmdir(trashFolder + "/info");
        QDir().rmdir(trashFolder);
    }
}

// A folder that is locked refuses the move: its folder is named as the cause.
TEST_F(TrashTest, ALockedFolderIsNamedAsTheCause)
{
    const QString item = tree.file("box/item.txt", 2);
    const QString box = tree.path("box");
    // An append-only folder accepts new entries but lets none be removed or renamed, so the item
    // cannot leave although the folder's mode allows writing.
    if (!testsupport::chattr("+a", box))
        GTEST_SKIP() << "chattr +a is not supported on the file system of the test folder";
    const Trash::Result result = Trash::trashItem(QFile::encodeName(item));
    testsupport::chattr("-a", box);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.blocker, Trash::Blocker::folderLocked);
    EXPECT_EQ(QFile::decodeName(result.failedFolder), box);
    EXPECT_TRUE(exists(item));
}

// Tries to trash the item argument[0] as a user without root's rights, with its own home
// trash in argument[1]; answers the blocker's number, 100 for success, 101 for another failure.
const testsupport::UnprivilegedProbe trashAsUser(QStringLiteral("trash-as-user"), [](const QStringList& arguments) {
    // Gives the user a home trash it can write to, so that a refusal comes from the item's side.
    qputenv("XDG_DATA_HOME", QFile::encodeName(arguments[1]));
    const Trash::Result result = Trash::trashItem(QFile::encodeName(arguments[0]));
    if (result.ok())
        return 100;
    // The number travels back as the probe's status, so the values of Blocker have to stay clear
    // of 100, 101 and cannotDropPrivileges.
    return result.blocker == Trash::Blocker::none ? 101 : int(result.blocker);
});

// As another user: a folder the user may not change, and another user's item in a folder with
// the sticky bit, are named as what refused the move.
TEST_F(TrashTest, AnotherUsersFolderOrItemIsNamedAsTheCause)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "needs root to act as another user";
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    const QString data = tree.mkdir("userdata");
    ::chown(QFile::encodeName(data).constData(), 65534, 65534);
    const QString closed = tree.file("closed/theirs.txt", 2); // root's 0755 folder
    const QString shared = tree.mkdir("shared");
    ::chmod(QFile::encodeName(shared).constData(), 01777);
    const QString theirs = tree.file("shared/theirs.txt", 2); // root's file in a sticky folder
    struct Case {
        QString item;
        Trash::Blocker blocker;
    };
    // A rename needs write permission on the folder, not on the item. The first folder gives it to
    // root alone; the second gives it to everybody, but its sticky bit lets an entry be moved only
    // by the owner of the entry or of the folder. Two different blockers must come out.
    for (const Case& c : { Case { closed, Trash::Blocker::folderNotWritable }, Case { theirs, Trash::Blocker::otherUsersItem } }) {
        SCOPED_TRACE(c.item.toStdString());
        const int status = trashAsUser.run({ c.item, data });
        if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
            GTEST_SKIP() << "cannot run as another user here";
        EXPECT_EQ(status, int(c.blocker));
        EXPECT_TRUE(exists(c.item));
    }
}

// An item under a bind mount of a folder of the home's own device goes to the trash at the top
// of that mount: a rename into the home trash would cross mounts.
TEST_F(TrashTest, AnItemUnderABindMountGoesToTheTrashOfItsMount)
{
    const QString real = tree.mkdir("real");
    const QString bound = tree.mkdir("bound");
    // Being a local, the mount object is destroyed before the fixture removes the tree it lies in.
    testsupport::PrivateTmpfs bind(QFile::encodeName(bound), QFile::encodeName(real));
    if (!bind.isValid())
        GTEST_SKIP() << "cannot bind-mount here: " << bind.failure().toStdString();
    // Made through one folder and trashed through the other: the same file on the same device, but
    // under another mount, where rename fails with EXDEV.
    const QString file = tree.file("real/in bind.txt", 4);
    const Trash::Result result = Trash::trashItem(QFile::encodeName(bound + "/in bind.txt"));
    ASSERT_TRUE(result.ok()) << result.error << " " << result.failedStep.toStdString();
    const QString trashFolder = bound + "/.Trash-" + QString::number(::getuid());
    EXPECT_EQ(QFile::decodeName(result.trashedPath), trashFolder + "/files/in bind.txt");
    EXPECT_FALSE(exists(file));
    // The top of the mount is the item's own folder, so the relative path is just its encoded
    // name.
    EXPECT_TRUE(readAll(trashFolder + "/info/in bind.txt.trashinfo").contains("\nPath=in%20bind.txt\n"));
}

// An item whose path is longer than PATH_MAX goes to the trash like any other.
TEST_F(TrashTest, AnItemBeyondPathMaxIsTrashed)
{
    const QByteArray deep = tree.deepFolder(20);
    const platform::FolderHandle folder = platform::FolderHandle::open(deep);
    ASSERT_TRUE(folder.isValid());
    // Made relative to the open folder, because the kernel refuses a single path of this length.
    const int made = ::openat(folder.fd(), "deep.txt", O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(made, 0);
    ::close(made);
    // Well over the 4096 bytes of PATH_MAX on Linux, so the test cannot pass by way of an ordinary
    // path call.
    ASSERT_GT(deep.size(), 5000);
    const Trash::Result result = Trash::trashItem(deep + "/deep.txt");
    ASSERT_TRUE(result.ok()) << result.error << " " << result.failedStep.toStdString();
    EXPECT_EQ(QFile::decodeName(result.trashedPath), trash() + "/files/deep.txt");
    // The record holds the full path however long it is, since it is text in a file and not an
    // argument to the kernel.
    EXPECT_TRUE(readAll(trash() + "/info/deep.txt.trashinfo").contains(Trash::encodedInfoPath(deep + "/deep.txt")));
}

} // namespace
