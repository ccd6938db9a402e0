/*
 * Holds FileTransfer to the results of `cp -a`. A table of cases builds awkward trees, and each
 * tree is made twice, one for FileTransfer and one for `cp`, so that the two copies can be
 * compared as snapshots. compareWithCp() drives this: it builds both sets with equal times, copies
 * or moves case by case, and reports the differences. A case that the machine or the user does not
 * permit is dropped and printed as skipped. The same routine serves a copy within one disk and one
 * between two; the last test checks the space a sparse file takes.
 */
#include "TestAcl.h"
#include "TreeSnapshot.h"

#include "Space_Atlas/operations/FileTransfer.h"
#include "support/PrivateTmpfs.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    return QFile::encodeName(path);
}

// Opening with ReadWrite keeps what the file already holds, where WriteOnly alone would empty it,
// so the size and the holes around `data` stay as they were. A failed open ends only this helper;
// the caller goes on with the failure recorded.
void writeAt(const QString& path, qint64 offset, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(offset);
    file.write(data);
}

// Acts on the entry itself, not on what a link points to, and creates or replaces the attribute.
// After false, callers read errno at once for the reason.
bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return ::lsetxattr(bytesOf(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

// Times of their own for each entry, from `base` on, set children first so that no folder's
// times move afterwards. Reading an entry may still change its access time (its change time
// is now), so each fixture is read by one copier only.
void settleTimes(const QString& path, time_t base, long& serial)
{
    struct stat info { };
    const QByteArray bytes = bytesOf(path);
    ASSERT_EQ(::lstat(bytes.constData(), &info), 0);
    if (S_ISDIR(info.st_mode)) {
        for (const QString& name :
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            settleTimes(path + '/' + name, base, serial);
    }
    // `serial` is shared through the recursion, so the numbers run on from children to parent:
    // with one file in a folder, the file gets 1 and is modified at base - 7201, the folder gets 2
    // and base - 7202. A file with several hard links is stamped once per name and keeps the last
    // stamp; entryList() sorts by name, so source and twin end up alike.
    ++serial;
    // Access time first, then modification time. The nanoseconds are not zero, so a copy that
    // keeps whole seconds only shows up as different.
    const timespec times[2] = { { base - 100 - serial, 123456789 }, { base - 7200 - serial, 987654321 } };
    // Links are stamped themselves; following them would move the target's times and fail on a
    // dangling link.
    ASSERT_EQ(::utimensat(AT_FDCWD, bytes.constData(), times, AT_SYMLINK_NOFOLLOW), 0) << path.toStdString();
}

struct CopyCase {
    // Also the item's folder name in the source, the twin and both copies, so it must be unique
    // and hold no slash.
    const char* name;
    // Builds the item in the folder given; false skips the case (with the reason in `why`).
    std::function<bool(const QString& item, std::string& why)> build;
};

const CopyCase copyCases[] = {
    { "sparse",
        [](const QString& item, std::string&) {
            QDir().mkpath(item);
            // 100 MiB with two blocks of data: a copy that fills the holes has 25,600 times the blocks.
            QFile file(item + "/disk.img");
            file.open(QIODevice::WriteOnly);
            file.resize(100 << 20);
            file.close();
            writeAt(item + "/disk.img", 0, QByteArray(4096, 'a'));
            writeAt(item + "/disk.img", 50 << 20, QByteArray(4096, 'b'));
            // Four bytes of data, then a hole up to 1 MiB. A copier that writes the data and
            // forgets to set the length would leave a file of 4 bytes.
            QFile tail(item + "/tail-hole");
            tail.open(QIODevice::WriteOnly);
            tail.write("head");
            tail.resize(1 << 20);
            return true;
        } },
    { "read-only with attributes",
        [](const QString& item, std::string& why) {
            QDir().mkpath(item + "/rodir");
            QFile file(item + "/rodir/ro.txt");
            file.open(QIODevice::WriteOnly);
            file.write("read only");
            file.close();
            // The attributes go on before the modes are tightened, because setting a user
            // attribute needs write permission, which 0444 and 0555 withhold from anyone but root.
            // The copier meets the same order problem: a folder of mode 0555 must be filled before
            // it gets its mode.
            if (!setAttribute(item + "/rodir/ro.txt", "user.tag", "red")
                || !setAttribute(item + "/rodir", "user.comment", "kept")) {
                why = std::string("no user attributes here: ") + std::strerror(errno);
                return false;
            }
            ::chmod(bytesOf(item + "/rodir/ro.txt").constData(), 0444);
            ::chmod(bytesOf(item + "/rodir").constData(), 0555);
            return true;
        } },
    { "ACLs",
        [](const QString& item, std::string& why) {
            QDir().mkpath(item + "/shared");
            QFile file(item + "/shared/notes.txt");
            file.open(QIODevice::WriteOnly);
            file.write("notes");
            file.close();
            // The file gets an access ACL and the folder a default one, which new entries inherit.
            // The file exists before the default is set, so it takes nothing from it.
            if (!setAttribute(item + "/shared/notes.txt", "system.posix_acl_access", aclGivingUser4242())
                || !setAttribute(item + "/shared", "system.posix_acl_default", aclGivingUser4242())) {
                why = std::string("no ACLs here: ") + std::strerror(errno);
                return false;
            }
            return true;
        } },
    { "special files",
        [](const QString& item, std::string& why) {
            QDir().mkpath(item);
            if (::mkfifo(bytesOf(item + "/pipe").constData(), 0640) != 0)
                return false;
            const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            const QByteArray socketPath = bytesOf(item + "/socket");
            // A path as long as sun_path would leave no room for the closing zero, which comes
            // from the zeroed struct.
            if (socketPath.size() >= qsizetype(sizeof address.sun_path)) {
                why = "the temporary folder's path is too long for a socket";
                ::close(server);
                return false;
            }
            std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
            // bind() makes the socket's entry in the folder, and closing the descriptor does not
            // remove it.
            const bool bound = ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(server);
            if (!bound) {
                why = std::string("cannot make a socket: ") + std::strerror(errno);
                return false;
            }
            // Making a device node needs privileges, so for an ordinary user this whole case is
            // skipped, pipe and socket included.
            if (::mknod(bytesOf(item + "/null").constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                why = std::string("cannot make a device node: ") + std::strerror(errno);
                return false;
            }
            return true;
        } },
    { "links",
        [](const QString& item, std::string&) {
            // Hard links of three kinds: a regular file with three names, a pipe with two and a
            // symbolic link with two. link() does not follow `to-a`, so `sub/to-a` is the same
            // link under a second name; read from `sub`, its target does not exist.
            QDir().mkpath(item + "/sub");
            QFile file(item + "/a.txt");
            file.open(QIODevice::WriteOnly);
            file.write("linked");
            file.close();
            ::link(bytesOf(item + "/a.txt").constData(), bytesOf(item + "/sub/b.txt").constData());
            ::link(bytesOf(item + "/a.txt").constData(), bytesOf(item + "/sub/c.txt").constData());
            ::mkfifo(bytesOf(item + "/fifo").constData(), 0600);
            ::link(bytesOf(item + "/fifo").constData(), bytesOf(item + "/sub/fifo").constData());
            ::symlink("a.txt", bytesOf(item + "/to-a").constData());
            ::link(bytesOf(item + "/to-a").constData(), bytesOf(item + "/sub/to-a").constData());
            ::symlink("/nonexistent/target", bytesOf(item + "/dangling").constData());
            return true;
        } },
    { "owners and special bits",
        [](const QString& item, std::string& why) {
            if (!testsupport::isRoot()) {
                why = "giving files away needs root";
                return false;
            }
            // Each chmod must follow its chown, since changing the owner of an executable file
            // clears its set-user and set-group bits. The link gets an owner other than its
            // target's, so a copier that follows it is noticed.
            QDir().mkpath(item + "/team");
            QFile file(item + "/team/tool");
            file.open(QIODevice::WriteOnly);
            file.write("#!/bin/sh\n");
            file.close();
            ::symlink("tool", bytesOf(item + "/team/tool-link").constData());
            ::lchown(bytesOf(item + "/team/tool-link").constData(), 4244, 4345);
            ::chown(bytesOf(item + "/team/tool").constData(), 4242, 4343);
            ::chmod(bytesOf(item + "/team/tool").constData(), 06755);
            ::chown(bytesOf(item + "/team").constData(), 4242, 4343);
            ::chmod(bytesOf(item + "/team").constData(), 03775);
            return true;
        } },
};

class CopyLikeCpTest : public ::testing::Test {
protected:
    testsupport::TempTree tree;
    // Read once per test, so source and twin get equal times even when they are built seconds
    // apart.
    const time_t timeBase = std::time(nullptr);

    // Builds every case under `source`, with settled times; the names of those built.
    QStringList buildCases(const QString& source)
    {
        QStringList built;
        for (const CopyCase& c : copyCases) {
            std::string why;
            if (!c.build(source + '/' + c.name, why)) {
                std::cout << "case \"" << c.name << "\" skipped: " << why << std::endl;
                // A builder can give up halfway; what it left must not be copied or compared.
                QDir(source + '/' + c.name).removeRecursively();
                continue;
            }
            // Starting again at 0 for each case keeps its times independent of the cases built
            // before it.
            long serial = 0;
            settleTimes(source + '/' + c.name, timeBase, serial);
            built << c.name;
        }
        return built;
    }

    static bool copyWithCp(const QString& item, const QString& folder)
    {
        // The arguments go to `cp` as a list without a shell, so the spaces in case names do no
        // harm. The closing slash makes `cp` fail if the folder is missing instead of creating a
        // file of that name.
        return QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-a"), item, folder + '/' }) == 0;
    }

    // Copies (or moves) every case into `destination`/ours and compares each with
    // `cp -a`'s copy in `destination`/cp, made from a twin of the source.
    void compareWithCp(const QString& destination, bool move)
    {
        const QString source = tree.mkdir(QStringLiteral("source"));
        const QString twin = tree.mkdir(QStringLiteral("twin"));
        const QStringList cases = buildCases(source);
        // Both sets must hold the same cases, or a case would have nothing to be compared with.
        ASSERT_EQ(buildCases(twin), cases);
        ASSERT_FALSE(cases.isEmpty());
        QDir().mkpath(destination + "/cp");
        QDir().mkpath(destination + "/ours");
        FileTransfer transfer;
        for (const QString& name : cases) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(copyWithCp(twin + '/' + name, destination + "/cp"));
            const QByteArray from = bytesOf(source + '/' + name);
            const QByteArray to = bytesOf(destination + "/ours/" + name);
            const FileTransfer::Result result
                = move ? transfer.moveItem(from, to) : transfer.copyItem(from, to);
            ASSERT_TRUE(result.ok()) << std::strerror(result.error);
            // The name was free in `ours`, so the item must land under exactly that name.
            EXPECT_EQ(result.placedAt, to);
            const QStringList differences
                = TreeSnapshot(to).differencesFrom(TreeSnapshot(bytesOf(destination + "/cp/" + name)));
            EXPECT_TRUE(differences.isEmpty()) << differences.join('\n').toStdString();
            // After a copy the source is still there; after a move it is gone.
            EXPECT_EQ(testsupport::pathExists(source + '/' + name), !move);
        }
        // Only the items: no temporary copy stays behind.
        EXPECT_EQ(
            testsupport::sortedEntries(destination + "/ours"), cases.isEmpty() ? QStringList() : [&] {
                // The cases are in table order, which puts "sparse" before "links", so they are
                // sorted before the comparison.
                QStringList sorted = cases;
                sorted.sort();
                return sorted;
            }());
    }
};

TEST_F(CopyLikeCpTest, ACopyOnTheSameDiskIsTheCopyOfCpA)
{
    compareWithCp(tree.mkdir(QStringLiteral("destination")), false);
}

TEST_F(CopyLikeCpTest, ACopyAndAMoveToAnotherDiskAreTheCopyOfCpA)
{
    // A rename cannot cross devices, so here the move too has to copy. Each round mounts its own
    // volume and so starts with empty `cp` and `ours` folders.
    for (const bool move : { false, true }) {
        SCOPED_TRACE(move ? "move" : "copy");
        testsupport::PrivateTmpfs volume;
        if (!volume.isValid())
            GTEST_SKIP() << "no second device: " << volume.failure().toStdString();
        compareWithCp(QFile::decodeName(volume.path()), move);
        // The next round builds under the same names, and mkfifo(), link() and symlink() fail on a
        // name that exists.
        QDir(tree.path(QStringLiteral("source"))).removeRecursively();
        QDir(tree.path(QStringLiteral("twin"))).removeRecursively();
    }
}

// A sparse file far larger than the destination's free space copies, as it does with cp -a:
// only its data takes room.
TEST_F(CopyLikeCpTest, ASparseFileLargerThanTheFreeSpaceCopies)
{
    testsupport::PrivateTmpfs volume; // 16 MiB
    if (!volume.isValid())
        GTEST_SKIP() << "no second device: " << volume.failure().toStdString();
    const QString folder = tree.mkdir(QStringLiteral("vm"));
    QFile image(folder + "/disk.img");
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.resize(qint64(1) << 30);
    image.close();
    // 1 MiB of data inside a file of 1 GiB, which is 64 times the size of the volume. The offset,
    // 734,003,200, still fits in an int; from 2048 << 20 on it would not.
    writeAt(folder + "/disk.img", 700 << 20, QByteArray(1 << 20, 'x'));
    FileTransfer transfer;
    const FileTransfer::Result result = transfer.copyItem(bytesOf(folder), volume.path() + "/vm");
    ASSERT_TRUE(result.ok()) << std::strerror(result.error);
    struct stat copy { };
    ASSERT_EQ(::stat((volume.path() + "/vm/disk.img").constData(), &copy), 0);
    EXPECT_EQ(copy.st_size, qint64(1) << 30);
    // st_blocks counts units of 512 bytes: 1 MiB of data takes 2048 of them, and the limit of 2
    // MiB leaves room for rounding at the edges of the data.
    EXPECT_LE(copy.st_blocks * 512, 2 << 20);
}

} // namespace
