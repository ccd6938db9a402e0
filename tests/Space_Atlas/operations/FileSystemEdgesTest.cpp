/*
 * Runs the collection's copy, move and remove commands on real files and checks both the disk and
 * the error text left on the item. Each test makes files with matching tree items, adds an item to
 * the collection, queues a destination folder if the command asks for one, and calls the command.
 * driveToFinish() then moves the manual clock until the operation listener has last heard `none`;
 * only after that are the results read. Tests that need a second device, user attributes or the
 * immutable flag skip where these cannot be had.
 */
#include "CommandFixture.h"
#include "TestAcl.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "platform/LocalPath.h"
#include "support/PrivateTmpfs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Copy, move and remove at the edges of the file system, with real files.
class FileSystemEdgesTest : public ::testing::Test, public CommandFixture {
protected:
    // The result text of the command's only item, once it has run.
    QString failureOfOnlyItem()
    {
        // The two texts in brackets stand in for a missing error, so a test that expects a certain
        // message fails with a readable reason instead of reading an empty optional.
        const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
        if (!manager || manager->items().size() != 1)
            return QStringLiteral("(no single item)");
        const std::optional<OperationError> error = manager->items().front()->state().error();
        return error ? error->localizedDescription() : QStringLiteral("(not failed)");
    }

    // Gives nullopt for a missing attribute and also for a value over 256 bytes, which does not
    // fit the buffer. The value has no closing zero, hence the explicit size.
    static std::optional<QByteArray> attribute(const QByteArray& path, const char* name)
    {
        char value[256];
        const ssize_t size = ::lgetxattr(path.constData(), name, value, sizeof value);
        if (size < 0)
            return std::nullopt;
        return QByteArray(value, size);
    }
};

// A folder holding a mount point is refused by every command before anything is touched: the
// scan never entered the mounted volume, and the copier would have emptied it after a move.
TEST_F(FileSystemEdgesTest, AFolderHoldingAMountPointIsRefusedByEveryCommand)
{
    // Only `holder` gets a tree item; its contents exist on disk alone, so the command has to find
    // the mount point there.
    const ItemRef holder = realFolder("holder");
    files.file("holder/own.txt", 4);
    files.mkdir("holder/disk");
    const QByteArray mountPoint = QFile::encodeName(files.path("holder/disk"));
    testsupport::PrivateTmpfs volume(mountPoint);
    if (!volume.isValid())
        GTEST_SKIP() << "cannot mount a volume here: " << volume.failure().toStdString();
    QFile onVolume(QFile::decodeName(mountPoint + "/kept.txt"));
    ASSERT_TRUE(onVolume.open(QIODevice::WriteOnly));
    onVolume.write("data on another volume");
    onVolume.close();
    const QString dest = files.mkdir("dest");

    for (const CollectionAction action : { CollectionAction::copy, CollectionAction::move, CollectionAction::remove }) {
        SCOPED_TRACE(int(action));
        ASSERT_TRUE(collection->model().addItemsToCollection({ holder }));
        // finished() looks at the last state recorded, so the `none` of the previous round would
        // end driveToFinish() before this command has run.
        operationState->states.clear();
        if (action == CollectionAction::remove) {
            collection->commands().doDeleteItemsToTrash({ holder });
        } else {
            // The chooser uses up one answer each time it is asked and cancels when it has none,
            // so every copy or move needs its own.
            chooser->answers.push_back(dest);
            if (action == CollectionAction::copy)
                collection->commands().doCopyFilesToFolderForItems({ holder });
            else
                collection->commands().doMoveFilesFromArray({ holder });
        }
        ASSERT_TRUE(driveToFinish());
        const QString failure = failureOfOnlyItem();
        EXPECT_TRUE(failure.contains(QFile::decodeName(mountPoint))) << failure.toStdString();
        EXPECT_TRUE(failure.contains(QStringLiteral("another volume is mounted"))) << failure.toStdString();
        EXPECT_TRUE(QFileInfo::exists(files.path("holder/own.txt")));
        // 22 bytes is the length of the text written above, so the file on the mounted volume is
        // still whole.
        EXPECT_EQ(QFileInfo(QFile::decodeName(mountPoint + "/kept.txt")).size(), 22);
        EXPECT_TRUE(testsupport::sortedEntries(dest).isEmpty()) << "nothing was made at the destination";
        // The failure opened the result sheet; closing it ends the command.
        ASSERT_FALSE(sheets.empty());
        sheets.back()->dismiss();
        // Taken out so that the next round can add it afresh.
        collection->model().removeFromCollectionItems({ holder });
    }
}

// A cross-device move whose source cannot be removed entirely says what is true: the copy is
// complete, and which source entries are still there.
TEST_F(FileSystemEdgesTest, AMoveThatCannotEmptyItsSourceSaysWhatRemains)
{
    testsupport::PrivateTmpfs volume;
    if (!volume.isValid())
        GTEST_SKIP() << "no second device: " << volume.failure().toStdString();
    const ItemRef album = realFolder("album");
    files.file("album/free.txt", 3);
    const QString locked = files.file("album/locked.txt", 5);
    // An immutable file can be read but not deleted, even by root, so the copying half of the move
    // succeeds and the removing half fails.
    if (!testsupport::chattr(QStringLiteral("+i"), locked))
        GTEST_SKIP() << "this file system keeps no immutable flag";
    ASSERT_TRUE(collection->model().addItemsToCollection({ album }));
    chooser->answers.push_back(QFile::decodeName(volume.path()));
    collection->commands().doMoveFilesFromArray({ album });
    ASSERT_TRUE(driveToFinish());
    // Cleared before the checks, because a failed one could end the test, and the temporary folder
    // cannot be deleted while the flag is set.
    testsupport::chattr(QStringLiteral("-i"), locked);

    const QString failure = failureOfOnlyItem();
    EXPECT_TRUE(failure.contains(QStringLiteral("copied completely"))) << failure.toStdString();
    // The folder is named along with the file, since it cannot be removed while `locked.txt` is in
    // it.
    EXPECT_TRUE(failure.contains(QStringLiteral("\u201Calbum\u201D, \u201Calbum/locked.txt\u201D")))
        << failure.toStdString();
    EXPECT_FALSE(failure.contains(QStringLiteral("free.txt"))) << "that one went";
    EXPECT_FALSE(failure.contains(QStringLiteral("Both remain")));
    // The sizes of 3 and 5 bytes show that both files arrived, including the one whose source
    // stayed.
    EXPECT_EQ(QFileInfo(QFile::decodeName(volume.path() + "/album/free.txt")).size(), 3);
    EXPECT_EQ(QFileInfo(QFile::decodeName(volume.path() + "/album/locked.txt")).size(), 5);
    EXPECT_FALSE(QFileInfo::exists(files.path("album/free.txt")));
}

// Extended attributes, ACLs and hard links survive a copy to another device, as with `cp -a`.
TEST_F(FileSystemEdgesTest, ACopyToAnotherDeviceKeepsAttributesAclsAndLinks)
{
    testsupport::PrivateTmpfs volume;
    if (!volume.isValid())
        GTEST_SKIP() << "no second device: " << volume.failure().toStdString();
    const ItemRef folder = realFolder("tagged");
    const QByteArray source = QFile::encodeName(files.file("tagged/photo.jpg", 10));
    files.hardlink("tagged/same photo.jpg", "tagged/photo.jpg");
    const QByteArray sourceFolder = QFile::encodeName(files.path("tagged"));
    if (::lsetxattr(source.constData(), "user.xdg.tags", "red", 3, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    ASSERT_EQ(::lsetxattr(sourceFolder.constData(), "user.xdg.comment", "trip", 4, 0), 0);
    const QByteArray acl = aclGivingUser4242();
    // ACLs are optional here: where they cannot be set, the test still checks attributes and
    // links.
    const bool withAcl
        = ::lsetxattr(source.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) == 0;

    ASSERT_TRUE(collection->model().addItemsToCollection({ folder }));
    chooser->answers.push_back(QFile::decodeName(volume.path()));
    collection->commands().doCopyFilesToFolderForItems({ folder });
    ASSERT_TRUE(driveToFinish());

    const QByteArray copy = volume.path() + "/tagged/photo.jpg";
    EXPECT_EQ(attribute(copy, "user.xdg.tags"), QByteArray("red"));
    EXPECT_EQ(attribute(volume.path() + "/tagged", "user.xdg.comment"), QByteArray("trip"));
    if (withAcl) {
        EXPECT_EQ(attribute(copy, "system.posix_acl_access"), attribute(source, "system.posix_acl_access"));
    }
    struct stat first { }, second { };
    ASSERT_EQ(::lstat(copy.constData(), &first), 0);
    ASSERT_EQ(::lstat((volume.path() + "/tagged/same photo.jpg").constData(), &second), 0);
    // Both names are on one volume, where equal inode numbers mean one file. The link count of 2
    // also shows that no further name for it was left behind.
    EXPECT_EQ(first.st_ino, second.st_ino) << "the two names are still one file";
    EXPECT_EQ(first.st_nlink, 2u);
}

// A name of 255 bytes that is taken at the destination gets a shorter base, not ENAMETOOLONG.
TEST_F(FileSystemEdgesTest, ALongNameThatIsTakenGetsAShorterBase)
{
    // 251 letters and the four bytes of ".txt" make 255, the longest name allowed; each letter is
    // one byte.
    const QString longest = QString(NAME_MAX - 4, u'l') + QStringLiteral(".txt");
    const QString dest = files.mkdir("dest");
    files.file("dest/" + longest, 1);
    const ItemRef item = realFile(longest, 6);
    ASSERT_TRUE(collection->model().addItemsToCollection({ item }));
    chooser->answers.push_back(dest);
    collection->commands().doCopyFilesToFolderForItems({ item });
    ASSERT_TRUE(driveToFinish());
    const QStringList names = testsupport::sortedEntries(dest);
    // The file that was there and the new copy; if the copy failed, the message gives the item's
    // error.
    ASSERT_EQ(names.size(), 2) << failureOfOnlyItem().toStdString();
    for (const QString& made : names) {
        EXPECT_LE(QFile::encodeName(made).size(), NAME_MAX);
        EXPECT_TRUE(made.endsWith(QStringLiteral(".txt")));
    }
    // The suffix " 2.txt" takes 6 bytes, so the base shrinks from 251 letters to 249 and the whole
    // name is 255 bytes again.
    EXPECT_TRUE(names.contains(QString(NAME_MAX - 6, u'l') + QStringLiteral(" 2.txt")));
}
