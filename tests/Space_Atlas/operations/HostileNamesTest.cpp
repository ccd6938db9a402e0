/*
 * Runs collecting, trashing, moving, copying and escalation on files whose names are not valid
 * UTF-8, next to a sibling that is displayed with the same text. Each test makes real files from
 * raw bytes, pairs them with tree items, drives a command and then inspects the disk through
 * helpers that take bytes. A step that went through decoded text would hit the sibling or nothing
 * at all. The two files get different sizes, so a size tells which one is at a path.
 */
#include "CommandFixture.h"

#include "Space_Atlas/operations/FinderRemoverToTrash.h"
#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/RemovalFileFacts.h"
#include "Space_Atlas/operations/UnifiedFileRemover.h"
#include "Space_Atlas/scan/CollectionMarks.h"
#include "Space_Atlas/tasks/BashTaskElevator.h"
#include "Space_Atlas/tasks/BashTasksManager.h"
#include "Space_Atlas/tasks/RootHelperProtocol.h"
#include "Space_Atlas/tasks/RootHelperScript.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"
#include "platform/Trash.h"
#include "support/PrivateTmpfs.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name that is not UTF-8, and the sibling whose bytes are what that name reads as (the
// UTF-8 of U+FFFD): shown alike, two files on disk.
const QByteArray invalidName = "report\xFF.txt";
const QByteArray lookAlikeName = "report\xEF\xBF\xBD.txt";
// A name written in Latin-1.
const QByteArray latin1Name = "m\xE9moire.txt";
// A hex escape in C++ takes in all hex digits that follow it, so the character after \xFE must not
// be one; the space here ends the escape.
const QByteArray twoInvalidBytesName = "bad\xFF\xFE name.txt";

// Uses lstat, so a link is measured itself and not its target. The result -1 means that nothing
// could be read at the path, which keeps it apart from an empty file with 0.
qint64 sizeAt(const QByteArray& path)
{
    struct stat info { };
    return ::lstat(path.constData(), &info) == 0 ? qint64(info.st_size) : -1;
}

bool writeFileAt(const QByteArray& path, qint64 bytes)
{
    // O_EXCL makes this fail when the name is taken, so a leftover file is noticed instead of
    // reused. That is why the trash test unlinks the look-alike at the start of each round.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray data(bytes, 'x');
    const bool written = ::write(fd, data.constData(), size_t(data.size())) == data.size();
    // The close stands on the left of the &&, so the descriptor is closed even after a short
    // write, which counts as a failure.
    return ::close(fd) == 0 && written;
}

QByteArray readAt(const QByteArray& path)
{
    QByteArray data;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return data;
    char buffer[4096];
    // Ends at the end of the file and also on a read error, in which case the bytes read so far
    // are returned.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        data.append(buffer, got);
    ::close(fd);
    return data;
}

// Lists through readdir because it hands out the names as raw bytes. Its order is arbitrary, so
// the names are sorted to make them comparable. A folder that cannot be opened gives an empty
// list.
QByteArrayList namesIn(const QByteArray& folder)
{
    QByteArrayList names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}


} // namespace

class HostileNamesTest : public ::testing::Test, public CommandFixture {
protected:
    // QTemporaryDir cannot remove names that are not text; the test does, before it goes.
    void TearDown() override
    {
        finishWork();
        for (const QByteArray& name : namesIn(folder()))
            ::system(("rm -rf -- '" + LocalPath::joined(folder(), name) + "'").constData());
    }

    QByteArray folder() const { return QFile::encodeName(files.root()); }

    // A real file under a raw name and its tree item, named with the same bytes as a walk would.
    ItemRef rawFile(const QByteArray& name, qint64 bytes)
    {
        // EXPECT and not ASSERT, because the fatal form returns without a value and so does not
        // compile in a function that returns an item.
        EXPECT_TRUE(writeFileAt(LocalPath::joined(folder(), name), bytes));
        // The item gets the same name and size as the file on disk and hangs under realRoot, so
        // its full path leads to the file just written.
        return FileSystemItem::initWithPathSize(name, realRoot, bytes, 0, false, false)->ref();
    }
};

TEST_F(HostileNamesTest, ItemsThatReadAlikeAreTwoItems)
{
    const ItemRef chosen = rawFile(invalidName, 3000);
    const ItemRef lookAlike = rawFile(lookAlikeName, 1000);
    ASSERT_EQ(chosen->displayPath(), lookAlike->displayPath()) << "the fixture's names must read alike";
    EXPECT_EQ(chosen->fullPath(), LocalPath::joined(folder(), invalidName));

    // The lookup has to go by bytes: the two paths display as the same text but must lead to two
    // different items.
    EXPECT_EQ(realRoot->getItemByFilePath(chosen->fullPath()), chosen.get());
    EXPECT_EQ(realRoot->getItemByFilePath(lookAlike->fullPath()), lookAlike.get());

    ASSERT_TRUE(collection->model().addItemsToCollection({ chosen }));
    // Just the chosen path is passed, so a mark on the look-alike here would mean that the paths
    // were matched as text.
    CollectionMarks::updateAddedItemsToCollection(*realRoot, { chosen->fullPath() });
    EXPECT_TRUE(chosen->isCollected());
    EXPECT_FALSE(lookAlike->isCollected());
    EXPECT_TRUE(collection->model().addItemsToCollection({ lookAlike }))
        << "not taken for an entry already listed";
    EXPECT_EQ(collection->model().getFileItemByPath(lookAlike->fullPath()), lookAlike);

    // The reverse direction: both are in the collection now, and clearing the mark of one must
    // leave the other's alone.
    CollectionMarks::updateRemovedItemsInCollection(*realRoot, { chosen->fullPath() });
    EXPECT_FALSE(chosen->isCollected());
    EXPECT_TRUE(lookAlike->isCollected());
}

// Collect, remove to the Trash, restore from the .trashinfo: every step on the chosen bytes.
TEST_F(HostileNamesTest, RemovingToTheTrashTakesExactlyTheChosenFileAndItsInfoRestoresIt)
{
    for (const QByteArray& name : { invalidName, latin1Name, twoInvalidBytesName }) {
        // The name is traced in hex, since its raw bytes would not print as readable text.
        SCOPED_TRACE(name.toHex().toStdString());
        ::unlink(LocalPath::joined(folder(), lookAlikeName).constData());
        const ItemRef chosen = rawFile(name, 3000);
        const ItemRef lookAlike = rawFile(lookAlikeName, 1000);
        // Taken before the removal and used for all later checks, so they do not depend on what
        // happens to the item.
        const QByteArray original = chosen->fullPath();
        // Drops the states of the previous round so that they cannot be taken for those of this
        // one.
        operationState->states.clear();
        ASSERT_TRUE(collection->model().addItemsToCollection({ chosen }));

        collection->commands().doDeleteItemsToTrash({ chosen });
        ASSERT_TRUE(driveToFinish());

        EXPECT_EQ(sizeAt(original), -1) << "the chosen file left its folder";
        EXPECT_EQ(sizeAt(lookAlike->fullPath()), 1000) << "its look-alike stayed";
        // This list holds text, and for invalidName it reads the same as the look-alike's path. It
        // shows that one path was reported; the sizes above show which file really went.
        EXPECT_EQ(diagram->removedFromTree.last(), QStringList { QFile::decodeName(original) });

        const QByteArray trash = platform::Trash::homeTrashPath();
        const QByteArray trashed = LocalPath::joined(trash, "files/" + name);
        EXPECT_EQ(sizeAt(trashed), 3000) << "the Trash holds the chosen file under its own bytes";
        // Text would not even open it: the info file's name holds the same bytes.
        const QByteArray info = LocalPath::joined(trash, "info/" + name + ".trashinfo");
        QByteArray recorded;
        // The value of Path= is percent-encoded, so a byte such as \xFF can stand in a text file.
        // mid(5) cuts off the five characters of "Path=" and decoding gives the raw bytes back.
        for (const QByteArray& line : readAt(info).split('\n')) {
            if (line.startsWith("Path="))
                recorded = QByteArray::fromPercentEncoding(line.mid(5));
        }
        // If the info file cannot be read or has no such line, recorded is still empty and this
        // fails.
        EXPECT_EQ(recorded, original);

        // What a file manager does to put it back.
        ASSERT_EQ(::renameat2(AT_FDCWD, trashed.constData(), AT_FDCWD, recorded.constData(), RENAME_NOREPLACE), 0)
            << std::strerror(errno);
        EXPECT_EQ(sizeAt(original), 3000);
        EXPECT_EQ(sizeAt(lookAlike->fullPath()), 1000);
        ::unlink(original.constData());
        ::unlink(info.constData());
    }
}

// A name that is gone counts as removed only when the bytes name nothing: a look-alike in its
// place is no reason to report success.
TEST_F(HostileNamesTest, AGoneItemIsJudgedByItsOwnBytes)
{
    const ItemRef chosen = rawFile(invalidName, 3000);
    rawFile(lookAlikeName, 1000);
    // The file goes away behind the back of the tree, so the item still names it when it is
    // collected and moved.
    ASSERT_EQ(::unlink(chosen->fullPath().constData()), 0);
    ASSERT_TRUE(collection->model().addItemsToCollection({ chosen }));
    // The answer for the folder chooser is queued before the command that will ask for it.
    chooser->answers.push_back(files.mkdir("dest"));
    collection->commands().doMoveFilesFromArray({ chosen });
    ASSERT_TRUE(driveToFinish());
    EXPECT_EQ(sizeAt(LocalPath::joined(folder(), lookAlikeName)), 1000) << "the look-alike was not moved";
    // The target must stay empty, so the look-alike was not copied there either.
    EXPECT_TRUE(namesIn(QFile::encodeName(files.path("dest"))).isEmpty());
}

TEST_F(HostileNamesTest, MoveAndCopyAcrossDevicesTakeExactlyTheChosenFile)
{
    // A rename cannot cross devices, so the move to this volume has to copy the data and then
    // delete the source.
    testsupport::PrivateTmpfs volume;
    if (!volume.isValid())
        GTEST_SKIP() << "no second device: " << volume.failure().toStdString();
    const ItemRef moved = rawFile(invalidName, 3000);
    const ItemRef lookAlike = rawFile(lookAlikeName, 1000);
    const ItemRef copied = rawFile(latin1Name, 2000);
    // A file of the same bytes already there: the copy takes the next name, byte for byte.
    ASSERT_TRUE(writeFileAt(LocalPath::joined(volume.path(), latin1Name), 5));

    ASSERT_TRUE(collection->model().addItemsToCollection({ moved, copied }));
    chooser->answers.push_back(QFile::decodeName(volume.path()));
    collection->commands().doMoveFilesFromArray({ moved });
    ASSERT_TRUE(driveToFinish());
    // One answer is queued per command, so the copy needs its own.
    chooser->answers.push_back(QFile::decodeName(volume.path()));
    operationState->states.clear();
    collection->commands().doCopyFilesToFolderForItems({ copied });
    ASSERT_TRUE(driveToFinish());

    // The list is in byte order: the space in "m\xE9moire 2.txt" (0x20) sorts before the dot in
    // latin1Name (0x2E), and "report" comes last. A change to these names may change the order
    // expected here.
    EXPECT_EQ(namesIn(volume.path()), QByteArrayList({ "m\xE9moire 2.txt", latin1Name, invalidName }));
    EXPECT_EQ(sizeAt(LocalPath::joined(volume.path(), invalidName)), 3000);
    EXPECT_EQ(sizeAt(LocalPath::joined(volume.path(), "m\xE9moire 2.txt")), 2000);
    EXPECT_EQ(sizeAt(LocalPath::joined(volume.path(), latin1Name)), 5) << "nothing was overwritten";
    EXPECT_EQ(sizeAt(moved->fullPath()), -1) << "the moved source is gone";
    EXPECT_EQ(sizeAt(lookAlike->fullPath()), 1000) << "its look-alike stayed";
    EXPECT_EQ(sizeAt(copied->fullPath()), 2000) << "a copy keeps its source";
}

namespace {

// Everything is there and locked, so every failed item is escalated.
struct LockedEverywhereFacts : RemovalFileFacts {
    std::optional<bool> existsAsFolder(const QByteArray&) const override { return false; }
    bool mayDelete(const QByteArray&) const override { return true; }
    std::optional<Volume> volumeOf(const QByteArray&) const override
    {
        return Volume { "/", false, true, QStringLiteral("ext4") };
    }
    bool hasTrash(const QByteArray&, const Volume&) const override { return true; }
    // The lock is the one obstacle: the delete right, the write right, the volume and the trash
    // are all answered favourably.
    std::optional<bool> isImmutable(const QByteArray&) const override { return true; }
    std::optional<bool> isWritable(const QByteArray&) const override { return true; }
};

// Keeps the request of every administrator script and ends it at once.
struct RequestRecordingElevator : BashTaskElevator {
    QList<RootHelperRequest> requests;
    void enqueueInvocation(BashTaskStartInvocation invocation) override
    {
        // The cast is to a reference, so a script of another type throws std::bad_cast instead of
        // passing unnoticed.
        requests.append(dynamic_cast<const RootHelperScript&>(*invocation.script).rootHelperRequest());
        // Success is reported without touching the disk; the test is about what was asked for, not
        // about the removal.
        invocation.finish({ true, false, std::nullopt });
    }
};

} // namespace

TEST_F(HostileNamesTest, TheRootHelperIsAskedForExactlyTheChosenBytes)
{
    const ItemRef chosen = rawFile(invalidName, 3000);
    rawFile(lookAlikeName, 1000);
    auto item = std::make_shared<OperationItem>(chosen, std::weak_ptr<CollectionAccessProtocol>());
    // The item starts out as failed with EPERM, as after an attempt without privileges, which
    // makes it a candidate for the administrator run.
    item->updateState(OperationResult::failed(OperationError(OperationError::posixDomain, EPERM, "locked")));
    auto elevator = std::make_shared<RequestRecordingElevator>();
    auto manager = std::make_shared<BashTasksManager>(Scheduler::mainQueue());
    manager->setElevator(elevator);
    UnifiedFileRemover remover(std::make_shared<LockedEverywhereFacts>(), manager);

    int completions = 0;
    remover.removeItems({ item }, {}, [&] { ++completions; });
    // Waits by running the event loop, since the manager works on the main queue.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions > 0; }, 10000));

    // An ASSERT, because the lines below read element 0.
    ASSERT_EQ(elevator->requests.size(), 1);
    EXPECT_EQ(elevator->requests[0].paths, QByteArrayList { chosen->fullPath() });
    const QByteArray wire = RootHelperProtocol::encodeRequest(1, elevator->requests[0]);
    // The closing zero byte is part of the search, so a longer path that merely begins with the
    // chosen one would not match.
    EXPECT_TRUE(wire.contains(chosen->fullPath() + '\0'));
    EXPECT_FALSE(wire.contains(lookAlikeName));
}
