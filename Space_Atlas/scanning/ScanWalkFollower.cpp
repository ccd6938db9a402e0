#include "Space_Atlas/scanning/ScanWalkFollower.h"

#include "Space_Atlas/scan/BiggestFilesScanList.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CollectionMarks.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/ScanAccessQuestions.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/ScanProgressDisplay.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"
#include "platform/Sound.h"

#include <QFile>
#include <QPointer>

namespace {

// A tree folder as a diagram root, sharing ownership of its tree.
std::shared_ptr<VolumeFolderProtocol> walkRootAsDiagramRoot(const std::shared_ptr<FolderSystemItem>& folder)
{
    return std::shared_ptr<VolumeFolderProtocol>(folder, static_cast<VolumeFolderProtocol*>(folder.get()));
}

} // namespace

ScanWalkFollower::ScanWalkFollower(CSTreeController& controller)
    : m_controller(controller)
{
}

void ScanWalkFollower::prepare(const QByteArray& path)
{
    CModel& model = *m_controller.dirwalker();
    // Whether the walk is a volume's follows from its path, whichever row the list shows.
    m_controller.progressDisplay().begin(!model.getVolumeItemWithPath(path));
    m_lastGeneralInfoUpdateDate.reset();
    model.ClearResultsTree();
    const std::uint64_t generation = ++m_progressGeneration;
    const QPointer<CSTreeController> guard = &m_controller;
    m_controller.scheduler().after(firstProgressDelayMilliseconds, [guard, generation] {
        if (!guard)
            return;
        ScanWalkFollower& follower = guard->walkFollower();
        if (generation == follower.m_progressGeneration && follower.m_unendedWalk)
            follower.updateProgressDelay(*follower.m_unendedWalk);
    });
    // A folder keeps the occupied size of the last volume scanned (0 before any).
    for (const std::shared_ptr<VolumeItem>& volume : model.getVolumesInfo()) {
        if (volume && volume->getPath() == path) {
            m_volumeOccupied = volume->getsize() - volume->getfsize();
            return;
        }
    }
}

void ScanWalkFollower::started(std::uint64_t walk, std::shared_ptr<FolderSystemItem> root)
{
    m_unendedWalk = walk;
    m_walkRoot = std::move(root);
    m_controller.progressDisplay().cancelFinish();
}

bool ScanWalkFollower::isCurrentWalk(std::uint64_t walk) const
{
    const CModel* model = m_controller.dirwalker();
    return model && m_unendedWalk == walk && model->currentWalk() == walk;
}

void ScanWalkFollower::updateProgressDelay(std::uint64_t walk)
{
    if (!isCurrentWalk(walk))
        return;
    const std::shared_ptr<FolderSystemItem> root = m_controller.dirwalker()->getRootItem();
    if (const std::shared_ptr<ScanDiagram> radial = m_controller.diagram())
        radial->UpdateRadialStructureDuringProcessByRoot(root.get());
    refreshHeaderIfDue(root);
}

void ScanWalkFollower::updateProgress(const WalkReport& report)
{
    const std::uint64_t walk = report.walk;
    if (!isCurrentWalk(walk))
        return;
    m_controller.progressDisplay().step(double(report.countedSize), m_volumeOccupied);
    const std::shared_ptr<FolderSystemItem> root = m_controller.dirwalker()->getRootItem();
    // The diagram grows on a later turn of the main queue, not inside the notification.
    const QPointer<CSTreeController> guard = &m_controller;
    m_controller.scheduler().async([guard, root, walk] {
        if (!guard || !guard->walkFollower().isCurrentWalk(walk))
            return;
        if (const std::shared_ptr<ScanDiagram> radial = guard->diagram())
            radial->UpdateRadialStructureDuringProcessByRoot(root.get());
    });
    refreshHeaderIfDue(root);
}

void ScanWalkFollower::refreshHeaderIfDue(const std::shared_ptr<FolderSystemItem>& root)
{
    const qint64 now = m_controller.scheduler().nowMilliseconds();
    if (m_lastGeneralInfoUpdateDate && now - *m_lastGeneralInfoUpdateDate <= headerRefreshMilliseconds)
        return;
    const std::shared_ptr<TopLevelItem> row = m_controller.selectedRow();
    const std::shared_ptr<ScanOverview>& overview = m_controller.rowDisplay().overview();
    if (row && root && overview && row->getFullPath() == root->getFullPath())
        overview->refreshItemInfoWithTopLevelItem(*row);
    m_lastGeneralInfoUpdateDate = now;
}

void ScanWalkFollower::walkfinished(const WalkReport& report)
{
    const std::uint64_t walk = report.walk;
    ScanProgressDisplay& display = m_controller.progressDisplay();
    if (!isCurrentWalk(walk) || display.isFinishing())
        return;
    cancelProgressRefreshes();
    display.finish(walk, [this, walk] { walkEnd(true, walk); });
}

void ScanWalkFollower::walkcanceled(const WalkReport& report)
{
    const std::uint64_t walk = report.walk;
    if (!isCurrentWalk(walk))
        return;
    cancelProgressRefreshes();
    // Before the end's own questions: the access sheets queue behind it.
    if (report.outOfMemory) {
        if (const std::shared_ptr<FolderSystemItem> root = m_controller.dirwalker()->getRootItem())
            m_controller.accessQuestions().tellFolderTooLargeToFinish(LocalPath::displayText(root->getFullPath()));
    }
    walkEnd(false, walk);
}

void ScanWalkFollower::walkEnd(bool finished, std::uint64_t walk)
{
    // Only the current walk ends here, and only once: a late report of a replaced walk
    // changes nothing.
    if (!isCurrentWalk(walk))
        return;
    m_unendedWalk.reset();
    m_controller.progressDisplay().cancelFinish();
    cancelProgressRefreshes();
    const std::shared_ptr<ScanDiagram> radial = m_controller.diagram();
    if (radial)
        radial->StopAnimation();
    CModel& model = *m_controller.dirwalker();
    model.setStartPath(std::nullopt);
    m_controller.progressDisplay().end();

    const std::shared_ptr<FolderSystemItem> root = model.getRootItem();
    m_walkRoot.reset();
    if (root)
        root->initSizesByLevels();
    if (const std::shared_ptr<BiggestFilesScanList> biggest = m_controller.biggestFilesList())
        biggest->StopScanning();
    // The rows' cells are made at the reload: the row's new state comes first.
    VolumesTableController* volumes = m_controller.volumesController();
    if (volumes && root)
        volumes->setScannedRootInfo(
            root, finished ? TopLevelItemScanningState::finished : TopLevelItemScanningState::cancelled);
    if (volumes)
        volumes->reloadData(true);
    m_controller.accessQuestions().showSomeFoldersWereNotScannedAlertForItem(nullptr);

    if (const std::shared_ptr<ScanCollection> selected = m_controller.collection(); selected && root) {
        QByteArrayList paths;
        if (selected->getPathsArray(paths))
            CollectionMarks::updateAddedItemsToCollection(*root, paths);
    }
    const std::shared_ptr<TopLevelItem> row = m_controller.selectedRow();
    if (row && root && row->getFullPath() == root->getFullPath())
        m_controller.rowDisplay().setRootForRadial(walkRootAsDiagramRoot(root), row);
    if (radial)
        radial->applyRootForLists();
    m_controller.folderLists().SavePrefParameters();
    if (m_controller.environment().settings->playSoundOnTheFinishOfScanning())
        platform::Sound::play(finishSoundName);
}
