#include "platform/BatchedFolderReader.h"

#include "platform/StatxAttributes.h"

#include <cstring>
#include <dirent.h>

namespace platform {

namespace {

constexpr unsigned kRefill = 32;
// While calls go to the ring, one in this many folders measures a call made at once.
constexpr unsigned kProbeEvery = 16;

} // namespace

BatchedFolderReader::BatchedFolderReader(
    std::unique_ptr<StatxRing> ring, bool readFolderAttributes, std::uint64_t diskWait)
    : m_ring(std::move(ring))
    , m_readFolderAttributes(readFolderAttributes)
    , m_diskWait(diskWait)
{
}

BatchedFolderReader::~BatchedFolderReader()
{
    // The calls in flight write into the ring's answers and read the listings' names.
    abandon();
}

void BatchedFolderReader::add(int number, int fd, std::uint64_t device)
{
    Reading& reading = m_folders[std::size_t(number)];
    reading.fd = fd;
    reading.device = device;
    reading.listing.emplace(fd);
    reading.unanswered = 0;
    reading.bufferQueued = true; // nothing read yet: the first buffer comes next
    reading.subFolders.clear();
    reading.subFoldersOut = 0;
    ++m_reading;
    if (!m_callingNow && ++m_foldersSinceProbe >= kProbeEvery) {
        m_foldersSinceProbe = 0;
        m_probeNext = true;
    }
}

void BatchedFolderReader::call(Reading& reading, int number, const char* name)
{
    ++reading.unanswered;
    if (!m_callingNow && !m_probeNext) {
        m_ring->queue(reading.fd, name, std::uint64_t(number));
        return;
    }
    const bool probing = !m_callingNow;
    m_probeNext = false;
    if (m_ring->callNow(reading.fd, name, std::uint64_t(number)) < m_diskWait)
        m_slowCalls = 0;
    else
        ++m_slowCalls;
    // One slow call can be a page fault or a busy moment; two in a row are the disk.
    m_callingNow = probing ? m_slowCalls == 0 : m_slowCalls < 2;
}

bool BatchedFolderReader::listMore(int& endedFolder, int& error)
{
    // A nearly full ring is refilled in batches, not one call per answer.
    const bool mayQueue = m_ring->room() >= kRefill || m_ring->unanswered() == 0;
    for (int number = 0; number < folderCount; ++number) {
        Reading& reading = m_folders[std::size_t(number)];
        if (reading.fd < 0)
            continue;
        for (;;) {
            FolderListing::Name listed;
            while (mayQueue && !reading.bufferQueued && !m_ring->full()) {
                if (!reading.listing->next(listed)) {
                    reading.bufferQueued = true;
                } else if (!m_readFolderAttributes && listed.type == DT_DIR) {
                    reading.subFolders.push_back(listed);
                } else {
                    call(reading, number, listed.name.data());
                }
            }
            // The buffer's names are in use until all of it came out.
            if (!reading.bufferQueued || reading.unanswered || reading.subFoldersOut < reading.subFolders.size())
                break;
            reading.subFolders.clear();
            reading.subFoldersOut = 0;
            if (!reading.listing->fill()) {
                endedFolder = number;
                error = reading.listing->error();
                reading.listing.reset();
                reading.fd = -1;
                --m_reading;
                return true;
            }
            reading.bufferQueued = false;
        }
    }
    return false;
}

BatchedFolderReader::Event BatchedFolderReader::next(DirectoryEntry& entry, int& folder, int& error, bool wait)
{
    error = 0;
    if (listMore(folder, error))
        return Event::end;
    // The kernel starts on the calls while the sub-folders come out.
    m_ring->submit();
    for (int number = 0; number < folderCount; ++number) {
        Reading& reading = m_folders[std::size_t(number)];
        if (reading.subFoldersOut < reading.subFolders.size()) {
            StatxAttributes::startEntry(reading.subFolders[reading.subFoldersOut++], entry);
            entry.attributesRead = false;
            folder = number;
            return Event::entry;
        }
    }
    StatxRing::Answer answer;
    if (!m_ring->nextAnswer(answer, wait))
        return Event::none;
    folder = int(answer.tag);
    Reading& reading = m_folders[std::size_t(folder)];
    --reading.unanswered;
    FolderListing::Name listed;
    listed.name = std::string_view(answer.name, std::strlen(answer.name));
    StatxAttributes::startEntry(listed, entry);
    if (answer.error)
        entry.statError = answer.error;
    else
        StatxAttributes::apply(*answer.attributes, reading.device, entry);
    return Event::entry;
}

void BatchedFolderReader::abandon()
{
    m_ring->drain();
    for (Reading& reading : m_folders) {
        reading.fd = -1;
        reading.listing.reset();
        reading.subFolders.clear();
        reading.subFoldersOut = 0;
        reading.unanswered = 0;
    }
    m_reading = 0;
}

} // namespace platform
