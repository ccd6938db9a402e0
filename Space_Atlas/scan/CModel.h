#pragma once

#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"
#include "Space_Atlas/scan/ScanningInfoObserver.h"
#include "Space_Atlas/scan/WalkReport.h"
#include "foundation/WeakReference.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BiggestFilesScanFeed;
class CSWalkOperation;
class FolderSystemItem;
class MountedVolumes;
class TWalkerSkipList;
class VolumeItem;

// The scan model of the main window: the mounted volumes the volume list shows, the root
// of the current result tree, and the walks. It reports a walk's progress and end with the
// signals walkProgressed, walkFinished and walkCanceled, each carrying the walk's WalkReport.
// A walk that is no longer the current one (stopped and followed by a new start) announces
// nothing. Main thread only.
class CModel : public QObject {
    Q_OBJECT

public:
    using VolumeList = std::vector<std::shared_ptr<VolumeItem>>;

    explicit CModel(WeakReference<ScanningInfoObserver> observer = std::weak_ptr<ScanningInfoObserver>(),
        QObject* parent = nullptr);
    ~CModel() override;

    // Where volumes (and the walks' mount points), the purgeable estimate and the skip list
    // come from (tests replace them).
    void setVolumeSource(std::shared_ptr<const MountedVolumes> volumes);
    void setPurgeableSpaceEstimate(PurgeableSpaceEstimate estimate)
    {
        m_purgeableEstimate = std::move(estimate);
    }
    void setSkipList(std::shared_ptr<const TWalkerSkipList> skipList) { m_skipList = std::move(skipList); }
    // The arena blocks each new result tree may take (0: as many as memory allows).
    void setTreeBlockLimit(std::size_t blocks) { m_treeBlockLimit = blocks; }

    // Volumes.
    bool enumerateVolumes();
    // Refreshes the rows in place; answers whether one changed, and NO when the set of
    // volumes changed (mounts and unmounts go through the two calls below).
    bool updateVolumesInfo();
    // The new row appended to `array` (the model's list when null), or null when the path
    // is no volume to list.
    std::shared_ptr<VolumeItem> addVolumeAtPath(const QByteArray& path, VolumeList* array = nullptr);
    void removeVolFromList(const QByteArray& path);
    const VolumeList& getVolumesInfo() const { return m_volumeItems; }
    std::shared_ptr<VolumeItem> getVolumeItemWithPath(const QByteArray& path) const;

    // Walks.
    std::shared_ptr<FolderSystemItem> getRootItem() const { return m_mresultroot; }
    // Stops any walk, makes the new root (a volume root for a listed volume's path) and
    // starts walking it; `occupiedBytes` sets the walkers' progress step.
    std::shared_ptr<FolderSystemItem> StartWalkWithPath(const QByteArray& path, std::uint64_t occupiedBytes,
        WeakReference<BiggestFilesScanFeed> bigController = std::weak_ptr<BiggestFilesScanFeed>());
    // Cancels the running walk at once; it ends on its own thread and then reports
    // walkCanceled. A volume root gets its unscanned item now, and the walk
    // feeds the biggest-files list no more.
    void StopWalking();
    void ClearResultsTree();
    bool isScanning() const;
    std::optional<QByteArray> startPath() const { return m_startPath; }
    void setStartPath(std::optional<QByteArray> path);
    // The number of the current walk (0 before any), as the reports name it.
    std::uint64_t currentWalk() const { return m_currentWalk; }
    // The current walk's operation, while the model keeps it.
    std::shared_ptr<CSWalkOperation> currentOperation() const;

    // Called by the walk operation on the main thread.
    void updateprogress(CSWalkOperation& operation);
    void walkfinished(CSWalkOperation& operation);
    void walkcanceled(CSWalkOperation& operation);
    void addUnscannedItem();

Q_SIGNALS:
    void walkProgressed(const WalkReport& report);
    void walkFinished(const WalkReport& report);
    void walkCanceled(const WalkReport& report);

private:
    QByteArrayList mountedVolumePaths() const;
    void initRootItem();
    void forgetEnded(CSWalkOperation& operation);

    VolumeList m_volumeItems;
    std::shared_ptr<FolderSystemItem> m_mresultroot;
    std::vector<std::shared_ptr<CSWalkOperation>> m_asyncQueue; // walks not yet ended
    std::shared_ptr<CSWalkOperation> m_currentOperation;
    std::optional<QByteArray> m_startPath;
    WeakReference<ScanningInfoObserver> m_scanningInfoObserver;
    std::shared_ptr<const MountedVolumes> m_volumes;
    PurgeableSpaceEstimate m_purgeableEstimate;
    std::shared_ptr<const TWalkerSkipList> m_skipList;
    std::uint64_t m_currentWalk = 0;
    std::size_t m_treeBlockLimit = 0;
};
