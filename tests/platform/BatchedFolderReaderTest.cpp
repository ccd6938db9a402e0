/*
 * Checks that a reader working on several folders at once reports the same entries as
 * DirectoryReader does folder by folder. readBatched feeds folders in under reusable numbers and
 * sorts the mixed events back into one map per path, readOneByOne supplies the reference, and
 * expectSameEntries compares the two. Descriptors must stay open until their folder has ended or
 * the reader has abandoned it. The fixture skips the tests where no ring can be created.
 */
#include "EveryKindOfEntry.h"
#include "platform/BatchedFolderReader.h"
#include "platform/DirectoryReader.h"
#include "platform/StatxRing.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using platform::BatchedFolderReader;
using platform::DirectoryEntry;
using platform::DirectoryReader;

namespace {

using Entries = std::map<std::string, DirectoryEntry>;

// The map key already holds a copy of the name, so the stored entry carries none that could refer
// to a reader's memory after that reader is gone.
DirectoryEntry kept(DirectoryEntry entry)
{
    entry.name = {};
    return entry;
}

// Takes the same folderAttributes flag as the batched reader, since the flag decides whether
// subfolders come with attributes. Keying by name makes the listing order irrelevant.
Entries readOneByOne(const std::string& path, bool folderAttributes)
{
    int error = 0;
    const int fd = DirectoryReader::openFolder(path.c_str(), error);
    Entries entries;
    DirectoryReader reader(fd, folderAttributes);
    DirectoryEntry entry;
    while (reader.next(entry))
        entries[std::string(entry.name)] = kept(entry);
    DirectoryReader::closeFolder(fd);
    return entries;
}

// Equal sizes plus each expected name being present prove that both sides hold the same names. The
// presence check also has to precede at(), which throws on a missing key.
void expectSameEntries(const Entries& batched, const Entries& oneByOne)
{
    ASSERT_EQ(batched.size(), oneByOne.size());
    for (const auto& [name, expected] : oneByOne) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(batched.count(name));
        const DirectoryEntry& entry = batched.at(name);
        EXPECT_EQ(entry.type, expected.type);
        EXPECT_EQ(entry.attributesRead, expected.attributesRead);
        EXPECT_EQ(entry.statError, expected.statError);
        EXPECT_EQ(entry.allocatedSize, expected.allocatedSize);
        EXPECT_EQ(entry.logicalSize, expected.logicalSize);
        EXPECT_EQ(entry.device, expected.device);
        EXPECT_EQ(entry.inode, expected.inode);
        EXPECT_EQ(entry.linkCount, expected.linkCount);
        EXPECT_EQ(entry.mode, expected.mode);
        EXPECT_EQ(entry.modificationTime, expected.modificationTime);
        EXPECT_EQ(entry.isMountRoot, expected.isMountRoot);
    }
}

// Both vectors are indexed like the paths given to readBatched. A correct run leaves 1 in each
// place of ends and entryAfterEnd false.
struct Batch {
    std::vector<Entries> entries;
    std::vector<int> ends; // per folder
    bool entryAfterEnd = false;
};

// Reads the folders at once, each as its own number, adding the next one whenever there is room.
Batch readBatched(BatchedFolderReader& reader, const std::vector<std::string>& paths)
{
    Batch batch;
    batch.entries.resize(paths.size());
    batch.ends.resize(paths.size());
    std::vector<int> fds;
    // Maps a folder's number to its index in paths. The two differ once numbers are reused: when
    // the folder under number 2 ends, a later path may take number 2, and its entries must land in
    // its own map.
    std::vector<std::size_t> pathOfNumber(BatchedFolderReader::folderCount);
    std::vector<bool> numberInUse(BatchedFolderReader::folderCount);
    std::size_t added = 0;
    for (;;) {
        while (added < paths.size() && reader.hasRoom()) {
            int error = 0;
            const int fd = DirectoryReader::openFolder(paths[added].c_str(), error);
            fds.push_back(fd);
            std::uint64_t device = 0;
            struct stat own { };
            ::fstat(fd, &own);
            device = own.st_dev;
            // Takes the lowest free number. The search has no bound of its own and relies on
            // hasRoom() being false once folderCount folders are being read.
            int number = 0;
            while (numberInUse[std::size_t(number)])
                ++number;
            numberInUse[std::size_t(number)] = true;
            pathOfNumber[std::size_t(number)] = added++;
            reader.add(number, fd, device);
        }
        // The loop above has just added what it could, so an empty reader here means that no path
        // is left.
        if (reader.empty())
            break;
        DirectoryEntry entry;
        int number = -1;
        int error = 0;
        const auto event = reader.next(entry, number, error, true);
        if (event == BatchedFolderReader::Event::none)
            break;
        const std::size_t path = pathOfNumber[std::size_t(number)];
        if (event == BatchedFolderReader::Event::end) {
            // Only the end event frees the number, so two folders being read do not share one.
            ++batch.ends[path];
            numberInUse[std::size_t(number)] = false;
            EXPECT_EQ(error, 0);
        } else {
            // An end count above 0 means this folder was already reported complete, so an entry
            // arriving now is out of order.
            batch.entryAfterEnd = batch.entryAfterEnd || batch.ends[path] > 0;
            batch.entries[path][std::string(entry.name)] = kept(entry);
        }
    }
    // Closing waits until the reading is over, so no descriptor value is reused for a later folder
    // while the reader is at work.
    for (const int fd : fds)
        DirectoryReader::closeFolder(fd);
    return batch;
}

class BatchedFolderReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ring = platform::StatxRing::create();
        if (!m_ring)
            GTEST_SKIP() << "io_uring is unavailable or turned off here";
    }
    // The comparison test needs it only as proof that rings work here and creates a new one for
    // each case; the abandon test moves it into its reader.
    std::unique_ptr<platform::StatxRing> m_ring;
};

TEST_F(BatchedFolderReaderTest, ManyFoldersAtOnceGiveWhatTheOneByOneReaderGives)
{
    testsupport::TempTree tree;
    ASSERT_NO_FATAL_FAILURE(makeEveryKindOfEntry(tree));
    tree.hardlink("hard", "data");
    // More names than the ring has room for, over several listing buffers.
    const std::string wide = QFile::encodeName(tree.mkdir("wide")).toStdString();
    for (int i = 0; i < 3000; ++i) {
        const std::string name = wide + "/entry-with-a-longer-name-" + std::to_string(i);
        ::close(::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    }
    std::vector<std::string> paths { tree.rootPath(), wide };
    for (int i = 0; i < 12; ++i) { // more folders than are read at once
        // These folders all hold the same two names, but "one" grows from 1000 to 12,000 bytes, so
        // an entry filed under the wrong folder shows up by its size.
        tree.file(QString("many/f%1/one").arg(i), 1000 * (i + 1));
        tree.mkdir(QString("many/f%1/sub").arg(i));
        paths.push_back(QFile::encodeName(tree.path(QString("many/f%1").arg(i))).toStdString());
    }
    paths.push_back(QFile::encodeName(tree.mkdir("nothing-inside")).toStdString());

    // Every call counted as a wait for the disk sends the calls to the ring (one in a few
    // folders is still made at once); none counted so makes every call at once.
    struct Case {
        // False leaves subfolders with attributesRead unset, true has them stat'ed as well.
        bool folderAttributes;
        std::uint64_t diskWait;
        const char* name;
    };
    for (const Case& c : { Case { false, 0, "folders as listed, through the ring" },
             Case { true, 0, "folders stat'ed, through the ring" },
             Case { false, UINT64_MAX, "folders as listed, called at once" },
             Case { true, UINT64_MAX, "folders stat'ed, called at once" },
             Case { false, BatchedFolderReader::diskWaitNs, "as a walk chooses" } }) {
        SCOPED_TRACE(c.name);
        const bool folderAttributes = c.folderAttributes;
        // The reader takes over its ring, so each case needs another one.
        BatchedFolderReader reader(platform::StatxRing::create(), folderAttributes, c.diskWait);
        const Batch batch = readBatched(reader, paths);
        EXPECT_FALSE(batch.entryAfterEnd);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(paths[i]);
            EXPECT_EQ(batch.ends[i], 1);
            expectSameEntries(batch.entries[i], readOneByOne(paths[i], folderAttributes));
        }
        // Index 0 is the root and index 1 the wide folder. These fixed expectations also catch a
        // mistake that both readers make alike, which the comparison would miss.
        EXPECT_EQ(batch.entries[1].size(), 3000u);
        EXPECT_EQ(batch.entries[0].at("wide").attributesRead, folderAttributes);
        EXPECT_EQ(batch.entries[0].at("hard").inode, batch.entries[0].at("data").inode);
    }
}

// A walk that stops gives up the folders being read: once abandoned, nothing is in flight on
// their descriptors, they may close, and the reader takes new folders.
TEST_F(BatchedFolderReaderTest, AbandonedFoldersCanCloseAndTheReaderGoesOn)
{
    testsupport::TempTree tree;
    // With 600 entries, the single next() below leaves most of the folder still to be delivered
    // when it is abandoned.
    for (int i = 0; i < 600; ++i)
        tree.file(QString("a/%1").arg(i), 10);
    tree.file("b/only", 5000);
    BatchedFolderReader reader(std::move(m_ring), false);
    int error = 0;
    const int fd = DirectoryReader::openFolder(tree.path("a").toStdString().c_str(), error);
    // Numbers need not start at 0 or be contiguous; the caller picks them and gets them back from
    // next().
    reader.add(3, fd, 0);
    DirectoryEntry entry;
    int number = -1;
    ASSERT_EQ(reader.next(entry, number, error, true), BatchedFolderReader::Event::entry);
    EXPECT_EQ(number, 3);
    // Has to come before closeFolder: a call still in flight could otherwise meet a closed
    // descriptor, or one reused for another file.
    reader.abandon();
    DirectoryReader::closeFolder(fd);
    EXPECT_TRUE(reader.empty());

    const Batch batch = readBatched(reader, { tree.path("b").toStdString() });
    // A late result for abandoned number 3 would be filed under path 0, because pathOfNumber
    // starts out as zeros, and would make this more than 1.
    ASSERT_EQ(batch.entries[0].size(), 1u);
    EXPECT_GE(batch.entries[0].at("only").allocatedSize, 5000u);
    EXPECT_EQ(batch.ends[0], 1);
}

} // namespace
