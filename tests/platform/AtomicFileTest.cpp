#include "platform/AtomicFile.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

using platform::AtomicFile;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Fills the file system that holds `folder` until a write fails.
void fillFileSystem(const QString& folder)
{
    QFile filler(folder + "/filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    while (filler.write("f", 1) == 1) { }
}

constexpr int fullFileSystemUnavailable = 77;

// Runs `body` in a child process that has its own mount namespace, on `folder` with a small
// tmpfs mounted over it; the mount dies with the child whatever happens. The child's answer
// is `body`'s result (0 for success); fullFileSystemUnavailable when it cannot mount here.
int onSmallTmpfs(const QString& folder, const std::function<int(const QString&)>& body)
{
    const QByteArray target = QFile::encodeName(folder);
    const pid_t child = ::fork();
    if (child < 0)
        return fullFileSystemUnavailable;
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            ::_exit(fullFileSystemUnavailable);
        const int result = body(folder);
        ::umount2(target.constData(), MNT_DETACH);
        ::_exit(result);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    ASSERT_TRUE(writeFile(path, "old"));
    QString error;
    ASSERT_TRUE(AtomicFile::write(path, "new contents", error)) << error.toStdString();
    EXPECT_EQ(contentsOf(path), "new contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "settings.json" });
}

TEST(AtomicFile, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    QTemporaryDir dir;
    // The file's place is taken by a folder: nothing can be renamed over it.
    const QString path = dir.filePath("taken");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    QString error;
    EXPECT_FALSE(AtomicFile::write(path, "new", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {});
}

// A write that meets a full disk fails, says why, and leaves the old file whole: a
// small write (buffered until the flush) and one larger than the file system alike. The
// settings store on such a disk keeps its file and reports the failed save.
TEST(AtomicFile, AFullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath("small");
    ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
    const QByteArray old = "{\n    \"kept\": { \"t\": \"bool\", \"v\": true }\n}\n";
    const int status = onSmallTmpfs(mountPoint, [&](const QString& folder) {
        const QString path = folder + "/defaults.json";
        if (!writeFile(path, old))
            return 1;
        fillFileSystem(folder);
        for (const QByteArray& contents : { QByteArray("{}"), QByteArray(256 * 1024, 'x') }) {
            QString error;
            if (AtomicFile::write(path, contents, error))
                return 2;
            if (error.isEmpty())
                return 3;
            if (contentsOf(path) != old)
                return 4;
        }
        platform::UserDefaults defaults(
            path, platform::UserDefaultsFile::writeAtomically, [](std::chrono::milliseconds, std::function<void()>) {});
        if (!defaults.boolForKey("kept", false))
            return 5;
        defaults.setString("added", QString(1000, 'a'));
        if (defaults.synchronize())
            return 6;
        if (contentsOf(path) != old)
            return 7;
        // The value stays in memory for the session.
        if (defaults.stringForKey("added") != QString(1000, 'a'))
            return 8;
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        if (left != QStringList({ "defaults.json", "defaults.json.lock", "filler" }))
            return 9;
        return 0;
    });
    if (status == fullFileSystemUnavailable)
        GTEST_SKIP() << "no small tmpfs can be mounted here (needs root and a mount namespace)";
    EXPECT_EQ(status, 0) << "step " << status << " failed on the full disk";
}

} // namespace
