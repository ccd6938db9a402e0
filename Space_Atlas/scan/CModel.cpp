/*
 * Keeps the volume rows, the current result tree and the queue of walk operations together.
 * Starting a walk stops the previous one, builds a fresh root, and hands that root to a newly
 * numbered operation. Stopping only requests the end: the operation stays queued until it reports
 * back on the main thread, where it is joined and dropped. Reports are compared with the current
 * walk number, so a replaced walk is still collected but emits no signal.
 */
#include "Space_Atlas/scan/CModel.h"

#include "Space_Atlas/scan/BiggestFilesScanFeed.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/TWalkerSkipList.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "foundation/ObservableBoolean.h"
#include "platform/LocalPath.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

CModel::CModel(WeakReference<ScanningInfoObserver> observer, QObject* parent)
    : QObject(parent)
    , m_scanningInfoObserver(std::move(observer))
    , m_volumes(std::make_shared<MountedVolumes>())
{
}

CModel::~CModel()
{
    // Walk threads never wait for the main thread, so joining them here cannot block it long.
    for (const std::shared_ptr<CSWalkOperation>& operation : m_asyncQueue) {
        // An operation whose last main-thread step is still pending outlives the model through its
        // own shared pointer; its QPointer to the model is null by then, so it reports to nobody.
        operation->cancelWalking();
        operation->join();
    }
}

void CModel::setVolumeSource(std::shared_ptr<const MountedVolumes> volumes)
{
    // Null falls back to a default source, so m_volumes can be dereferenced without a check.
    m_volumes = volumes ? std::move(volumes) : std::make_shared<MountedVolumes>();
}

QByteArrayList CModel::mountedVolumePaths() const
{
    return m_volumes->mountedVolumePaths();
}

bool CModel::enumerateVolumes()
{
    m_volumeItems.clear();
    for (const QByteArray& path : mountedVolumePaths())
        addVolumeAtPath(path, &m_volumeItems);
    return true;
}

// Builds a second list and compares it with the current rows position by position. Changed rows
// are overwritten rather than replaced, so pointers to them held elsewhere stay valid. False means
// either that nothing differed or that the lists could not be paired.
bool CModel::updateVolumesInfo()
{
    VolumeList fresh;
    for (const QByteArray& path : mountedVolumePaths())
        addVolumeAtPath(path, &fresh);
    if (fresh.size() != m_volumeItems.size())
        return false;
    bool changed = false;
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        const std::shared_ptr<VolumeItem>& old = m_volumeItems[index];
        if (!old || !fresh[index])
            return false;
        if (!old->isEqual(*fresh[index])) {
            old->setPropsFrom(*fresh[index]);
            changed = true;
        }
    }
    return changed;
}

std::shared_ptr<VolumeItem> CModel::addVolumeAtPath(const QByteArray& path, VolumeList* array)
{
    const std::optional<VolumeDescription> volume = m_volumes->describe(path);
    if (!volume)
        return nullptr;
    auto row = std::make_shared<VolumeItem>(*volume);
    // A row without a kind of its own shows the file system type instead.
    if (!row->DAVolumeKind())
        row->setDAVolumeKind(volume->fsType);
    (array ? *array : m_volumeItems).push_back(row);
    return row;
}

void CModel::removeVolFromList(const QByteArray& path)
{
    const auto found = std::find_if(m_volumeItems.begin(), m_volumeItems.end(),
        [&](const auto& row) { return row && row->getPath() == path; });
    if (found != m_volumeItems.end())
        m_volumeItems.erase(found);
}

std::shared_ptr<VolumeItem> CModel::getVolumeItemWithPath(const QByteArray& path) const
{
    for (const std::shared_ptr<VolumeItem>& row : m_volumeItems) {
        if (row && row->getPath() == path)
            return row;
    }
    return nullptr;
}

// Reads m_startPath, so the path must be set before this call. A listed volume gives a volume root
// carrying the row's sizes, which addUnscannedItem needs later; any other path gives a plain
// folder root that starts at size 0.
void CModel::initRootItem()
{
    // Lets go of the old tree before the new one takes memory.
    m_mresultroot.reset();
    const QByteArray path = m_startPath.value_or(QByteArray());
    const std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    tree->setBlockLimit(m_treeBlockLimit);
    FolderSystemItem* root = nullptr;
    if (const std::shared_ptr<VolumeItem> row = getVolumeItemWithPath(path)) {
        VolumeSystemItem* volume
            = VolumeSystemItem::initWithPath(*tree, path, row->getsize(), row->getfsize());
        volume->setVolAvailableSize(row->getAvailableSize());
        root = volume;
    } else {
        const bool hidden = LocalPath::fileName(path).startsWith('.');
        root = FolderSystemItem::initWithPathSizeNoParent(
            tree->mainArena(), path, nullptr, 0, false, 0, hidden, false);
    }
    // The local tree pointer ends with this function; the handle from ref() keeps the tree alive
    // until the walk operation takes its own share of it.
    m_mresultroot = std::static_pointer_cast<FolderSystemItem>(root->ref());
}

std::shared_ptr<FolderSystemItem> CModel::StartWalkWithPath(
    const QByteArray& path, std::uint64_t occupiedBytes, WeakReference<BiggestFilesScanFeed> bigController)
{
    // Must come first: it still works on the old root and clears the old start path, which the
    // next two calls replace.
    StopWalking();
    setStartPath(path);
    initRootItem();
    // Raising the number here is what makes late reports of earlier walks stale. The estimate is
    // passed as a copy, so it remains for later walks.
    auto operation
        = std::make_shared<CSWalkOperation>(m_mresultroot, this, ++m_currentWalk, m_purgeableEstimate);
    operation->setBigController(std::move(bigController));
    operation->setOcSize(occupiedBytes);
    operation->setSkipList(m_skipList);
    operation->setMountedVolumes(m_volumes);
    m_asyncQueue.push_back(operation);
    m_currentOperation = operation;
    // The new thread reads the size, skip list and volumes set above, so they have to be in place
    // before it starts.
    operation->start();
    return m_mresultroot;
}

void CModel::StopWalking()
{
    bool running = false;
    for (const std::shared_ptr<CSWalkOperation>& operation : m_asyncQueue) {
        // Operations already cancelled, by an earlier stop or by running out of memory, do not
        // count as running. A repeated call therefore returns below without touching the start
        // path or the root.
        if (!operation->wasCancelled() && !operation->isEnded()) {
            operation->cancelWalking();
            operation->detachBigController();
            running = true;
        }
    }
    if (!running)
        return;
    setStartPath(std::nullopt);
    addUnscannedItem();
}

void CModel::ClearResultsTree()
{
    m_mresultroot.reset();
}

bool CModel::isScanning() const
{
    // A living observer decides; the start path answers only when there is none.
    if (const std::shared_ptr<ScanningInfoObserver> observer = m_scanningInfoObserver.lock())
        return observer->isScanning().value();
    return m_startPath.has_value();
}

void CModel::setStartPath(std::optional<QByteArray> path)
{
    // An unchanged path returns early, so the observer hears of real changes only.
    if (path == m_startPath)
        return;
    m_startPath = std::move(path);
    if (const std::shared_ptr<ScanningInfoObserver> observer = m_scanningInfoObserver.lock())
        observer->setScanningPath(m_startPath);
}

std::shared_ptr<CSWalkOperation> CModel::currentOperation() const
{
    return m_currentOperation;
}

void CModel::updateprogress(CSWalkOperation& operation)
{
    if (operation.walk() != m_currentWalk)
        return;
    Q_EMIT walkProgressed({ operation.walk(), operation.getcountedsize(), false });
}

void CModel::walkfinished(CSWalkOperation& operation)
{
    // Collected before the number is checked, so that a replaced walk leaves the queue too. The
    // reference stays valid after the erase because the operation's final step holds a shared
    // pointer to itself.
    forgetEnded(operation);
    if (operation.walk() == m_currentWalk)
        Q_EMIT walkFinished({ operation.walk(), 0, false });
}

void CModel::walkcanceled(CSWalkOperation& operation)
{
    forgetEnded(operation);
    if (operation.walk() != m_currentWalk)
        return;
    Q_EMIT walkCanceled({ operation.walk(), 0, operation.ranOutOfMemory() });
}

void CModel::forgetEnded(CSWalkOperation& operation)
{
    const auto found = std::find_if(m_asyncQueue.begin(), m_asyncQueue.end(),
        [&](const auto& queued) { return queued.get() == &operation; });
    if (found == m_asyncQueue.end())
        return;
    // The operation's thread has done its last step; this only collects it.
    (*found)->join();
    m_asyncQueue.erase(found);
}

// Fills the gap between the occupied size and what has been counted so far. With 500 occupied and
// 120 counted, it adds an item of 380 and raises the total to 500; an immediate second call finds
// a gap of 0 and adds nothing. Items linked after a stop are accounted for at the walk's end, when
// the operation resizes or removes this item.
void CModel::addUnscannedItem()
{
    if (!m_mresultroot || !m_mresultroot->isVol())
        return;
    auto* volume = static_cast<VolumeSystemItem*>(m_mresultroot.get());
    const std::int64_t unscanned = volume->getOccSize() - volume->gettotalsize();
    if (unscanned < 1)
        return;
    try {
        SpecialSystemItem::initWithType(
            SpecialSystemItemType::Unscanned, volume, QStringLiteral("Unscanned Disk Space"), unscanned);
    } catch (const std::bad_alloc&) {
        return; // the tree is full: the walk's end tries again
    }
    // Reached only once the item exists, so a failed allocation leaves the total as it was.
    volume->increaseTotalSize(unscanned);
}
