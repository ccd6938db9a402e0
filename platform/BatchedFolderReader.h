#pragma once

#include "platform/DirectoryEntry.h"
#include "platform/FolderListing.h"
#include "platform/StatxRing.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Reads several open folders at once. Each is listed with getdents64 one buffer at a time,
// and the statx calls of a whole buffer go to one StatxRing, so that many are in flight
// while the caller lists the next folders or takes the answers that came back. Entries come
// in the order they are answered, from any of the folders; a folder ends once its listing
// has ended and every entry of it came out.
// While the inodes are in memory (a scan run again) a call made at once costs less than one
// through the ring, so calls are made at once until two in a row wait for the disk; then they
// go to the ring, and the first call of every few folders is made at once again to see
// whether the inodes are in memory once more.
class BatchedFolderReader {
public:
    static constexpr int folderCount = 8;

    enum class Event { none, entry, end };

    // Longer than a statx answered from memory takes, even on a busy machine; shorter than a
    // read from disk.
    static constexpr std::uint64_t diskWaitNs = 20'000;

    // Without `readFolderAttributes` sub-folders that the file system types in its listing
    // are not stat'ed, as with DirectoryReader. A call made at once that takes `diskWait`
    // nanoseconds or longer sends the next ones to the ring.
    BatchedFolderReader(
        std::unique_ptr<StatxRing> ring, bool readFolderAttributes, std::uint64_t diskWait = diskWaitNs);
    ~BatchedFolderReader();
    BatchedFolderReader(const BatchedFolderReader&) = delete;
    BatchedFolderReader& operator=(const BatchedFolderReader&) = delete;

    bool hasRoom() const { return m_reading < folderCount; }
    bool empty() const { return m_reading == 0; }
    int folders() const { return m_reading; }
    // Starts reading the open folder `fd` on `device` (StatxAttributes::readFolder; 0 when
    // unknown) as folder `number`, 0 to folderCount - 1, not in use: its events carry the
    // number. The caller keeps the descriptor open until the folder's end came.
    void add(int number, int fd, std::uint64_t device);
    // The next entry of any folder (`entry`; its name stays valid until the next call), or
    // the end of a folder (`error`: errno of a listing that failed part-way, else 0). With
    // `wait` it waits while calls are in flight; Event::none when nothing is ready.
    Event next(DirectoryEntry& entry, int& folder, int& error, bool wait);
    // Waits for every call in flight and forgets every folder: their descriptors may close.
    void abandon();

private:
    struct Reading {
        int fd = -1;
        std::uint64_t device = 0;
        std::optional<FolderListing> listing;
        unsigned unanswered = 0; // statx calls of the current buffer not yet answered
        bool bufferQueued = false; // every name of the current buffer is queued or waiting
        std::vector<FolderListing::Name> subFolders; // listed, needing no call
        std::size_t subFoldersOut = 0; // how many of them came out
    };

    // Queues the calls of the buffers read so far while the ring has room, reads the next
    // buffer of a folder whose buffer is done, and answers a folder that has ended.
    bool listMore(int& endedFolder, int& error);

    // Queues the statx of one listed name, or makes it at once (see the class comment).
    void call(Reading& reading, int number, const char* name);

    std::unique_ptr<StatxRing> m_ring;
    bool m_readFolderAttributes;
    std::uint64_t m_diskWait;
    bool m_callingNow = true;
    bool m_probeNext = false; // the next call is made at once to measure it
    unsigned m_slowCalls = 0; // calls made at once in a row that waited for the disk
    unsigned m_foldersSinceProbe = 0;
    int m_reading = 0;
    std::array<Reading, folderCount> m_folders;
};

} // namespace platform
