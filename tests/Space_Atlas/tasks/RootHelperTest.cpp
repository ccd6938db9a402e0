#include "RootHelperRunner.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::TempTree;

namespace {

struct Ownership {
    uint uid = uint(-1);
    uint mode = 0;
};

Ownership ownershipOf(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return { status.st_uid, status.st_mode & 07777 };
}

// Fields as the helper reads them, each closed by a NUL.
QByteArray fields(std::initializer_list<QByteArray> values)
{
    QByteArray bytes;
    for (const QByteArray& value : values)
        bytes += value + '\0';
    return bytes;
}

bool existsNoFollow(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// A temporary tree with a home folder that belongs to the test user.
class RootHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::isRoot())
            GTEST_SKIP() << "the root helper runs as root";
        home = tree.mkdir(QStringLiteral("home"));
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), RootHelperRunner::testUid,
                      RootHelperRunner::testUid),
            0);
    }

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
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    const QString folder = tree.mkdir(QStringLiteral("items/x.app"));
    tree.file(QStringLiteral("items/x.app/inside"), 3);
    const QString odd = tree.file(QStringLiteral("items/odd name%\n"), 1);

    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file, folder, odd }, home),
        QList<int>({ 0, 0, 0 }));

    EXPECT_FALSE(existsNoFollow(file));
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("files/x.app/inside"))));
    // The item keeps its owner and mode; the trash and its records belong to the user.
    EXPECT_EQ(ownershipOf(trash(QStringLiteral("files/a.txt"))).uid, 0u);
    EXPECT_EQ(ownershipOf(trash(QStringLiteral("files/a.txt"))).mode, 0640u);
    for (const QString& folderOfTrash :
        { QStringLiteral(".."), QStringLiteral("files"), QStringLiteral("info") }) {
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
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("[Trash Info]\nPath=") + file + QStringLiteral("\nDeletionDate=")))
        << text.toStdString();
    QFile oddInfo(trash(QStringLiteral("info/odd name%\n.trashinfo")));
    ASSERT_TRUE(oddInfo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(oddInfo.readAll().contains("/odd%20name%25%0A\n"));

    // The same names again are numbered, never replaced; a folder is not split at its dot.
    tree.file(QStringLiteral("items/a.txt"), 20);
    tree.mkdir(QStringLiteral("items/x.app"));
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file, folder }, home),
        QList<int>({ 0, 0 }));
    EXPECT_EQ(QFileInfo(trash(QStringLiteral("files/a 1.txt"))).size(), 20);
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("info/a 1.txt.trashinfo"))));
    EXPECT_TRUE(QFileInfo(trash(QStringLiteral("files/x.app 1"))).isDir());
    EXPECT_EQ(QFileInfo(trash(QStringLiteral("files/a.txt"))).size(), 10);
}

TEST_F(RootHelperTest, RefusesLinkedParentsProtectedPathsAndHostileNames)
{
    const QString real = tree.file(QStringLiteral("real/f"), 4);
    tree.symlink(QStringLiteral("link"), tree.path(QStringLiteral("real")));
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
        { "a top-level folder", QStringLiteral("/tmp"), EPERM },
        { "a system file", QStringLiteral("/etc/passwd"), EPERM },
        { "a system tree", QStringLiteral("/usr/bin/env"), EPERM },
        { "a home folder", QStringLiteral("/home/someone"), EPERM },
        { "a missing item", tree.path(QStringLiteral("real/missing")), ENOENT },
    };
    for (const QString& verb : { QStringLiteral("trash-for-user"), QStringLiteral("delete") }) {
        for (const auto& refused : cases) {
            EXPECT_EQ(RootHelperRunner::ask(verb, { refused.path }, home), QList<int>({ refused.error }))
                << verb.toStdString() << ": " << refused.name;
        }
    }
    EXPECT_TRUE(QFile::exists(real));
    EXPECT_TRUE(QFile::exists(QStringLiteral("/etc/passwd")));
}

TEST_F(RootHelperTest, TrashFoldersThatAreNotTheUsersAreRefused)
{
    const QString file = tree.file(QStringLiteral("items/a"), 1);
    // A trash folder the user replaced with a link to a folder of root's.
    const QString elsewhere = tree.mkdir(QStringLiteral("elsewhere"));
    QDir().mkpath(home + QStringLiteral("/.local/share"));
    ASSERT_EQ(::chown(QFile::encodeName(home + QStringLiteral("/.local")).constData(),
                  RootHelperRunner::testUid, 0),
        0);
    ASSERT_EQ(::chown(QFile::encodeName(home + QStringLiteral("/.local/share")).constData(),
                  RootHelperRunner::testUid, 0),
        0);
    ASSERT_TRUE(QFile::link(elsewhere, home + QStringLiteral("/.local/share/Trash")));
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file }, home), QList<int>({ ELOOP }));

    // A trash folder that belongs to someone else.
    ASSERT_TRUE(QFile::remove(home + QStringLiteral("/.local/share/Trash")));
    ASSERT_TRUE(QDir().mkdir(home + QStringLiteral("/.local/share/Trash")));
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file }, home), QList<int>({ EPERM }));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(RootHelperTest, ALockedItemGoesToTheTrashUnlockedAndItsLockedFolderKeepsItsFlag)
{
    const QString file = tree.file(QStringLiteral("items/locked"), 1);
    const QString inLockedFolder = tree.file(QStringLiteral("shut/plain"), 1);
    if (!testsupport::chattr(QStringLiteral("+i"), file))
        GTEST_SKIP() << "this file system has no immutable flag";
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("+i"), tree.path(QStringLiteral("shut"))));
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("trash-for-user"), { file, inLockedFolder }, home),
        QList<int>({ 0, 0 }));
    EXPECT_FALSE(existsNoFollow(file));
    EXPECT_FALSE(existsNoFollow(inLockedFolder));
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("files/locked"))));
    EXPECT_TRUE(QFile::exists(trash(QStringLiteral("files/plain"))));
    EXPECT_FALSE(QFile(tree.path(QStringLiteral("shut/again"))).open(QIODevice::WriteOnly))
        << "the folder is locked again";
    ASSERT_TRUE(testsupport::chattr(QStringLiteral("-i"), tree.path(QStringLiteral("shut"))));
    EXPECT_TRUE(QFile::remove(trash(QStringLiteral("files/locked")))) << "in the trash it can be deleted";
}

TEST_F(RootHelperTest, DeleteRemovesALockedItem)
{
    const QString file = tree.file(QStringLiteral("items/locked"), 1);
    if (!testsupport::chattr(QStringLiteral("+i"), file))
        GTEST_SKIP() << "this file system has no immutable flag";
    EXPECT_EQ(RootHelperRunner::ask(QStringLiteral("delete"), { file }, home), QList<int>({ 0 }));
    EXPECT_FALSE(existsNoFollow(file));
}

TEST_F(RootHelperTest, DeleteRemovesATreeWithoutFollowingItsLinks)
{
    const QString outside = tree.file(QStringLiteral("outside/keep"), 5);
    const QString folder = tree.mkdir(QStringLiteral("items/tree/deep/er"));
    tree.file(QStringLiteral("items/tree/deep/er/f"), 3);
    tree.symlink(QStringLiteral("items/tree/out"), tree.path(QStringLiteral("outside")));
    tree.symlink(QStringLiteral("items/dangling"), tree.path(QStringLiteral("nothing")));

    EXPECT_EQ(
        RootHelperRunner::ask(QStringLiteral("delete"),
            { tree.path(QStringLiteral("items/tree")), tree.path(QStringLiteral("items/dangling")) }, home),
        QList<int>({ 0, 0 }));
    EXPECT_FALSE(existsNoFollow(tree.path(QStringLiteral("items/tree"))));
    EXPECT_FALSE(existsNoFollow(tree.path(QStringLiteral("items/dangling"))));
    EXPECT_TRUE(QFile::exists(outside));
    Q_UNUSED(folder);
}

TEST_F(RootHelperTest, AnswersEachRequestInOrderAndEndsWithItsInput)
{
    const QString first = tree.file(QStringLiteral("one"), 1);
    const QString second = tree.file(QStringLiteral("two"), 1);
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
    EXPECT_EQ(run.answers[2].errors, QList<int>({ 0, ENOENT }));

    const struct {
        const char* name;
        QByteArray input;
        bool withUid;
        int exitCode;
    } failures[] = {
        { "no PKEXEC_UID", RootHelperProtocol::encodeRequest(1, { QStringLiteral("delete"), { QFile::encodeName(first) } }),
            false, 2 },
        { "a count that is not a number", fields({ "1", "delete", "x", "/a" }), true, 3 },
        { "no paths", fields({ "1", "delete", "0" }), true, 3 },
        { "input ending inside a request", fields({ "1", "delete", "2", "/a" }), true, 3 },
        { "input ending inside a field", fields({ "1", "delete", "1" }) + "/a", true, 3 },
        { "an id that is not a number", fields({ "a", "delete", "1", "/a" }), true, 3 },
        { "a path longer than a path can be", fields({ "1", "delete", "1", QByteArray(5000, 'a') }), true,
            3 },
    };
    for (const auto& failure : failures) {
        const RootHelperRunner::Run refused
            = RootHelperRunner::run(failure.input, RootHelperRunner::environment(home, failure.withUid));
        EXPECT_EQ(refused.exitCode, failure.exitCode) << failure.name;
        EXPECT_TRUE(refused.answers.isEmpty()) << failure.name;
    }
}

} // namespace
