/*
 * Runs the real helper as root against temporary trees and checks both what it answers for each
 * path and what is then on the disk. Most tests send their requests in one go and look afterwards;
 * one keeps a session open to inspect the live process. Requests are built from text paths, or
 * from raw fields where they must be malformed or hold bytes that are no text. Mounts are made in
 * the helper's child, in a namespace of its own, and a test is skipped where the machine lacks
 * what it needs.
 */
#include "RootHelperRunner.h"
#include "RootHelperSession.h"
#include "ThrowAwayAccounts.h"
#include "platform/posix/RootHelperStatus.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <iostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::TempTree;

namespace {

// The defaults stand for a path that could not be read: no account has the user id -1, so a
// comparison with an expected owner fails instead of passing by chance.
struct Ownership {
    uint uid = uint(-1);
    uint mode = 0;
};

Ownership ownershipOf(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // The mask drops the file type and keeps the permission, set-id and sticky bits: a regular
    // file's 0100640 becomes 0640.
    return { status.st_uid, status.st_mode & 07777 };
}

// Fields as the helper reads them, each closed by a NUL.
QByteArray fields(std::initializer_list<QByteArray> values)
{
    // Nothing is checked or counted here, so a test can write a request that contradicts itself.
    // Two values "1" and "delete" give nine bytes: one and six, with a NUL after each.
    QByteArray bytes;
    for (const QByteArray& value : values)
        bytes += value + '\0';
    return bytes;
}

// A symbolic link counts as existing even when its target is gone, whereas QFile::exists follows
// the link and would report such a link as absent.
bool existsNoFollow(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Changes a link itself, not its target. The tests use it to decide whose an item is, which in
// turn decides whose trash it goes to.
bool rootHelperChown(const QString& path, uint uid, uint gid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

// The immutable and append-only flags of a file or folder; -1 when they cannot be read.
int rootHelperLockFlags(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a named pipe. A result of
    // 0 means that the flags were read and neither is set, which differs from the -1 of a failed
    // read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    const bool read = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return read ? flags & (FS_IMMUTABLE_FL | FS_APPEND_FL) : -1;
}

// The helper's child goes into a private mount namespace, so whatever it mounts there goes
// with it, and bind-mounts each source at its target. Runs between fork and exec: system
// calls only.
std::function<void()> rootHelperBindMounts(const QList<QPair<QString, QString>>& binds)
{
    // The names are encoded here, in the parent, and captured as bytes: the returned function runs
    // between fork and exec, where allocating memory could hang on a lock that another thread held
    // at the fork.
    std::vector<std::pair<QByteArray, QByteArray>> paths;
    for (const auto& bind : binds)
        paths.emplace_back(QFile::encodeName(bind.first), QFile::encodeName(bind.second));
    return [paths] {
        // A new namespace starts with the sharing of the old one, so mounts made in it could still
        // spread to the rest of the machine. Making the whole tree private first prevents that,
        // and must come before the binds.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(RootHelperRunner::childSetupFailed);
        for (const auto& [source, target] : paths) {
            // A plain bind does not bring along what is mounted below the source. The first bind
            // that fails ends the child with the agreed status, which the tests turn into a skip.
            if (::mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
                ::_exit(RootHelperRunner::childSetupFailed);
        }
    };
}

// A request written with text paths, as the tests' folders give them.
struct TextRootHelperRequest {
    QString verb;
    QStringList paths;
};

// Ids count up from 1 in the order of the list, so the first answer belongs to the first request.
// A request without paths is encoded like the others and uses up an id.
QByteArray rootHelperRequests(const QList<TextRootHelperRequest>& list)
{
    QByteArray bytes;
    quint64 id = 1;
    for (const TextRootHelperRequest& text : list) {
        RootHelperRequest request { text.verb, {} };
        for (const QString& path : text.paths)
            request.paths << QFile::encodeName(path);
        bytes += RootHelperProtocol::encodeRequest(id++, request);
    }
    return bytes;
}

// The errors of each answer, in order.
QList<QList<int>> rootHelperErrors(const RootHelperRunner::Run& run)
{
    // Drops the ids, so a comparison checks the number and order of the answers and the errors in
    // them. A run that gave no answers yields an empty list.
    QList<QList<int>> errors;
    for (const RootHelperProtocol::Answer& answer : run.answers)
        errors.append(answer.errors);
    return errors;
}

// A temporary tree with a home folder that belongs to the test user.
class RootHelperTest : public ::testing::Test {
protected:
    // The skip returns from this function alone, before `home` is set. The framework then leaves
    // out the test's body, but a derived SetUp has to look for the skip itself.
    void SetUp() override
    {
        if (!testsupport::isRoot())
            GTEST_SKIP() << "the root helper runs as root";
        home = tree.mkdir(QStringLiteral("home"));
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), RootHelperRunner::testUid,
                      RootHelperRunner::testUid),
            0);
    }

    // Joins text only and checks nothing. An empty name gives the trash folder itself with a slash
    // at its end, and ".." has to be cleaned by the caller before use.
    QString trash(const QString& relative) const
    {
        return home + QStringLiteral("/.local/share/Trash/") + relative;
    }

    TempTree tree;
    QString home;
};

TEST_F(RootHelperTest, TrashesIntoTheUsersTrashWithItsOwnerAndMode)
{
    const QString file = tree.file(QStringLiteral("items/a.txt"), 10);
    // 0640 is neither the 0600 expected of the record nor the 0700 of the trash folders, so the
    // check below can tell a kept mode from one that the helper set.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    const QString folder = tree.mkdir(QStringLiteral("items/x.app"));
    tree.file(QStringLiteral("items/x.app/inside"), 3);
    const QString odd = tree.file(QStringLiteral("items/odd name%\n"), 1);
    // The items have to be the caller's own: what belongs to another user goes to the
    // administrator's trash, as a test further down shows. The file inside the folder counts too,
    // so it is handed over as well.
    for (const QString& own : { file, folder, folder + QStringLiteral("/inside"), odd })
        ASSERT_TRUE(rootHelperChown(own, RootHelperRunner::testUid, RootHelperRunner::testUid));

    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file, folder, odd }, home),
        QList<int>({ 0, 0, 0 }));

    EXPECT_FALSE(existsNoFollow(file));
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("files/x.app/inside"))));
    // The item keeps its owner and mode; the trash and its records belong to the user.
    EXPECT_EQ(ownershipOf(trash(QStringLiteral("files/a.txt"))).uid, RootHelperRunner::testUid);
    EXPECT_EQ(ownershipOf(trash(QStringLiteral("files/a.txt"))).mode, 0640u);
    for (const QString& folderOfTrash :
        { QStringLiteral(".."), QStringLiteral("files"), QStringLiteral("info") }) {
        // Cleaning turns "Trash/.." into ".local/share". The loop therefore also covers a folder
        // that had to be made on the way to the trash, which must not be left as root's.
        const Ownership owner = ownershipOf(QDir::cleanPath(trash(folderOfTrash)));
        EXPECT_EQ(owner.uid, RootHelperRunner::testUid) << folderOfTrash.toStdString();
        EXPECT_EQ(owner.mode, 0700u) << folderOfTrash.toStdString();
    }
    const QString info = trash(QStringLiteral("info/a.txt.trashinfo"));
    EXPECT_EQ(ownershipOf(info).uid, RootHelperRunner::testUid);
    EXPECT_EQ(ownershipOf(info).mode, 0600u);
    QFile infoFile(info);
    ASSERT_TRUE(infoFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(infoFile.readAll());
    // The path is compared as it stands, which works because the tree's own names need no escaping
    // here. The date is left open, as it changes with each run.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("[Trash Info]\nPath=") + file + QStringLiteral("\nDeletionDate=")))
        << text.toStdString();
    QFile oddInfo(trash(QStringLiteral("info/odd name%\n.trashinfo")));
    ASSERT_TRUE(oddInfo.open(QIODevice::ReadOnly));
    // The space is byte 0x20, the percent sign 0x25 and the newline 0x0A, so "odd name%" and its
    // newline become "odd%20name%25%0A". Written raw, the newline would end the Path line early.
    EXPECT_TRUE(oddInfo.readAll().contains("/odd%20name%25%0A\n"));

    // The same names again are numbered, never replaced; a folder is not split at its dot.
    tree.file(QStringLiteral("items/a.txt"), 20);
    tree.mkdir(QStringLiteral("items/x.app"));
    ASSERT_TRUE(rootHelperChown(file, RootHelperRunner::testUid, RootHelperRunner::testUid));
    ASSERT_TRUE(rootHelperChown(folder, RootHelperRunner::testUid, RootHelperRunner::testUid));
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file, folder }, home),
        QList<int>({ 0, 0 }));
    // The number goes before a file's suffix, "a 1.txt", but after a folder's whole name, "x.app
    // 1". The sizes tell the two files apart: 20 bytes for the second, while the first, checked
    // last, still has its 10.
    EXPECT_EQ(QFileInfo(trash(QStringLiteral("files/a 1.txt"))).size(), 20);
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("info/a 1.txt.trashinfo"))));
    EXPECT_TRUE(QFileInfo(trash(QStringLiteral("files/x.app 1"))).isDir());
    EXPECT_EQ(QFileInfo(trash(QStringLiteral("files/a.txt"))).size(), 10);
}

TEST_F(RootHelperTest, RefusesLinkedParentsProtectedPathsAndHostileNames)
{
    const QString real = tree.file(QStringLiteral("real/f"), 4);
    tree.symlink(QStringLiteral("link"), tree.path(QStringLiteral("real")));
    // Only the parent is a link here; `f` itself is a plain file. The dotted path below leads to
    // that same file, so it is refused for how it is written and not for where it leads.
    const QString linked = tree.path(QStringLiteral("link/f"));
    const QString dotted = tree.path(QStringLiteral("real/../real/f"));
    const struct {
        const char* name;
        QString path;
        int error;
    } cases[] = {
        { "a parent that is a symbolic link", linked, ELOOP },
        { "a path with ..", dotted, EINVAL },
        { "a path with .", tree.path(QStringLiteral("real/./f")), EINVAL },
        { "an empty component", tree.path(QStringLiteral("real//f")), EINVAL },
        { "a relative path", QStringLiteral("real/f"), EINVAL },
        { "a trailing slash", tree.path(QStringLiteral("real/")), EINVAL },
        { "the root", QStringLiteral("/"), EPERM },
        { "a system file", QStringLiteral("/etc/passwd"), EPERM },
        { "a system tree", QStringLiteral("/usr/bin/env"), EPERM },
        { "a missing item", tree.path(QStringLiteral("real/missing")), ENOENT },
        { "a missing folder on the way", tree.path(QStringLiteral("real/missing/f")), ENOENT },
        // Inside a protected tree what exists and what does not are refused alike.
        { "a missing item in root's home", QStringLiteral("/root/space-atlas-missing"), EPERM },
        { "a missing folder in root's home", QStringLiteral("/root/space-atlas-missing/f"), EPERM },
        { "a missing item in a spool", QStringLiteral("/var/spool/space-atlas-missing/f"), EPERM },
        { "a missing system file", QStringLiteral("/etc/space-atlas-missing"), EPERM },
    };
    // Fifteen paths under two verbs make thirty runs, each with a helper of its own. Both verbs
    // must give the same error, so neither offers a way round a refusal of the other.
    for (const QString& verb : { QStringLiteral("trash-for-user"), QStringLiteral("delete") }) {
        for (const auto& refused : cases) {
            EXPECT_EQ(RootHelperRunner::ask(verb, { refused.path }, home), QList<int>({ refused.error }))
                << verb.toStdString() << ": " << refused.name;
        }
    }
    // The item behind the refused spellings must have survived both verbs; the error alone would
    // not show that nothing was removed first.
    EXPECT_TRUE(QFile::exists(real));
    EXPECT_TRUE(QFile::exists(QStringLiteral("/etc/passwd")));
}

TEST_F(RootHelperTest, TrashFoldersThatAreNotTheUsersAreRefused)
{
    const QString file = tree.file(QStringLiteral("items/a"), 1);
    ASSERT_TRUE(rootHelperChown(file, RootHelperRunner::testUid, RootHelperRunner::testUid));
    // A trash folder the user replaced with a link to a folder of root's.
    const QString elsewhere = tree.mkdir(QStringLiteral("elsewhere"));
    QDir().mkpath(home + QStringLiteral("/.local/share"));
    // The folders were made by root. They are handed to the user so that the trash folder is the
    // one thing wrong in both cases, and a refusal cannot come from its parents.
    ASSERT_EQ(::chown(QFile::encodeName(home + QStringLiteral("/.local")).constData(),
                  RootHelperRunner::testUid, 0),
        0);
    ASSERT_EQ(::chown(QFile::encodeName(home + QStringLiteral("/.local/share")).constData(),
                  RootHelperRunner::testUid, 0),
        0);
    ASSERT_TRUE(QFile::link(elsewhere, home + QStringLiteral("/.local/share/Trash")));
    // ELOOP is the error of the link itself. Followed, it would have led to a folder of root's,
    // and the user's item would have been moved there.
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file }, home), QList<int>({ ELOOP }));

    // A trash folder that belongs to someone else.
    ASSERT_TRUE(QFile::remove(home + QStringLiteral("/.local/share/Trash")));
    ASSERT_TRUE(QDir().mkdir(home + QStringLiteral("/.local/share/Trash")));
    // This time the folder is a real one, made by the test as root, so its owner is 0 and not
    // 65534. The error changes from ELOOP to EPERM, which shows that the two checks are separate.
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file }, home), QList<int>({ EPERM }));
    EXPECT_TRUE(QFile::exists(file));
    // Nothing may have been made behind the link either, such as the folders for files and
    // records.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(RootHelperTest, ALockedItemGoesToTheTrashUnlockedAndItsLockedFolderKeepsItsFlag)
{
    const QString file = tree.file(QStringLiteral("items/locked"), 1);
    const QString inLockedFolder = tree.file(QStringLiteral("shut/plain"), 1);
    ASSERT_TRUE(rootHelperChown(file, RootHelperRunner::testUid, RootHelperRunner::testUid));
    ASSERT_TRUE(rootHelperChown(inLockedFolder, RootHelperRunner::testUid, RootHelperRunner::testUid));
    // The flag comes after the change of owner, since an immutable file refuses that even to root.
    // For the same reason `plain` is made before its folder is locked.
    if (!testsupport::chattr(QStringLiteral("+i"), file))
        GTEST_SKIP() << "this file system has no immutable flag";
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+i"), tree.path(QStringLiteral("shut"))));
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file, inLockedFolder }, home),
        QList<int>({ 0, 0 }));
    EXPECT_FALSE(existsNoFollow(file));
    EXPECT_FALSE(existsNoFollow(inLockedFolder));
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("files/locked"))));
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("files/plain"))));
    // The test runs as root, whom permission bits do not stop, so a failure to create a file here
    // points to the immutable flag being back on the folder.
    EXPECT_FALSE(QFile(tree.path(QStringLiteral("shut/again"))).open(QIODevice::WriteOnly))
        << "the folder is locked again";
    // The flag has to go before the tree is cleaned up: nothing can be removed from an immutable
    // folder.
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("-i"), tree.path(QStringLiteral("shut"))));
    // Removing it would fail if the flag had moved along with the file, leaving the user with
    // something in the trash that cannot be emptied.
    EXPECT_TRUE(QFile::remove(trash(QStringLiteral("files/locked")))) << "in the trash it can be deleted";
}

TEST_F(RootHelperTest, DeleteRemovesALockedItemAndItsFolderKeepsItsLock)
{
    const QString file = tree.file(QStringLiteral("items/locked"), 1);
    const QString inImmutable = tree.file(QStringLiteral("shut/plain"), 1);
    const QString inAppendOnly = tree.file(QStringLiteral("log/old"), 1);
    if (!testsupport::chattr(QStringLiteral("+i"), file))
        GTEST_SKIP() << "this file system has no immutable flag";
    const QString shut = tree.path(QStringLiteral("shut"));
    const QString log = tree.path(QStringLiteral("log"));
    // Either flag on a folder keeps its entries from being removed: an immutable folder takes no
    // change at all, an append-only one takes new entries but gives none up. Both have to be
    // lifted for the deletion and put back.
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+i"), shut));
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+a"), log));
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("delete"), { file, inImmutable, inAppendOnly }, home),
        QList<int>({ 0, 0, 0 }));
    EXPECT_FALSE(existsNoFollow(file));
    EXPECT_FALSE(existsNoFollow(inImmutable));
    EXPECT_FALSE(existsNoFollow(inAppendOnly));
    // The helper function keeps just the two lock flags, so the comparison asks for exactly one of
    // them: a folder that came back with the other flag, or with both, would fail.
    EXPECT_EQ(rootHelperLockFlags(shut), FS_IMMUTABLE_FL) << "the folder is locked again";
    EXPECT_EQ(rootHelperLockFlags(log), FS_APPEND_FL) << "the folder is append-only again";
    testsupport::chattr(QStringLiteral("-i"), shut);
    testsupport::chattr(QStringLiteral("-a"), log);
}

TEST_F(RootHelperTest, KeepsOnlyTheCapabilitiesRemovingNeeds)
{
    // A session is needed here: the process must still be alive when its status is read, and a
    // plain run returns only once the helper has ended.
    RootHelperSession helper(RootHelperRunner::environment(home), RootHelperRunner::testUid);
    ASSERT_TRUE(helper.isRunning());
    // Answered: the helper is past its start.
    ASSERT_EQ(helper.ask(QStringLiteral("delete"), { QFile::encodeName(tree.path(QStringLiteral("missing"))) }),
        QList<int>({ ENOENT }));
    QFile status(QStringLiteral("/proc/%1/status").arg(helper.processId()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    QMap<QString, QString> fields;
    // Each line is a name, a colon and a value set off by a tab. Splitting at the first colon and
    // trimming gives entries such as CapEff with its sixteen hexadecimal digits.
    for (const QByteArray& line : status.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            fields.insert(QString::fromLatin1(line.left(colon)), QString::fromLatin1(line.mid(colon + 1)).trimmed());
    }
    // CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER and CAP_LINUX_IMMUTABLE.
    const QString needed = QStringLiteral("000000000000020f");
    // The mask has a bit for each capability's number. Numbers 0, 1, 2 and 3 give 1 + 2 + 4 + 8 =
    // 0xf, and number 9 gives 0x200, together 0x20f. One capability more or less changes the text
    // and fails the test.
    EXPECT_EQ(fields.value(QStringLiteral("CapEff")), needed);
    EXPECT_EQ(fields.value(QStringLiteral("CapPrm")), needed);
    EXPECT_EQ(fields.value(QStringLiteral("CapBnd")), needed);
    // Inheritable and ambient capabilities are the ones that could pass to another program on
    // exec, so both sets must be empty.
    EXPECT_EQ(fields.value(QStringLiteral("CapInh")), QStringLiteral("0000000000000000"));
    EXPECT_EQ(fields.value(QStringLiteral("CapAmb")), QStringLiteral("0000000000000000"));
    EXPECT_EQ(fields.value(QStringLiteral("NoNewPrivs")), QStringLiteral("1"));

    // With those alone it still removes a locked file of someone else's from a folder of root's.
    const QString locked = tree.file(QStringLiteral("closed/locked"), 1);
    // The folder has no write bit even for its owner, so removing an entry takes the right to
    // override permissions and not just ownership.
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path(QStringLiteral("closed"))).constData(), 0500), 0);
    ASSERT_TRUE(rootHelperChown(locked, 1, 1));
    // A file system without the flag does not end this test. The deletion is still checked, and
    // the message tells which of the two cases ran.
    const bool immutable = testsupport::chattr(QStringLiteral("+i"), locked);
    EXPECT_EQ(helper.ask(QStringLiteral("delete"), { QFile::encodeName(locked) }), QList<int>({ 0 }))
        << (immutable ? "immutable" : "not immutable");
    EXPECT_FALSE(existsNoFollow(locked));
    // Closing the connection ends the input between two requests, which is an orderly end with
    // status 0.
    EXPECT_EQ(helper.finish(), 0);
}

TEST_F(RootHelperTest, DeleteRemovesATreeWithoutFollowingItsLinks)
{
    const QString outside = tree.file(QStringLiteral("outside/keep"), 5);
    const QString folder = tree.mkdir(QStringLiteral("items/tree/deep/er"));
    tree.file(QStringLiteral("items/tree/deep/er/f"), 3);
    tree.symlink(QStringLiteral("items/tree/out"), tree.path(QStringLiteral("outside")));
    // This link has no target, so it can only be removed as a link; anything that resolves it
    // first would find nothing there.
    tree.symlink(QStringLiteral("items/dangling"), tree.path(QStringLiteral("nothing")));

    EXPECT_EQ(
        RootHelperRunner::ask(QStringLiteral("delete"),
            { tree.path(QStringLiteral("items/tree")), tree.path(QStringLiteral("items/dangling")) }, home),
        QList<int>({ 0, 0 }));
    // Both checks look at the entry itself. For the dangling link QFile::exists would say false
    // even if the link were still there.
    EXPECT_FALSE(existsNoFollow(tree.path(QStringLiteral("items/tree"))));
    EXPECT_FALSE(existsNoFollow(tree.path(QStringLiteral("items/dangling"))));
    // The link inside the tree pointed at this file's folder. Had the deletion gone through the
    // link, the file would be gone.
    EXPECT_TRUE(QFile::exists(outside));
    Q_UNUSED(folder);
}

TEST_F(RootHelperTest, AnswersEachRequestInOrderAndEndsWithItsInput)
{
    const QString first = tree.file(QStringLiteral("one"), 1);
    const QString second = tree.file(QStringLiteral("two"), 1);
    // The middle request names a verb that does not exist, and the last one names the same file
    // twice. The stream must stay in step after the refusal, and the second file must still be
    // there for the third request.
    const QByteArray input = RootHelperProtocol::encodeRequest(1, { QStringLiteral("delete"), { QFile::encodeName(first) } })
        + RootHelperProtocol::encodeRequest(2, { QStringLiteral("run"), { QFile::encodeName(second) } })
        + RootHelperProtocol::encodeRequest(3, { QStringLiteral("delete"), { QFile::encodeName(second), QFile::encodeName(second) } });
    const RootHelperRunner::Run run = RootHelperRunner::run(input, RootHelperRunner::environment(home));
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 3);
    EXPECT_EQ(run.answers[0].id, 1u);
    EXPECT_EQ(run.answers[0].errors, QList<int>({ 0 }));
    EXPECT_EQ(run.answers[1].errors, QList<int>({ EOPNOTSUPP })) << "there is no verb that runs commands";
    EXPECT_EQ(run.answers[2].id, 3u);
    // Paths are handled one after another: the first mention removes the file, so the second finds
    // nothing and gives ENOENT without spoiling the first result.
    EXPECT_EQ(run.answers[2].errors, QList<int>({ 0, ENOENT }));

    // The fields of a request are the id, the verb, the number of paths and the paths. So "2"
    // followed by one path ends too early, and "/a" without its NUL is an unfinished field. The
    // 5000 bytes exceed the 4096 that Linux allows for a path. Status 2 is for a start without a
    // caller, 3 for input that cannot be read.
    const struct {
        const char* name;
        QByteArray input;
        bool withUid;
        int exitCode;
    } failures[] = {
        { "no PKEXEC_UID", RootHelperProtocol::encodeRequest(1, { QStringLiteral("delete"), { QFile::encodeName(first) } }),
            false, 2 },
        { "a count that is not a number", fields({ "1", "delete", "x", "/a" }), true, 3 },
        { "input ending inside a request", fields({ "1", "delete", "2", "/a" }), true, 3 },
        { "input ending inside a field", fields({ "1", "delete", "1" }) + "/a", true, 3 },
        { "an id that is not a number", fields({ "a", "delete", "1", "/a" }), true, 3 },
        { "a path longer than a path can be", fields({ "1", "delete", "1", QByteArray(5000, 'a') }), true,
            3 },
    };
    // Each input gets a new helper, as a malformed one ends it. No answer may come back, not even
    // for the part that was readable.
    for (const auto& failure : failures) {
        const RootHelperRunner::Run refused
            = RootHelperRunner::run(failure.input, RootHelperRunner::environment(home, failure.withUid));
        EXPECT_EQ(refused.exitCode, failure.exitCode) << failure.name;
        EXPECT_TRUE(refused.answers.isEmpty()) << failure.name;
    }
}

TEST_F(RootHelperTest, ActsOnTheExactBytesOfEachPath)
{
    // Names that are no UTF-8, beside one whose bytes are what decoding them would give.
    const QByteArray folder = QFile::encodeName(tree.mkdir(QStringLiteral("bytes")));
    // The byte FF is not valid in UTF-8 and would be decoded to the replacement character, which
    // is written as EF BF BD. A helper that took the path through text would therefore delete the
    // look-alike in place of this file.
    const QByteArray latin = folder + "/report\xFF.txt";
    const QByteArray lookalike = folder + "/report\xEF\xBF\xBD.txt";
    const QByteArray memoir = folder + "/m\xE9moire.txt";
    // 255 bytes: its record in the trash needs a shorter name.
    const QByteArray longName = folder + '/' + QByteArray(251, 'n') + ".txt";
    // The long name has 251 + 4 = 255 bytes, the most a name may have. With ".trashinfo" its
    // record would need 265.
    for (const QByteArray& path : { latin, lookalike, memoir, longName }) {
        // Opened by system call because a QString cannot carry these names unchanged. O_EXCL makes
        // the test fail if two of the names turned out to be the same file.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << path.toStdString();
        ::close(fd);
        ASSERT_EQ(::lchown(path.constData(), RootHelperRunner::testUid, RootHelperRunner::testUid), 0);
    }
    // Written as raw fields, since the usual builder starts from text paths. The "2" in the second
    // request announces its two paths.
    const RootHelperRunner::Run run = RootHelperRunner::run(
        fields({ "1", "delete", "1", latin }) + fields({ "2", "trash-for-user", "2", memoir, longName }),
        RootHelperRunner::environment(home));
    EXPECT_EQ(rootHelperErrors(run), QList<QList<int>>({ { 0 }, { 0, 0 } }));
    struct stat status;
    EXPECT_NE(::lstat(latin.constData(), &status), 0);
    EXPECT_EQ(::lstat(lookalike.constData(), &status), 0) << "the look-alike stays";
    EXPECT_EQ(
        ::lstat(QFile::encodeName(trash(QString())).append("files/m\xE9moire.txt").constData(), &status), 0);
    // Only the folder is encoded from text; the name is appended as bytes, so that the E9 reaches
    // the system as it is.
    const QByteArray info = QFile::encodeName(trash(QString())) + "info/m\xE9moire.txt.trashinfo";
    const int infoFile = ::open(info.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(infoFile, 0);
    // Filled with zeros and read one byte short, so the text is closed by a NUL however long the
    // record is.
    char text[512] = {};
    EXPECT_GT(::read(infoFile, text, sizeof text - 1), 0);
    ::close(infoFile);
    // The byte E9 is written as %E9, one escape for one byte. A detour through UTF-8 would give
    // other escapes and lead a restore to another name.
    EXPECT_TRUE(QByteArray(text).contains("/m%E9moire.txt\n")) << text;
    EXPECT_NE(::lstat(longName.constData(), &status), 0);
}

TEST_F(RootHelperTest, ServesOnlyASocketThatTheProgramWhichStartedItMadeForTheCaller)
{
    const QString file = tree.file(QStringLiteral("kept"), 1);
    // The same input serves the refused runs and the accepted one at the end. Its success there
    // shows that the earlier refusals came from the connection and not from the request.
    const QByteArray input = rootHelperRequests({ { QStringLiteral("delete"), { file } } });
    constexpr int notTheCaller = int(RootHelperStatus::NotTheCaller);
    // Each start differs from the default in one point. A pipe carries no record of who made it,
    // user 1 is not the caller named in the environment, and with a shell in between the helper's
    // parent is no longer the process that made the pair.
    RootHelperRunner::Start pipe;
    pipe.pipe = true;
    RootHelperRunner::Start otherUser;
    otherUser.socketUid = 1;
    RootHelperRunner::Start notItsStarter;
    notItsStarter.throughShell = true;
    const struct {
        const char* name;
        RootHelperRunner::Start start;
        int exitCode;
    } cases[] = {
        { "a pipe, which another process could open again through /proc", pipe, notTheCaller },
        { "a socket pair made as another user", otherUser, notTheCaller },
        { "a socket pair of a process that did not start it", notItsStarter, notTheCaller },
    };
    for (const auto& refused : cases) {
        const RootHelperRunner::Run run
            = RootHelperRunner::run(input, RootHelperRunner::environment(home), refused.start);
        EXPECT_EQ(run.exitCode, refused.exitCode) << refused.name;
        EXPECT_TRUE(run.answers.isEmpty()) << refused.name;
    }
    // Checked before the last run, which does remove the file: a refused helper must not have
    // acted on a request it could read.
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(RootHelperRunner::run(input, RootHelperRunner::environment(home)).exitCode, 0);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(RootHelperTest, AnEmptyRequestIsAnsweredEmptyAndTheNextOneStillRuns)
{
    const QString file = tree.file(QStringLiteral("next"), 1);
    // With a count of 0 the next field is already the id of the following request. Reading one
    // path too many or too few would put the rest of the stream out of step.
    const RootHelperRunner::Run run = RootHelperRunner::run(
        rootHelperRequests(
            { { QStringLiteral("trash-for-user"), {} }, { QStringLiteral("delete"), { file } } }),
        RootHelperRunner::environment(home));
    EXPECT_EQ(run.exitCode, 0);
    // The empty request gets an answer with no errors in it, so the caller can still match answers
    // to requests.
    EXPECT_EQ(rootHelperErrors(run), QList<QList<int>>({ {}, { 0 } }));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(RootHelperTest, EndsByItselfAfterItsIdleTime)
{
    QProcessEnvironment environment = RootHelperRunner::environment(home);
    // One second instead of the usual time, well inside the sixty that the run waits before it
    // gives up.
    environment.insert(QStringLiteral("SPACE_ATLAS_HELPER_IDLE_SECONDS"), QStringLiteral("1"));
    RootHelperRunner::Start start;
    // With our end left open the helper never sees its input end, so only the idle time can end
    // it.
    start.keepOpen = true;
    const QString file = tree.file(QStringLiteral("first"), 1);
    const RootHelperRunner::Run run = RootHelperRunner::run(
        rootHelperRequests({ { QStringLiteral("delete"), { file } } }), environment, start);
    EXPECT_EQ(run.exitCode, int(RootHelperStatus::Idle)) << "idle, with the connection still open";
    EXPECT_EQ(rootHelperErrors(run), QList<QList<int>>({ { 0 } }));
}

TEST_F(RootHelperTest, RemovesATreeTwentyThousandFoldersDeepOnASmallStack)
{
    // Made in the helper's child on a file system in memory of its own: removing 20,000 folders
    // one by one from a disk can take minutes.
    const QByteArray top = QFile::encodeName(tree.mkdir(QStringLiteral("deep")));
    RootHelperRunner::Start start;
    // Everything here runs between fork and exec, so it keeps to system calls and to the bytes
    // captured in advance. The stack limit survives the exec, and the file system vanishes with
    // the namespace.
    start.inChild = [top] {
        // The helper's main thread gets the stack limit of its start: 1 MB.
        const rlimit stack { 1 << 20, 1 << 20 };
        // 1 MB over 20,000 levels leaves about 52 bytes for each, too little for a function that
        // calls itself once per folder. The removal has to keep its place in some other way than
        // on the stack.
        if (::setrlimit(RLIMIT_STACK, &stack) != 0 || ::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", top.constData(), "tmpfs", 0, nullptr) != 0)
            ::_exit(RootHelperRunner::childSetupFailed);
        int fd = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Works from one folder's descriptor to the next. A path would grow by two bytes a level,
        // to 40,000 at the bottom, far beyond the limit of 4096.
        for (int level = 0; level < 20000 && fd >= 0; ++level) {
            if (::mkdirat(fd, "d", 0755) != 0)
                ::_exit(RootHelperRunner::childSetupFailed);
            // Puts a file at levels 0, 1000 and so on up to 19000, twenty in all, so that the tree
            // does not consist of folders alone.
            if (level % 1000 == 0)
                ::close(::openat(fd, "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
            // The next folder is opened before the current one is closed, so few descriptors are
            // in use at a time. A failed open gives -1, which ends the loop and is reported after
            // it.
            const int below = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = below;
        }
        if (fd < 0)
            ::_exit(RootHelperRunner::childSetupFailed);
        ::close(fd);
    };
    // The request names "/d" below the mounted folder and not that folder itself, since a mount
    // point is refused.
    const RootHelperRunner::Run run = RootHelperRunner::run(
        rootHelperRequests({ { QStringLiteral("delete"), { QFile::decodeName(top) + "/d" } } }),
        RootHelperRunner::environment(home), start);
    if (run.exitCode == RootHelperRunner::childSetupFailed)
        GTEST_SKIP() << "cannot mount a file system in memory here";
    // A helper ended by a signal, such as one that ran out of stack, gives -1 here and not 0.
    EXPECT_EQ(run.exitCode, 0) << "no crash";
    // Only a folder left empty can go: the whole tree is gone.
    EXPECT_EQ(rootHelperErrors(run), QList<QList<int>>({ { 0 } }));
}

TEST_F(RootHelperTest, RefusesAMountPointAndAnythingAMountLiesBelowLeavingThemUntouched)
{
    // `data` will be mounted on `items/m`, so this file is what a deletion through the mount would
    // destroy.
    const QString kept = tree.file(QStringLiteral("data/keep"), 4);
    const QString mountPoint = tree.mkdir(QStringLiteral("items/m"));
    tree.file(QStringLiteral("items/beside"), 1);
    const QString items = tree.path(QStringLiteral("items"));
    // All the items are the caller's own, so a refusal to trash them can come only from the mount
    // and not from their owner.
    for (const QString& owned : { items, mountPoint, tree.path(QStringLiteral("items/beside")) })
        ASSERT_TRUE(rootHelperChown(owned, RootHelperRunner::testUid, RootHelperRunner::testUid));
    // What lies inside a mount is the helper's to remove like anything else.
    const QString otherSource = tree.file(QStringLiteral("other/inside"), 1);
    // The kernel writes a space in its lists of mounts as an escape, so this name looks different
    // there from the path in the request.
    const QString spaced = tree.mkdir(QStringLiteral("mounted here"));
    RootHelperRunner::Start start;
    // The same file system mounted again: a device check alone would walk right into it.
    start.inChild = rootHelperBindMounts({ { tree.path(QStringLiteral("data")), mountPoint },
        { tree.path(QStringLiteral("other")), spaced } });
    // `m` is the mount point itself and `items` merely has it below. Each verb gets both. The last
    // request looks inside another mount, where removing is allowed.
    const RootHelperRunner::Run run
        = RootHelperRunner::run(rootHelperRequests({
                                    { QStringLiteral("delete"), { mountPoint, items } },
                                    { QStringLiteral("trash-for-user"), { mountPoint, items } },
                                    { QStringLiteral("delete"), { spaced + QStringLiteral("/inside") } },
                                }),
            RootHelperRunner::environment(home), start);
    if (run.exitCode == RootHelperRunner::childSetupFailed)
        GTEST_SKIP() << "cannot bind-mount here";
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(rootHelperErrors(run), QList<QList<int>>({ { EBUSY, EBUSY }, { EBUSY, EBUSY }, { 0 } }));
    EXPECT_TRUE(QFile::exists(kept));
    // `items` is refused as a whole before anything in it goes: a walk that stopped only at the
    // mount could have taken this file first.
    EXPECT_TRUE(QFile::exists(tree.path(QStringLiteral("items/beside"))));
    EXPECT_EQ(testsupport::sortedEntries(tree.path(QStringLiteral("data"))),
        QStringList({ QStringLiteral("keep") }))
        << "no trash folder made on the mounted file system";
    // Both trash requests failed, so not even an empty trash folder may have been made in the
    // home.
    EXPECT_FALSE(QFile::exists(trash(QString())));
    // Removed through the bind mount, so it is gone from its source too, which is the same folder
    // under another name.
    EXPECT_FALSE(QFile::exists(otherSource));
}

// The caller and another user, each with a home of their own.
class RootHelperAccountsTest : public RootHelperTest {
protected:
    void SetUp() override
    {
        // A skip in the base returns from that function only, and control comes back here. Without
        // the check below, the rest would run with no tree prepared and as a user who is not root.
        RootHelperTest::SetUp();
        if (IsSkipped())
            return;
        if (!accounts.failure().isEmpty())
            GTEST_SKIP() << "no throw-away accounts here: " << accounts.failure().toStdString();
        adminHome = tree.mkdir(QStringLiteral("admin"));
    }

    // Names the caller's account as the one that asked, and gives the administrator's trash a
    // folder in the test's tree, so that nothing is put into the real home of root.
    QProcessEnvironment environment() const
    {
        return RootHelperRunner::environment(accounts.caller.home, true, accounts.caller.uid, adminHome);
    }
    // The user of the socket pair must match the one in the environment, or the helper refuses the
    // connection. Tests that need more, such as mounts, add it to the returned value.
    RootHelperRunner::Start start() const
    {
        RootHelperRunner::Start start;
        start.socketUid = accounts.caller.uid;
        return start;
    }
    // Gives back the path, or an empty string when the file could not be written or handed over,
    // so callers check the result for being empty. The count of 7 is the length of "private". The
    // mode is set explicitly because the process's mask may narrow the one given at creation.
    QString makeFile(const QString& path, const ThrowAwayAccounts::Account& owner, uint mode = 0600)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("private") != 7)
            return {};
        file.close();
        ::chmod(QFile::encodeName(path).constData(), mode);
        return rootHelperChown(path, owner.uid, owner.gid) ? path : QString();
    }

    // Made together with the fixture, so SetUp only has to ask whether that failed.
    ThrowAwayAccounts accounts;
    QString adminHome;
};

TEST_F(RootHelperAccountsTest, AnotherUsersFileNeverReachesTheCallersTrash)
{
    const QString items = tree.mkdir(QStringLiteral("items"));
    ASSERT_TRUE(rootHelperChown(items, accounts.caller.uid, accounts.caller.gid));
    const QString mine = makeFile(items + QStringLiteral("/mine.txt"), accounts.caller);
    // The mode lets everyone read this file, so the caller could have seen it anyway. It is the
    // owner, not the mode, that has to keep it out of the caller's trash.
    const QString theirs = makeFile(items + QStringLiteral("/theirs.txt"), accounts.other, 0644);
    const QString folder = tree.mkdir(QStringLiteral("items/folder"));
    ASSERT_TRUE(rootHelperChown(folder, accounts.caller.uid, accounts.caller.gid));
    // The folder belongs to the caller, but this file in it does not. Moving the folder into the
    // caller's trash would hand over the file too, so the whole folder has to go to the other
    // trash.
    const QString inside = makeFile(folder + QStringLiteral("/theirs inside.txt"), accounts.other, 0644);
    ASSERT_FALSE(mine.isEmpty() || theirs.isEmpty() || inside.isEmpty());

    const RootHelperRunner::Run run = RootHelperRunner::run(
        rootHelperRequests({ { QStringLiteral("trash-for-user"), { mine, theirs, folder } } }), environment(),
        start());
    EXPECT_EQ(run.exitCode, 0);
    // All three succeed: an item that may not go to the caller's trash is moved elsewhere, not
    // refused.
    EXPECT_EQ(rootHelperErrors(run), QList<QList<int>>({ { 0, 0, 0 } }));
    const QString callersTrash = accounts.caller.home + QStringLiteral("/.local/share/Trash/files");
    const QString adminsTrash = adminHome + QStringLiteral("/.local/share/Trash/files");
    EXPECT_EQ(testsupport::sortedEntries(callersTrash), QStringList({ QStringLiteral("mine.txt") }));
    EXPECT_EQ(testsupport::sortedEntries(adminsTrash),
        QStringList({ QStringLiteral("folder"), QStringLiteral("theirs.txt") }));
    // The path of "files" without its last part is the trash folder itself. It must be root's and
    // closed to others, or the files would be readable there after all.
    EXPECT_EQ(ownershipOf(QFileInfo(adminsTrash).path()).uid, 0u);
    EXPECT_EQ(ownershipOf(QFileInfo(adminsTrash).path()).mode, 0700u);
}

TEST_F(RootHelperAccountsTest, RefusesEveryProtectedPlaceByPathAndThroughBindMounts)
{
    // Each place gets a folder of the test's own with a file in it, taken away afterwards.
    struct Place {
        QString folder;
        QString probe;
    };
    // The process id keeps two runs on one machine from using the same folder in these real system
    // places.
    const QString probeName = QStringLiteral("space-atlas-test-%1").arg(QCoreApplication::applicationPid());
    QList<Place> places;
    QStringList missing;
    for (const QString& folder : { QStringLiteral("/etc"), QStringLiteral("/usr/share"),
             QStringLiteral("/var/log"), QStringLiteral("/var/spool"), QStringLiteral("/var/mail"),
             QStringLiteral("/var/backups"), QStringLiteral("/var/lib"), QStringLiteral("/root"),
             QStringLiteral("/tmp/.X11-unix"), QStringLiteral("/snap"), accounts.other.home }) {
        // A place that is a link is left out as well, as /var/mail often is: its path would be
        // refused for the link, with ELOOP, and say nothing about the protection.
        if (!QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink()) {
            missing << folder;
            continue;
        }
        const QString probe = folder + QLatin1Char('/') + probeName;
        places.append({ folder, probe });
    }
    // Removes the folders however the test ends, as a failed assertion returns early. It is set up
    // before the first folder is made and reads the list through a pointer, so it must be declared
    // after `places` to be destroyed before it.
    struct Cleanup {
        QList<Place>* places;
        ~Cleanup()
        {
            for (const Place& place : *places)
                QDir(place.probe).removeRecursively();
        }
    } cleanup { &places };
    for (const Place& place : places) {
        ASSERT_TRUE(QDir().mkdir(place.probe)) << place.probe.toStdString();
        // The files belong to the caller, so a refusal must come from the place and cannot be owed
        // to the owner.
        ASSERT_FALSE(makeFile(place.probe + QStringLiteral("/f"), accounts.caller).isEmpty());
    }
    // The caller's own Desktop folder is protected too, not what is in it; a plain folder is not.
    const QString desktop = accounts.caller.home + QStringLiteral("/Desktop");
    ASSERT_TRUE(QDir().mkdir(desktop));
    ASSERT_TRUE(rootHelperChown(desktop, accounts.caller.uid, accounts.caller.gid));
    // Lies in the protected Desktop folder without being protected itself. It is removed at the
    // end, through the bind of the home.
    const QString onDesktop = makeFile(desktop + QStringLiteral("/note"), accounts.caller);
    const QString plain = tree.mkdir(QStringLiteral("plain"));
    const QString plainFile = makeFile(plain + QStringLiteral("/f"), accounts.caller);
    const QString throughPlain = tree.mkdir(QStringLiteral("bind-plain"));

    // Each place once whole and once by its test folder, and the caller's home.
    QList<QPair<QString, QString>> binds;
    QStringList refused;
    // Each place yields three refused paths: the direct one, the one through a bind of the whole
    // place and the one through a bind of the test folder alone. With all eleven places, and the
    // Desktop folder by its two paths, that makes 35. The last kind matters most, as neither its
    // path nor the root of its mount names the place.
    for (int i = 0; i < places.size(); ++i) {
        const QString whole = tree.mkdir(QStringLiteral("bind-whole-%1").arg(i));
        const QString part = tree.mkdir(QStringLiteral("bind-part-%1").arg(i));
        binds.append({ places[i].folder, whole });
        binds.append({ places[i].probe, part });
        refused << places[i].probe + QStringLiteral("/f")
                << whole + QLatin1Char('/') + probeName + QStringLiteral("/f") << part + QStringLiteral("/f");
    }
    const QString throughHome = tree.mkdir(QStringLiteral("bind-home"));
    binds.append({ accounts.caller.home, throughHome });
    binds.append({ plain, throughPlain });
    refused << desktop << throughHome + QStringLiteral("/Desktop");

    // `this->` is needed because the new variable already hides the member function of the same
    // name in its own initializer.
    RootHelperRunner::Start start = this->start();
    start.inChild = rootHelperBindMounts(binds);
    // The allowed deletion comes last, after both refused rounds, and shows that the helper still
    // serves requests and that a bind mount alone is no reason to refuse.
    const RootHelperRunner::Run run = RootHelperRunner::run(
        rootHelperRequests({
            { QStringLiteral("delete"), refused },
            { QStringLiteral("trash-for-user"), refused },
            { QStringLiteral("delete"),
                { throughHome + QStringLiteral("/Desktop/note"), throughPlain + QStringLiteral("/f") } },
        }),
        environment(), start);
    if (run.exitCode == RootHelperRunner::childSetupFailed)
        GTEST_SKIP() << "cannot bind-mount here";
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 3);
    // The first two answers belong to the two verbs over the same list. The sizes are compared
    // before the loop, since it takes an error for each path by index.
    for (int answer = 0; answer < 2; ++answer) {
        ASSERT_EQ(run.answers[answer].errors.size(), refused.size());
        for (qsizetype i = 0; i < refused.size(); ++i)
            EXPECT_EQ(run.answers[answer].errors[i], EPERM)
                << refused[i].toStdString() << " (request " << answer << ")";
    }
    // Checked by the direct paths in the test's own namespace, where the bind mounts do not exist.
    // A deletion through a bind would show here all the same.
    for (const Place& place : places)
        EXPECT_TRUE(QFile::exists(place.probe + QStringLiteral("/f"))) << place.probe.toStdString();
    EXPECT_TRUE(QFileInfo(desktop).isDir());
    EXPECT_EQ(run.answers[2].errors, QList<int>({ 0, 0 })) << "what the places do not hold is removed";
    EXPECT_FALSE(QFile::exists(onDesktop));
    EXPECT_FALSE(QFile::exists(plainFile));
    // Places that were left out do not fail the test, but are printed so that a pass is not taken
    // as proof for them.
    if (!missing.isEmpty())
        std::cout << "not on this machine: " << missing.join(QStringLiteral(", ")).toStdString() << std::endl;
}

} // namespace

namespace {

// A home folder in /home of an account that the user database does not list, as a directory
// service without enumeration or an orphaned home shows it: taken away again with the object.
struct RootHelperGhostHome {
    RootHelperGhostHome()
    {
        uid = 2000000;
        // Goes up from 2000000 until the user database has no entry, so the id belongs to no known
        // account.
        while (::getpwuid(uid))
            ++uid;
        path = QStringLiteral("/home/satestghost%1").arg(QCoreApplication::applicationPid());
        // The steps run in order and stop at the first failure, so `made` is true only for a
        // folder that exists, belongs to the unlisted id and is closed to others.
        made = QFileInfo(QStringLiteral("/home")).isDir() && QDir().mkdir(path)
            && ::chown(QFile::encodeName(path).constData(), uid, uid) == 0
            && ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
    }
    // Runs also when the test is skipped or an assertion returns early, so the folder in the real
    // /home does not stay behind.
    ~RootHelperGhostHome()
    {
        if (!path.isEmpty())
            QDir(path).removeRecursively();
    }
    QString path;
    uint uid = 0;
    bool made = false;
};

} // namespace

TEST_F(RootHelperAccountsTest, AHomeTheUserDatabaseDoesNotListIsAnotherUsersHome)
{
    RootHelperGhostHome ghost;
    if (!ghost.made)
        GTEST_SKIP() << "no /home to make a home in";
    ASSERT_TRUE(QDir().mkdir(ghost.path + QStringLiteral("/docs")));
    // These files are the caller's, while the home around them is not. Being the owner of a file
    // must not open another user's home.
    const QString inDocs = makeFile(ghost.path + QStringLiteral("/docs/file"), accounts.caller);
    const QString inHome = makeFile(ghost.path + QStringLiteral("/file2"), accounts.caller);
    ASSERT_FALSE(inDocs.isEmpty() || inHome.isEmpty());
    // A folder of the caller's own in /home is the caller's to clean up, like the caller's home.
    const QString ownFolder = QStringLiteral("/home/satestown%1").arg(QCoreApplication::applicationPid());
    // Declared before the folder is made, so that an assertion failing right afterwards still has
    // it removed.
    struct Cleanup {
        QString path;
        ~Cleanup() { QDir(path).removeRecursively(); }
    } cleanup { ownFolder };
    ASSERT_TRUE(QDir().mkdir(ownFolder));
    ASSERT_TRUE(rootHelperChown(ownFolder, accounts.caller.uid, accounts.caller.gid));
    const QString ownFile = makeFile(ownFolder + QStringLiteral("/f"), accounts.caller);
    const QString inCallersHome = makeFile(accounts.caller.home + QStringLiteral("/f"), accounts.caller);

    // Seven paths: items in the home, the home itself and names that do not exist. The last three
    // must give EPERM like the others, since ENOENT would tell the caller what another user's home
    // does not contain.
    const QStringList refused { inDocs, ghost.path + QStringLiteral("/docs"), inHome, ghost.path,
        ghost.path + QStringLiteral("/missing"), ghost.path + QStringLiteral("/missing/deeper"),
        accounts.other.home + QStringLiteral("/missing") };
    const RootHelperRunner::Run run = RootHelperRunner::run(
        rootHelperRequests({ { QStringLiteral("delete"), refused }, { QStringLiteral("trash-for-user"), refused },
            { QStringLiteral("delete"), { ownFile, inCallersHome } } }),
        environment(), start());
    EXPECT_EQ(run.exitCode, 0);
    // Parentheses give seven copies of EPERM; with braces this would be a list of the two numbers.
    const QList<int> allRefused(refused.size(), EPERM);
    // The caller's two files are removed in the same run, so the helper does not simply refuse all
    // of /home.
    EXPECT_EQ(rootHelperErrors(run), QList<QList<int>>({ allRefused, allRefused, { 0, 0 } }));
    EXPECT_TRUE(QFile::exists(inDocs));
    EXPECT_TRUE(QFile::exists(inHome));
    EXPECT_FALSE(QFile::exists(ownFile));
    EXPECT_FALSE(QFile::exists(inCallersHome));
}
