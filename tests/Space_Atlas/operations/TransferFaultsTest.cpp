/*
 * Drives FileTransfer into failures (a taken name, an undeletable file, a killed process, overlong
 * paths) and checks what is left on disk afterwards. Work that needs another user or has to be
 * killed runs in child processes through the two probe objects, which answer with an exit status
 * or are watched through a marker file. Copies are built under a temporary name that
 * PartialCopyJournal recognises, so the tests look for such names in the destination as well as
 * for the real one. The journal's own order is also exercised: temporaryName(), begin(), then
 * end().
 */
#include "Space_Atlas/operations/FileTransfer.h"
#include "Space_Atlas/operations/PartialCopyJournal.h"
#include "platform/FolderHandle.h"
#include "support/PrivateTmpfs.h"
#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The result is a temporary, so constData() on it is valid only within the same full expression,
// which is how the system calls here use it.
QByteArray bytesOf(const QString& path)
{
    return QFile::encodeName(path);
}

// Makes missing parent folders, then writes in blocks of 64 KiB, the last one cut to what remains:
// 4 << 20 bytes take 64 full blocks, 10 bytes take one block cut to 10. Zero bytes leave an empty
// file.
QString writeFile(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray block(1 << 16, 'd');
    for (qint64 written = 0; written < bytes; written += block.size())
        file.write(block.constData(), std::min<qint64>(block.size(), bytes - written));
    return path;
}

// The entries of a folder that are temporary copies.
QStringList temporaryCopiesIn(const QString& folder)
{
    QStringList found;
    for (const QString& name : testsupport::sortedEntries(folder)) {
        // The journal judges names as bytes, so each listed name is encoded back first.
        if (PartialCopyJournal::isTemporaryName(QFile::encodeName(name)))
            found << name;
    }
    return found;
}

// Uses the same number for owner and group. lchown() changes a link itself and not its target, and
// links to folders are not entered, so nothing outside the tree changes hands.
void chownTree(const QString& path, uid_t user)
{
    ::lchown(bytesOf(path).constData(), user, user);
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
        // Hidden and System are needed to list dot files and broken links too; without
        // NoDotAndDotDot the recursion would go through ".." and leave the tree.
        for (const QString& name :
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            chownTree(path + '/' + name, user);
    }
}

// A copy into a name that is taken when the copy is complete fails, and removes all it made,
// its read-only folders included; as a user without root's rights.
const testsupport::UnprivilegedProbe copyIntoTakenName(
    QStringLiteral("copy-into-taken-name"), [](const QStringList& arguments) {
        FileTransfer transfer;
        const FileTransfer::Result result = transfer.copyItem(bytesOf(arguments[0]), bytesOf(arguments[1]));
        // The exit status tells the failures apart: a copy that wrongly succeeds gives 10, one
        // that ends with EACCES (13) gives 23.
        if (result.error != EEXIST)
            return 10 + result.error;
        if (!result.leftovers.isEmpty())
            return 2;
        // The folder is searched as well as the reported leftovers, so a temporary copy that
        // stayed without being reported gives 3.
        return temporaryCopiesIn(QFileInfo(arguments[1]).path()).isEmpty() ? 0 : 3;
    });

// Copies (or moves) its item into a folder and stops dead before the second file's data, after
// writing the file `ready`, until it is killed.
class StallingTransfer : public FileTransfer {
public:
    QByteArray ready;
    int files = 0;

protected:
    int beforeCopyingFileData(const QByteArray&) override
    {
        // The first call returns 0, so the first file is copied; the second call never returns.
        // The marker is made before the wait, so once it exists the first file's turn is over.
        if (++files == 2) {
            QFile marker(QFile::decodeName(ready));
            marker.open(QIODevice::WriteOnly);
            marker.close();
            // pause() returns after a handled signal, so it is called again and again.
            for (;;)
                ::pause();
        }
        return 0;
    }
};

const testsupport::UnprivilegedProbe stallingCopy(
    QStringLiteral("stalling-transfer"), [](const QStringList& arguments) {
        // Arguments: "move" or anything else for a copy, source, destination, marker path. An item
        // with fewer than two files would return here without making the marker.
        StallingTransfer transfer;
        transfer.ready = bytesOf(arguments[3]);
        const bool move = arguments[0] == QStringLiteral("move");
        const FileTransfer::Result result = move
            ? transfer.moveItem(bytesOf(arguments[1]), bytesOf(arguments[2]))
            : transfer.copyItem(bytesOf(arguments[1]), bytesOf(arguments[2]));
        return result.ok() ? 0 : 1;
    });

class TransferFaultsTest : public ::testing::Test {
protected:
    testsupport::TempTree tree;
};

// The item's folders are 0555, and a plain user cannot delete entries from such a folder. Cleaning
// up the failed copy therefore has to make its folders writable first, which root would not
// notice.
TEST_F(TransferFaultsTest, AFailedCopyRemovesItsReadOnlyFoldersAsAUser)
{
    if (!testsupport::isRoot())
        GTEST_SKIP() << "needs root to hand the fixture to another user";
    ::chmod(bytesOf(tree.root()).constData(), 0755);
    const QString source = tree.mkdir(QStringLiteral("s_rodir/rodir"));
    writeFile(source + "/f", 10);
    const QString destination = tree.mkdir(QStringLiteral("dest"));
    // This 3-byte file holds the name the copy needs; its size shows at the end that it was
    // neither replaced nor written to.
    writeFile(destination + "/s_rodir", 3);
    chownTree(tree.path(QStringLiteral("s_rodir")), 65534);
    chownTree(destination, 65534);
    ::chmod(bytesOf(source).constData(), 0555);
    ::chmod(bytesOf(tree.path(QStringLiteral("s_rodir"))).constData(), 0555);

    const int status
        = copyIntoTakenName.run({ tree.path(QStringLiteral("s_rodir")), destination + "/s_rodir" });
    // This status means the child could not change its user, so it says nothing about the copy.
    if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
        GTEST_SKIP() << "cannot run as another user here";
    EXPECT_EQ(status, 0) << "10+errno: another error; 2: leftovers reported; 3: the temporary copy stayed";
    EXPECT_EQ(testsupport::sortedEntries(destination), QStringList { QStringLiteral("s_rodir") });
    EXPECT_EQ(QFileInfo(destination + "/s_rodir").size(), 3) << "what held the name is untouched";
}

// What a failed copy could not remove is named, never left behind silently.
TEST_F(TransferFaultsTest, AFailedCopyNamesWhatItCouldNotRemove)
{
    // Lets the first file be copied, makes that copy immutable and then fails the second file, so
    // the cleanup meets a file that cannot be deleted even by root.
    class LockingTransfer : public FileTransfer {
    public:
        QString destinationFolder;
        QString firstFile;
        QString locked;

    protected:
        int beforeCopyingFileData(const QByteArray& source) override
        {
            if (firstFile.isEmpty()) {
                // Either x or y may come first, so the name is taken from the call and not fixed.
                firstFile = QFileInfo(QFile::decodeName(source)).fileName();
                return 0;
            }
            const QStringList temporary = temporaryCopiesIn(destinationFolder);
            // Without exactly one temporary copy, locked stays empty and the test takes its skip
            // path.
            if (temporary.size() == 1) {
                locked = destinationFolder + '/' + temporary.front() + '/' + firstFile;
                testsupport::chattr(QStringLiteral("+i"), locked);
            }
            return EIO;
        }
    };
    const QString item = tree.mkdir(QStringLiteral("pair"));
    writeFile(item + "/x", 5);
    writeFile(item + "/y", 5);
    LockingTransfer transfer;
    transfer.destinationFolder = tree.mkdir(QStringLiteral("dest"));
    const FileTransfer::Result result
        = transfer.copyItem(bytesOf(item), bytesOf(transfer.destinationFolder + "/pair"));
    EXPECT_EQ(result.error, EIO);
    // If the locked file is still there after the failure, the immutable flag really held against
    // the cleanup.
    const bool lockedHere
        = !transfer.locked.isEmpty() && ::access(bytesOf(transfer.locked).constData(), F_OK) == 0;
    // The flag has to come off before the checks, or the file could not be deleted with the rest
    // of the tree.
    if (lockedHere)
        testsupport::chattr(QStringLiteral("-i"), transfer.locked);
    // Where the flag did not hold, the cleanup must have removed everything. A file that stayed
    // without being named also lands here and fails the expectation, because its temporary folder
    // still exists.
    if (!lockedHere || result.leftovers.isEmpty()) {
        EXPECT_TRUE(temporaryCopiesIn(transfer.destinationFolder).isEmpty());
        GTEST_SKIP() << "this file system keeps no immutable flag";
    }
    EXPECT_TRUE(result.leftovers.contains(bytesOf(transfer.locked)))
        << result.leftovers.join(' ').toStdString();
    EXPECT_FALSE(testsupport::pathExists(transfer.destinationFolder + "/pair"))
        << "nothing under the real name";
}

// A run killed in the middle of a copy leaves nothing under the item's name, its source as it
// was, and a temporary copy that the next start removes.
TEST_F(TransferFaultsTest, ARunKilledMidCopyLeavesNoHalfCopyAndTheNextStartCleansUp)
{
    // The move needs a second device: within one, a rename moves the item without copying data,
    // and the stalling hook would not be reached.
    testsupport::PrivateTmpfs volume;
    const bool otherDisk = volume.isValid();
    for (const QString& mode : { QStringLiteral("copy"), QStringLiteral("move") }) {
        SCOPED_TRACE(mode.toStdString());
        if (mode == QStringLiteral("move") && !otherDisk) {
            std::cout << "no second device for the move: " << volume.failure().toStdString() << std::endl;
            continue;
        }
        const QString item = tree.mkdir(mode + "/album");
        writeFile(item + "/f1.dat", 4 << 20);
        writeFile(item + "/f2.dat", 4 << 20);
        const QString destination = mode == QStringLiteral("move") ? QFile::decodeName(volume.path())
                                                                   : tree.mkdir(QStringLiteral("dest"));
        const QString ready = tree.path(mode + "-ready");
        const pid_t child = stallingCopy.startKeepingIds({ mode, item, destination + "/album", ready });
        ASSERT_GT(child, 0);
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms for up to 30 seconds, so a child that never gets there fails the test
        // and does not hang it.
        while (!QFileInfo::exists(ready) && waited.elapsed() < 30000)
            QThread::msleep(20);
        // The result is noted before the kill but asserted after it, so a failed assertion leaves
        // no paused child behind. Until waitpid() has collected the child, its pid still exists as
        // a zombie.
        const bool reached = QFileInfo::exists(ready);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(reached) << "the child never reached the second file";

        EXPECT_FALSE(testsupport::pathExists(destination + "/album")) << "no half copy under the real name";
        const QStringList temporary = temporaryCopiesIn(destination);
        // Has to be an assertion, since front() below needs an entry.
        ASSERT_EQ(temporary.size(), 1);
        // The sizes are added because either file may come first: 4194304 for the finished one
        // plus 0 for the other, which counts as 0 whether empty or absent.
        EXPECT_EQ(QFileInfo(destination + '/' + temporary.front() + "/f1.dat").size()
                + QFileInfo(destination + '/' + temporary.front() + "/f2.dat").size(),
            4 << 20)
            << "one file copied, the other begun";
        EXPECT_EQ(QFileInfo(item + "/f1.dat").size(), 4 << 20) << "the source is whole";
        EXPECT_EQ(QFileInfo(item + "/f2.dat").size(), 4 << 20);
        // Only the child's records: tests running beside this one keep theirs in the same folder.
        const auto childRecords = [child] {
            // Record names start with the pid and a dash; the dash keeps 123 from matching the
            // records of 1234.
            return testsupport::sortedEntries(QFile::decodeName(PartialCopyJournal::folder()))
                .filter(QRegularExpression(QStringLiteral("^%1-").arg(child)));
        };
        EXPECT_FALSE(childRecords().isEmpty());

        // The return value counts the removed copies. The record goes together with the copy, and
        // the source stays whole.
        EXPECT_EQ(PartialCopyJournal::removeLeftovers(), 1);
        EXPECT_TRUE(temporaryCopiesIn(destination).isEmpty());
        EXPECT_TRUE(childRecords().isEmpty());
        EXPECT_EQ(QFileInfo(item + "/f2.dat").size(), 4 << 20);
    }
}

// A copy under way in a running program is not taken for a leftover.
TEST_F(TransferFaultsTest, TheCleanupLeavesTheCopiesOfARunningProgram)
{
    const QString destination = tree.mkdir(QStringLiteral("dest"));
    const QByteArray temporary = PartialCopyJournal::temporaryName();
    ASSERT_TRUE(PartialCopyJournal::isTemporaryName(temporary));
    QDir().mkpath(destination + '/' + QFile::decodeName(temporary));
    // begin() returns the path of the record it wrote, or nothing on failure. The record belongs
    // to this process, which is still running, so the cleanup must count 0.
    const QByteArray record = PartialCopyJournal::begin(bytesOf(destination), temporary);
    ASSERT_FALSE(record.isEmpty());
    EXPECT_EQ(PartialCopyJournal::removeLeftovers(), 0);
    EXPECT_TRUE(QFileInfo::exists(destination + '/' + QFile::decodeName(temporary)));
    // end() deletes only the record; the finished work itself is the caller's.
    PartialCopyJournal::end(record);
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(record)));
}

// Paths longer than PATH_MAX: copied from and into, and moved.
TEST_F(TransferFaultsTest, PathsLongerThanPathMaxAreCopiedAndMoved)
{
    const QByteArray deep = tree.deepFolder(20);
    QByteArray name;
    // The path is too long for a single open(), so the parent folder is opened and name receives
    // the last component, which openat() then resolves relative to that folder.
    const platform::FolderHandle folder = platform::FolderHandle::openHolder(deep + "/long.txt", name);
    ASSERT_TRUE(folder.isValid());
    const int file = ::openat(folder.fd(), name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "far down", 8), 8);
    ::close(file);
    // PATH_MAX is 4096 on Linux, so this makes sure the fixture really exceeds it.
    ASSERT_GT(deep.size(), 5000);

    FileTransfer transfer;
    const QString destination = tree.mkdir(QStringLiteral("dest"));
    FileTransfer::Result result = transfer.copyItem(deep + "/long.txt", bytesOf(destination + "/long.txt"));
    ASSERT_TRUE(result.ok()) << std::strerror(result.error);
    EXPECT_EQ(QFileInfo(destination + "/long.txt").size(), 8);

    result = transfer.copyItem(bytesOf(destination + "/long.txt"), deep + "/back.txt");
    ASSERT_TRUE(result.ok()) << std::strerror(result.error);
    // A plain existence check by path would fail on the length alone, so FileTransfer's own check
    // is used on the deep side.
    EXPECT_FALSE(FileTransfer::nothingAt(deep + "/back.txt"));

    result = transfer.moveItem(deep + "/back.txt", bytesOf(destination + "/back.txt"));
    ASSERT_TRUE(result.ok()) << std::strerror(result.error);
    EXPECT_TRUE(FileTransfer::nothingAt(deep + "/back.txt"));
    EXPECT_EQ(QFileInfo(destination + "/back.txt").size(), 8);
    // The first path is tested against the folder in the second; the deep folder lies below the
    // root, while the destination lies beside it.
    EXPECT_FALSE(FileTransfer::isInside(bytesOf(destination + "/x"), deep));
    EXPECT_TRUE(FileTransfer::isInside(deep + "/x", bytesOf(tree.root())));
}

} // namespace
