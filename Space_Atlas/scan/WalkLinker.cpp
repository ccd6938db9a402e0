#include "Space_Atlas/scan/WalkLinker.h"

#include "Space_Atlas/scan/BiggestFilesOffers.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "platform/MainQueue.h"

#include <algorithm>
#include <new>

namespace {

// How long one linking pass may hold the main thread before it yields to the event loop.
constexpr std::chrono::milliseconds kPassBudget { 2 };
// Records linked between two looks at the clock.
constexpr std::size_t kClockStride = 512;

} // namespace

WalkLinker::WalkLinker(std::shared_ptr<FileSystemTree> tree, FolderSystemItem* root)
    : m_tree(std::move(tree))
    , m_root(root)
    , m_volume(root && root->isVol() ? static_cast<VolumeSystemItem*>(root) : nullptr)
    , m_lastPass(Clock::now())
{
}

void WalkLinker::receive(WalkBatch batch, bool wantsLinking)
{
    if (m_outOfMemory)
        return;
    try {
        if (!batch.empty())
            m_pending.push_back(std::move(batch));
    } catch (const std::bad_alloc&) {
        stopOutOfMemory();
        return;
    }
    if (m_finished) {
        finish(); // a straggler after the end: link it at once
        return;
    }
    m_linkRequested = m_linkRequested || wantsLinking;
    if (!m_linkRequested)
        return;
    const Clock::duration sinceLastPass = Clock::now() - m_lastPass;
    if (sinceLastPass >= tickInterval)
        onTick();
    else
        scheduleTick(tickInterval - sinceLastPass);
}

void WalkLinker::scheduleTick(Clock::duration delay)
{
    if (m_tickScheduled)
        return;
    m_tickScheduled = true;
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(delay).count();
    platform::MainQueue::asyncAfter(int(milliseconds), [weak = weak_from_this()] {
        if (const std::shared_ptr<WalkLinker> self = weak.lock()) {
            self->m_tickScheduled = false;
            self->onTick();
        }
    });
}

void WalkLinker::onTick()
{
    if (m_finished || !m_linkRequested)
        return;
    m_lastPass = Clock::now();
    continuePass();
}

void WalkLinker::continuePass()
{
    if (m_finished)
        return;
    if (linkPass(kPassBudget, true)) {
        m_linkRequested = false;
        return;
    }
    // A backlog: the pass goes on at the next turn of the main loop.
    platform::MainQueue::async([weak = weak_from_this()] {
        if (const std::shared_ptr<WalkLinker> self = weak.lock())
            self->continuePass();
    });
}

void WalkLinker::linkEverything(bool refreshTable, platform::DispatchGroup group)
{
    if (linkPass(kPassBudget, refreshTable))
        return;
    group.enter();
    platform::MainQueue::async([self = shared_from_this(), refreshTable, group]() mutable {
        self->linkEverything(refreshTable, group);
        group.leave();
    });
}

void WalkLinker::finish()
{
    while (!linkPass(std::chrono::hours(1), false)) { }
    m_finished = true;
}

bool WalkLinker::linkPass(Clock::duration budget, bool refreshTable)
{
    if (m_pending.empty())
        return true;
    const Clock::time_point started = Clock::now();
    BiggestFilesOffers offers(m_bigController.lock());
    FileRun run;
    try {
        linkPending(started + budget, run, offers);
    } catch (const std::bad_alloc&) {
        stopOutOfMemory();
    }
    closeRun(run); // the files linked before it ran out count all the same
    offerTouchedPackages(offers);
    if (refreshTable)
        offers.refreshTableIfChanged();

    m_longestPass
        = std::max<std::chrono::duration<double, std::milli>>(m_longestPass, Clock::now() - started);
    const bool drained = m_pending.empty();
    if (drained && m_afterPass)
        m_afterPass();
    return drained;
}

void WalkLinker::linkPending(Clock::time_point deadline, FileRun& run, BiggestFilesOffers& offers)
{
    while (!m_pending.empty()) {
        WalkBatch& batch = m_pending.front();
        const bool inTime = linkRecords(batch, deadline, run, offers);
        if (m_nextRecord < batch.items.size())
            return;
        // Every package and folder the batch names was made in it or before it, so it is
        // linked by now.
        addPackageBytes(batch);
        removeMountPoints(batch);
        m_pending.pop_front();
        m_nextRecord = 0;
        if (!inTime)
            return;
    }
}

bool WalkLinker::linkRecords(
    WalkBatch& batch, Clock::time_point deadline, FileRun& run, BiggestFilesOffers& offers)
{
    while (m_nextRecord < batch.items.size()) {
        FileSystemItem* item = batch.items[m_nextRecord++];
        FolderSystemItem* parent = item->getParent();
        parent->addChild(item);
        if (item->kind() == FileSystemItemKind::File) {
            const std::int64_t size = item->mnselfsize();
            if (parent != run.parent) {
                closeRun(run);
                run.parent = parent;
            }
            run.bytes += size;
            run.largest = std::max(run.largest, size);
            offers.offer(item, size, false);
        }
        if (++m_linkedRecords % kClockStride == 0 && Clock::now() >= deadline)
            return false;
    }
    return true;
}

void WalkLinker::addPackageBytes(const WalkBatch& batch)
{
    for (const WalkBatch::PackageBytes& added : batch.packageBytes) {
        FolderSystemItem* package = added.package;
        package->setNAddSize(package->nAddSize() + added.bytes);
        package->increaseTotalSize(added.bytes);
        if (m_volume && package->getParent())
            raiseLevelMaxima(package->getParent(), package->gettotalsize());
        m_touchedPackages.push_back(package);
    }
}

void WalkLinker::removeMountPoints(const WalkBatch& batch)
{
    // Still empty: nothing below them was read.
    for (FolderSystemItem* mountPoint : batch.mountPoints)
        mountPoint->getParent()->removeChild(mountPoint);
}

// A package grows while it is read: offer it again, moving it up when already listed.
void WalkLinker::offerTouchedPackages(BiggestFilesOffers& offers)
{
    std::sort(m_touchedPackages.begin(), m_touchedPackages.end());
    m_touchedPackages.erase(
        std::unique(m_touchedPackages.begin(), m_touchedPackages.end()), m_touchedPackages.end());
    for (FolderSystemItem* package : m_touchedPackages)
        offers.offer(package, package->gettotalsize(), true);
    m_touchedPackages.clear();
}

void WalkLinker::stopOutOfMemory()
{
    // Items come parents first, so what was linked is whole and what is dropped is all
    // below or after it.
    m_pending.clear();
    m_nextRecord = 0;
    if (m_outOfMemory)
        return;
    m_outOfMemory = true;
    if (m_onOutOfMemory)
        m_onOutOfMemory();
}

void WalkLinker::closeRun(FileRun& run)
{
    if (run.parent)
        linkRun(run.parent, run.bytes, run.largest);
    run = FileRun();
}

void WalkLinker::linkRun(FolderSystemItem* parent, std::int64_t bytes, std::int64_t largestChild)
{
    if (bytes)
        parent->increaseTotalSize(bytes);
    if (m_volume)
        raiseLevelMaxima(parent, largestChild);
}

// The biggest total per depth, as a recomputation with level maxima would find it. Totals
// only grow during a walk, so raising the maxima along the changed chain keeps them exact.
void WalkLinker::raiseLevelMaxima(FolderSystemItem* folder, std::int64_t largestChild)
{
    int depth = 0;
    for (const FolderSystemItem* ancestor = folder->getParent(); ancestor; ancestor = ancestor->getParent())
        ++depth;
    auto& maxima = m_volume->maxSizesByLevels();
    const int levels = VolumeSystemItem::levelCount;
    if (depth + 1 < levels)
        maxima[std::size_t(depth + 1)] = std::max(maxima[std::size_t(depth + 1)], largestChild);
    int level = depth;
    for (FolderSystemItem* ancestor = folder; ancestor; ancestor = ancestor->getParent(), --level) {
        if (level < levels)
            maxima[std::size_t(level)] = std::max(maxima[std::size_t(level)], ancestor->gettotalsize());
    }
}
