#include "Space_Atlas/scan/TWalker.h"

#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TWalkerSkipList.h"
#include "Space_Atlas/scan/WalkLinker.h"
#include "Space_Atlas/scan/WalkerTeam.h"
#include "foundation/PackageNames.h"
#include "platform/BatchedFolderReader.h"
#include "platform/DirectoryReader.h"
#include "platform/MainQueue.h"
#include "platform/StatxAttributes.h"

#include <cerrno>
#include <new>

namespace {

// A batch goes to the main thread when it is this full, or earlier when the progress rule
// asks for a linking pass and it holds at least kAskBatch records.
constexpr std::size_t kFullBatch = 4096;
constexpr std::size_t kAskBatch = 256;

QByteArrayView nameBytes(std::string_view bytes)
{
    return { bytes.data(), qsizetype(bytes.size()) };
}

} // namespace

TWalker::TWalker(int nID, WalkerTeam& team, platform::DispatchGroup group, std::shared_ptr<WalkLinker> linker,
    FileSystemTree& tree, const TWalkerSkipList& skipList)
    : m_id(nID)
    , m_team(team)
    , m_group(std::move(group))
    , m_linker(std::move(linker))
    , m_arena(tree.makeArena())
    , m_skipList(skipList)
{
    if (nID >= 0 && nID < WalkerTeam::walkerCount)
        m_team.setWalker(nID, this);
    m_batch.items.reserve(kFullBatch);
}

TWalker::~TWalker()
{
    cancelTwalker();
    join();
}

void TWalker::start()
{
    m_thread = std::thread([this] { run(); });
}

void TWalker::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool TWalker::tryAcceptTask(FolderTask& task, TWalker* caller)
{
    std::unique_lock lock(m_mutex, std::try_to_lock);
    // Decided under the mutex, where the walker decides to end: a folder handed to a
    // walker that no longer reads would keep the walk busy for good.
    if (!lock.owns_lock() || m_condition != Condition::idle || !m_working || isCancelled())
        return false;
    // Everything the caller made, the new folder's item included, reaches the main thread
    // before anything this walker will find inside it.
    if (caller)
        caller->flush();
    m_handedTask = std::move(task);
    m_condition = Condition::handedOver;
    m_team.taskTaken();
    lock.unlock();
    m_wake.notify_one();
    return true;
}

void TWalker::finalizeWork()
{
    {
        std::lock_guard lock(m_mutex);
        m_working = false;
    }
    m_wake.notify_one();
}

void TWalker::cancelTwalker()
{
    m_cancelled.store(true, std::memory_order_relaxed);
    {
        std::lock_guard lock(m_mutex);
    }
    m_wake.notify_one();
}

void TWalker::run()
{
    for (;;) {
        FolderTask task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(
                lock, [this] { return m_condition == Condition::handedOver || !m_working || isCancelled(); });
            // A folder handed over is always taken, even when cancelled (it is then given
            // back unread), so that the busy count it raised comes down again.
            if (m_condition != Condition::handedOver) {
                m_condition = Condition::ended;
                break;
            }
            task = std::move(*m_handedTask);
            m_handedTask.reset();
            m_condition = Condition::busy;
        }
        try {
            iterateFolderStack(std::move(task));
            flush();
        } catch (const std::bad_alloc&) {
            // Out of memory: the whole walk stops and keeps what reached the main thread.
            m_stack.clear();
            m_team.stopOutOfMemory();
            try {
                flush();
            } catch (const std::bad_alloc&) {
                m_batch = WalkBatch(); // what was made since the last batch is lost
            }
        }
        {
            std::lock_guard lock(m_mutex);
            m_condition = Condition::idle;
        }
        m_team.taskFinished();
    }
    m_stack.clear();
    m_mainFinished.store(true, std::memory_order_release);
}

static_assert(TWalker::batchedFolders == std::size_t(platform::BatchedFolderReader::folderCount));

void TWalker::iterateFolderStack(FolderTask task)
{
    m_byteTotal = 0;
    m_lastAnnounced = 0;
    m_recordsSinceAnnounce = 0;
    m_stack.push_back(std::move(task));
    // Decided once per walker, on its own thread: io_uring's workers serve the thread that
    // submits.
    if (!m_batchedReaderTried) {
        m_batchedReaderTried = true;
        if (auto ring = platform::StatxRing::create())
            m_batchedReader = std::make_unique<platform::BatchedFolderReader>(std::move(ring), false);
    }
    if (m_batchedReader)
        readFolderStackBatched();
    else
        readFolderStack();
    m_stack.clear();
}

void TWalker::offerWaitingFolders()
{
    // Idle walkers take the oldest folders waiting here, the largest parts still unread.
    while (m_stack.size() > 1 && m_team.busyCount() < WalkerTeam::walkerCount && !isCancelled()
        && m_team.tryDispatchWorkPath(this, m_stack.front(), false))
        m_stack.pop_front();
}

void TWalker::readFolderStack()
{
    while (!m_stack.empty() && !isCancelled()) {
        FolderTask current;
        const int fd = openNextFolder(current);
        if (fd < 0)
            continue;
        FolderReading reading(std::move(current), fd);
        // Folder sizes are never needed: sub-folders are not stat'ed, and mount points are
        // known from the mount table instead.
        platform::DirectoryReader reader(fd, false);
        if (beginReading(reading, reader.folderDevice(), reader.folderIsMountRoot())) {
            platform::DirectoryEntry entry;
            // A read that fails part-way ends the folder with what was read so far.
            while (!isCancelled() && reader.next(entry))
                takeEntry(entry, reading);
        }
        endReading(reading);
    }
}

void TWalker::readFolderStackBatched()
{
    // However this ends, no call stays in flight on a folder that closes.
    struct Abandon {
        TWalker& walker;
        ~Abandon()
        {
            walker.m_batchedReader->abandon();
            for (auto& reading : walker.m_batchedReadings)
                reading.reset();
        }
    } abandon { *this };

    platform::DirectoryEntry entry;
    while (!isCancelled()) {
        if (!m_stack.empty() && m_batchedReader->hasRoom()) {
            startBatchedFolder();
            continue;
        }
        if (m_batchedReader->empty())
            break;
        int number = 0;
        int error = 0;
        const auto event = m_batchedReader->next(entry, number, error, true);
        if (event == platform::BatchedFolderReader::Event::none)
            break; // the ring failed to answer: what is in flight is given up below
        FolderReading& reading = *m_batchedReadings[std::size_t(number)];
        if (event == platform::BatchedFolderReader::Event::entry) {
            takeEntry(entry, reading);
        } else {
            // A read that fails part-way ends the folder with what was read so far.
            endReading(reading);
            m_batchedReadings[std::size_t(number)].reset();
        }
    }
    // Stopped: the folders being read end with what was read so far.
    m_batchedReader->abandon();
    for (auto& reading : m_batchedReadings) {
        if (reading) {
            endReading(*reading);
            reading.reset();
        }
    }
}

void TWalker::startBatchedFolder()
{
    FolderTask current;
    const int fd = openNextFolder(current);
    if (fd < 0)
        return;
    std::size_t number = 0;
    while (m_batchedReadings[number])
        ++number;
    FolderReading& reading = m_batchedReadings[number].emplace(std::move(current), fd);
    std::uint64_t device = 0;
    bool isMountRoot = false;
    platform::StatxAttributes::readFolder(fd, device, isMountRoot);
    if (!beginReading(reading, device, isMountRoot)) {
        endReading(reading);
        m_batchedReadings[number].reset();
        return;
    }
    m_batchedReader->add(int(number), fd, device);
}

int TWalker::openNextFolder(FolderTask& task)
{
    offerWaitingFolders();
    task = std::move(m_stack.back());
    m_stack.pop_back();
    int error = 0;
    int fd = -1;
    if (task.parent)
        fd = platform::DirectoryReader::openChildFolder(
            task.parent->fd(), task.path.c_str() + task.nameOffset, error);
    if (fd < 0 && (!task.parent || error == EMFILE || error == ENFILE)) {
        // Only the start folder (no name of its own in the path) may be reached by a link.
        fd = task.nameOffset ? platform::DirectoryReader::openChildFolderByPath(task.path.c_str(), error)
                             : platform::DirectoryReader::openFolder(task.path.c_str(), error);
    }
    task.parent.reset();
    if (fd < 0)
        noteDenied(task);
    return fd;
}

bool TWalker::beginReading(FolderReading& reading, std::uint64_t device, bool isMountRoot)
{
    reading.device = device;
    reading.insidePackage = reading.task.item->isPack();
    // Mounted since the walk began, or reached by a path the mount table does not use.
    const bool anotherMount
        = reading.task.parentDevice && (device != reading.task.parentDevice || isMountRoot);
    if (anotherMount && reading.task.ownItem)
        m_batch.mountPoints.push_back(reading.task.item); // its item goes, as for a known mount point
    return !anotherMount;
}

void TWalker::takeEntry(const platform::DirectoryEntry& entry, FolderReading& reading)
{
    if (entry.statError) {
        // Gone since the listing: nothing to count. Otherwise its space is unread.
        reading.partlyUnreadable = reading.partlyUnreadable || entry.statError != ENOENT;
        return;
    }
    processEntry(entry, reading);
    noteProgress(entry.allocatedSize);
}

void TWalker::endReading(FolderReading& reading)
{
    if (reading.packageBytes)
        m_batch.packageBytes.push_back({ reading.task.item, reading.packageBytes });
    if (reading.partlyUnreadable && !isCancelled())
        noteDenied(reading.task);
}

TWalker::FolderReading::~FolderReading()
{
    if (!handle)
        platform::DirectoryReader::closeFolder(fd);
}

void TWalker::processEntry(const platform::DirectoryEntry& entry, FolderReading& reading)
{
    const bool isFile = entry.type == platform::EntryType::Regular;
    // Symbolic links are never followed; other kinds hold no data.
    if (!isFile && entry.type != platform::EntryType::Directory)
        return;
    const std::string_view name = entry.name;
    FolderTask& task = reading.task;
    if (m_skipList.isInExcludeListName(name, task.path))
        return;
    FolderSystemItem* parent = task.item;
    const bool hidden = !name.empty() && name.front() == '.';
    // Linux has no cloud placeholders: a sparse file is never cloud stored.
    constexpr bool cloud = false;

    if (isFile) {
        const auto size = std::int64_t(entry.allocatedSize);
        if (reading.insidePackage) {
            reading.packageBytes += size;
            return;
        }
        FileSystemItem* item = FileSystemItem::initWithPathSizeNoParent(
            *m_arena, nameBytes(name), parent, size, 0, hidden, cloud);
        m_batch.items.push_back(item);
        return;
    }

    FolderTask sub;
    sub.path.reserve(task.path.size() + 1 + name.size());
    sub.path = task.path;
    if (sub.path.empty() || sub.path.back() != '/')
        sub.path.push_back('/');
    sub.nameOffset = sub.path.size();
    sub.path.append(name);
    // The walk never crosses into another mounted volume.
    if (entry.attributesRead ? entry.isMountRoot : m_team.isMountPoint(sub.path))
        return;
    sub.item = parent; // inside a package everything adds to the package
    if (!reading.insidePackage) {
        sub.item = FolderSystemItem::initWithPathSizeNoParent(
            *m_arena, nameBytes(name), parent, 0, PackageNames::hasPackageSuffix(name), 0, hidden, cloud);
        sub.ownItem = true;
        m_batch.items.push_back(sub.item);
    }
    if (!reading.handle && m_team.mayKeepFolderOpen())
        reading.handle = std::make_shared<FolderHandle>(reading.fd, &m_team.openFolders());
    sub.parent = reading.handle;
    sub.parentDevice = reading.device;
    addFolderTask(std::move(sub));
}

void TWalker::addFolderTask(FolderTask&& sub)
{
    // Keep the first sub-folder; offer the others to idle walkers. Reading several folders at
    // once, the walker has work of its own while another one is still being read.
    const bool hasOtherWork = !m_stack.empty() || (m_batchedReader && m_batchedReader->folders() > 1);
    if (hasOtherWork && !isCancelled() && m_team.tryDispatchWorkPath(this, sub, false))
        return;
    m_stack.push_back(std::move(sub));
}

void TWalker::noteDenied(FolderTask& task)
{
    m_foldersWithDenied.push_back(task.path);
    task.item->setAccessDenied(true);
}

void TWalker::noteProgress(std::uint64_t bytes)
{
    m_byteTotal += bytes;
    ++m_recordsSinceAnnounce;
    const bool announce = m_size4Update > 0
        ? m_byteTotal > m_size4Update + m_lastAnnounced
        : m_recordsSinceAnnounce > 300 && double(m_byteTotal) * 1.1 > double(m_lastAnnounced);
    if (announce) {
        m_wantsLinking = true;
        m_lastAnnounced = m_byteTotal;
        m_recordsSinceAnnounce = 0;
    }
    if (m_batch.size() >= kFullBatch || (m_wantsLinking && m_batch.size() >= kAskBatch))
        flush();
}

void TWalker::flush()
{
    if (m_batch.empty() && !m_wantsLinking)
        return;
    m_group.enter();
    try {
        platform::MainQueue::async([linker = m_linker, batch = std::move(m_batch),
                                       wantsLinking = m_wantsLinking, group = m_group]() mutable {
            linker->receive(std::move(batch), wantsLinking);
            group.leave();
        });
    } catch (...) {
        m_group.leave(); // never sent: the walk must not wait for it
        throw;
    }
    m_batch = WalkBatch();
    m_batch.items.reserve(kFullBatch);
    m_wantsLinking = false;
}
