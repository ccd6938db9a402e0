#include "Space_Atlas/scan/CSWalkOperation.h"

#include "Space_Atlas/scan/BiggestFilesScanFeed.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountTable.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/TWalker.h"
#include "Space_Atlas/scan/TWalkerSkipList.h"
#include "Space_Atlas/scan/TreeSorter.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "Space_Atlas/scan/WalkLinker.h"
#include "Space_Atlas/scan/WalkerTeam.h"
#include "platform/DispatchGroup.h"
#include "platform/LocalPath.h"
#include "platform/MainQueue.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <new>

CSWalkOperation::CSWalkOperation(std::shared_ptr<FolderSystemItem> root, CModel* parent, std::uint64_t walk,
    PurgeableSpaceEstimate purgeableEstimate)
    : m_mparent(parent)
    , m_resultroot(std::move(root))
    , m_tree(m_resultroot->tree().shared_from_this())
    , m_walk(walk)
    , m_startPath(m_resultroot->fullPathBytes())
    , m_bigController(std::weak_ptr<BiggestFilesScanFeed>())
    , m_linker(std::make_shared<WalkLinker>(m_tree, m_resultroot.get()))
{
    if (m_resultroot->isVol()) {
        m_volume = static_cast<VolumeSystemItem*>(m_resultroot.get());
        m_purgeableGetOperation = std::make_unique<PurgeableSpaceGetOperation>(
            LocalPath::url(m_resultroot->fullPath()), std::move(purgeableEstimate));
    }
}

CSWalkOperation::~CSWalkOperation()
{
    cancelWalking();
    join();
}

void CSWalkOperation::setBigController(WeakReference<BiggestFilesScanFeed> list)
{
    m_bigController = list;
    m_linker->setBigController(std::move(list));
}

void CSWalkOperation::detachBigController()
{
    setBigController(std::weak_ptr<BiggestFilesScanFeed>());
}

void CSWalkOperation::start()
{
    // The linker calls back on the main thread; it never outlives this operation's use.
    m_linker->setAfterPass([weak = weak_from_this()] {
        if (const std::shared_ptr<CSWalkOperation> self = weak.lock())
            self->tryUpdateProgress2(nullptr);
    });
    m_linker->setOnOutOfMemory([weak = weak_from_this()] {
        if (const std::shared_ptr<CSWalkOperation> self = weak.lock())
            self->stopOutOfMemory();
    });
    // The owner joins the thread before letting the operation go.
    m_thread = std::thread([this] { main(); });
}

void CSWalkOperation::join()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void CSWalkOperation::cancelWalking()
{
    std::lock_guard lock(m_walkersLock);
    m_cancelled.store(true, std::memory_order_release);
    for (TWalker* walker : m_wlkrs)
        walker->cancelTwalker();
}

void CSWalkOperation::stopOutOfMemory()
{
    m_outOfMemory.store(true, std::memory_order_release);
    cancelWalking();
}

double CSWalkOperation::longestLinkingPassMilliseconds() const
{
    return m_linker->longestPassMilliseconds();
}

void CSWalkOperation::main()
{
    // The estimate runs beside the walk.
    if (m_purgeableGetOperation)
        m_purgeableGetOperation->performWithCompletion();
    runWalkers();
}

void CSWalkOperation::runWalkers()
{
    const std::shared_ptr<const TWalkerSkipList> skipList
        = m_skipList ? m_skipList : std::make_shared<const TWalkerSkipList>();
    WalkerTeam team;
    const std::vector<std::string> mountPoints
        = MountTable::mountPointsBelow(m_startPath, m_volumes ? m_volumes->mountTable() : MountTable::read());
    team.setMountPoints({ mountPoints.begin(), mountPoints.end() });
    platform::DispatchGroup group;
    std::vector<std::unique_ptr<TWalker>> walkers;
    {
        std::lock_guard lock(m_walkersLock);
        for (int id = 0; id < WalkerTeam::walkerCount; ++id) {
            walkers.push_back(std::make_unique<TWalker>(id, team, group, m_linker, *m_tree, *skipList));
            walkers.back()->setSize4Update(m_ocSize / 3600);
            m_wlkrs.push_back(walkers.back().get());
            if (wasCancelled())
                walkers.back()->cancelTwalker();
            walkers.back()->start();
        }
    }

    // Every walker is idle: one takes the start folder (a non-waiting attempt may fail
    // spuriously, so try again).
    FolderTask start;
    start.item = m_resultroot.get();
    start.path = m_startPath;
    while (!wasCancelled() && !team.tryDispatchWorkPath(nullptr, start, true))
        std::this_thread::yield();
    team.waitUntilIdle();
    if (team.ranOutOfMemory())
        stopOutOfMemory();

    for (const auto& walker : walkers)
        walker->finalizeWork();
    for (const auto& walker : walkers)
        walker->join();
    std::vector<std::string> denied;
    for (const auto& walker : walkers)
        denied.insert(
            denied.end(), walker->getFoldersWithDenied().begin(), walker->getFoldersWithDenied().end());
    {
        std::lock_guard lock(m_walkersLock);
        m_wlkrs.clear();
        walkers.clear();
    }
    // Waits for the estimate here, never on the main thread.
    std::optional<std::uint64_t> purgeable;
    if (m_purgeableGetOperation)
        purgeable = m_purgeableGetOperation->purgeableSpaceValue();

    // The last linking pass, then the end: both on the main thread, in that order.
    const bool refreshTable = !wasCancelled();
    group.enter();
    platform::MainQueue::async([self = shared_from_this(), group, refreshTable, denied]() mutable {
        self->addFoldersWithDenied(denied);
        self->m_linker->linkEverything(refreshTable, group);
        group.leave();
    });
    group.notify([self = shared_from_this(), purgeable] { self->finishOnMain(purgeable); });
}

void CSWalkOperation::finishOnMain(std::optional<std::uint64_t> purgeable)
{
    m_linker->finish();
    if (m_volume)
        addSpecialItems(purgeable);
    TreeSorter::sortChildrenBySize(m_resultroot.get());
    if (!wasCancelled()) {
        tryUpdateProgress2(nullptr);
        if (const std::shared_ptr<BiggestFilesScanFeed> list = m_bigController.lock())
            list->tryUpdateTableByScanning();
    }
    m_ended = true;
    if (m_mparent) {
        if (wasCancelled())
            m_mparent->walkcanceled(*this);
        else
            m_mparent->walkfinished(*this);
    }
}

void CSWalkOperation::addSpecialItems(std::optional<std::uint64_t> purgeable)
{
    try {
        if (!wasCancelled()) {
            processFoldersWithDenied(purgeable);
        } else {
            createPurgeableDiskSpaceItemIfPossible(purgeable);
            sizeUnscannedItem();
        }
    } catch (const std::bad_alloc&) {
        // No room left for them: the root keeps the totals of what was read.
    }
    updateTopLevelMaxima();
}

void CSWalkOperation::tryUpdateProgress2(TWalker*)
{
    // Linking keeps every total equal to a full recomputation, so no recomputation is needed.
    m_progress = m_resultroot->gettotalsize();
    if (m_mparent)
        m_mparent->updateprogress(*this);
}

void CSWalkOperation::addFoldersWithDenied(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        m_foldersWithDenied.append(QFile::decodeName(QByteArray::fromStdString(path)));
}

void CSWalkOperation::processFoldersWithDenied(std::optional<std::uint64_t> purgeable)
{
    const std::int64_t gap = m_volume->getOccSize() - m_volume->gettotalsize();
    if (gap < 1)
        return;
    const std::int64_t purgeableSize = createPurgeableDiskSpaceItemIfPossible(purgeable);
    // Never an item below one byte: a purgeable estimate beyond the gap explains it all.
    const std::int64_t inaccessible = gap - std::max<std::int64_t>(purgeableSize, 0);
    if (inaccessible < 1)
        return;
    SpecialSystemItem::initWithType(SpecialSystemItemType::Inaccessible, m_volume,
        QStringLiteral("Inaccessible Disk Space"), inaccessible);
    m_volume->increaseTotalSize(inaccessible);
}

std::int64_t CSWalkOperation::createPurgeableDiskSpaceItemIfPossible(std::optional<std::uint64_t> purgeable)
{
    if (!m_volume || !m_purgeableGetOperation)
        return 0;
    const auto size = std::int64_t(std::min<std::uint64_t>(purgeable.value_or(0), std::uint64_t(INT64_MAX)));
    // Nothing purgeable (always so on Linux, where no estimate source exists): no item.
    if (size == 0)
        return 0;
    SpecialSystemItem::initWithType(
        SpecialSystemItemType::Purgeable, m_volume, QStringLiteral("Purgeable Disk Space"), size);
    m_volume->increaseTotalSize(size);
    return size;
}

// After a stop the unscanned item was sized from the totals of that moment; the walkers'
// last items and the purgeable item have been counted since. Size it from what is still
// unexplained, so that the root never ends above the used space. A walk that stopped on
// its own (out of memory) gets its unscanned item here.
void CSWalkOperation::sizeUnscannedItem()
{
    SpecialSystemItem* unscanned = nullptr;
    std::int64_t purgeableSize = 0;
    for (FileSystemItem* child : m_volume->childrenArray()) {
        if (child->isUnscanned())
            unscanned = static_cast<SpecialSystemItem*>(child);
        else if (child->isPurgeable())
            purgeableSize += static_cast<SpecialSystemItem*>(child)->size();
    }
    const std::int64_t occupied = m_volume->getVolSize() - m_volume->getVolFreeSize();
    const std::int64_t unscannedSize = unscanned ? unscanned->size() : 0;
    const std::int64_t counted = m_volume->gettotalsize() - unscannedSize - purgeableSize;
    const std::int64_t unexplained = occupied - counted - purgeableSize;
    if (!unscanned) {
        if (unexplained >= 1) {
            SpecialSystemItem::initWithType(SpecialSystemItemType::Unscanned, m_volume,
                QStringLiteral("Unscanned Disk Space"), unexplained);
            m_volume->increaseTotalSize(unexplained);
        }
        return;
    }
    if (unexplained < 1) {
        // Not removeChildAndRecalc: that would drop the level maxima kept during the walk.
        m_volume->decreaseTotalSize(unscanned->size());
        m_volume->removeChild(unscanned);
        return;
    }
    m_volume->increaseTotalSize(unexplained - unscanned->size());
    unscanned->setSize(unexplained);
}

// The special items sit at depth 1 and change the root: the two top level maxima follow.
void CSWalkOperation::updateTopLevelMaxima()
{
    auto& maxima = m_volume->maxSizesByLevels();
    std::int64_t largestChild = 0;
    for (const FileSystemItem* child : m_volume->childrenArray())
        largestChild = std::max(largestChild, child->gettotalsize());
    maxima[0] = m_volume->gettotalsize();
    maxima[1] = largestChild;
}
