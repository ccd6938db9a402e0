/*
 * Follows one walk at a time: prepare resets the display, started records the walk's number,
 * progress reports move the bar, the diagram and the header, and both kinds of end meet in
 * walkEnd. A finished walk fills the bar first, a cancelled one ends at once. Reports and
 * postponed calls can arrive late, so each is checked with isCurrentWalk before it changes
 * anything.
 */
#include "Space_Atlas/scanning/ScanWalkFollower.h"

#include "Space_Atlas/scan/BiggestFilesScanList.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CollectionMarks.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/ScanAccessQuestions.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/ScanProgressDisplay.h"
#include "Space_Atlas/scanning/ScanRowDisplay.h"
#include "Space_Atlas/scanning/ScanSharedState.h"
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

ScanWalkFollower::ScanWalkFollower(const ScanSharedState& state, ScanProgressDisplay& display,
    ScanRowDisplay& rows, ScanAccessQuestions& questions, ScanFolderLists& folders, Scheduler& scheduler,
    RateDialogDefaults& settings)
    : m_state(state)
    , m_display(display)
    , m_rows(rows)
    , m_questions(questions)
    , m_folders(folders)
    , m_scheduler(scheduler)
    , m_settings(settings)
{
}

void ScanWalkFollower::prepare(const QByteArray& path)
{
    // The model must exist before a walk is prepared; it is used here without a test.
    CModel& model = *m_state.model;
    // Whether the walk is a volume's follows from its path, whichever row the list shows.
    m_display.begin(!model.getVolumeItemWithPath(path));
    // Without the reset, the first header refresh of this walk could be held back by the time of
    // the last one.
    m_lastGeneralInfoUpdateDate.reset();
    model.ClearResultsTree();
    // The walk has no number yet, so the postponed refresh is tied to this generation and reads
    // the number when it fires. A later prepare makes it stale.
    const std::uint64_t generation = ++m_progressGeneration;
    const QPointer<ScanWalkFollower> guard = this;
    m_scheduler.after(firstProgressDelayMilliseconds, [guard, generation] {
        if (guard && generation == guard->m_progressGeneration && guard->m_unendedWalk)
            guard->updateProgressDelay(*guard->m_unendedWalk);
    });
    // A folder keeps the occupied size of the last volume scanned (0 before any).
    for (const std::shared_ptr<VolumeItem>& volume : model.getVolumesInfo()) {
        // The difference is the full scale for the progress bar: a size of 500 with getfsize() at
        // 200 gives 300, and 150 counted then puts the bar at 500 of 1000.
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
    // If an earlier walk's bar was still filling, its pending callback is dropped and does not end
    // the new walk.
    m_display.cancelFinish();
}

bool ScanWalkFollower::isCurrentWalk(std::uint64_t walk) const
{
    // Both numbers must match: the one recorded by started and the model's own. After walkEnd the
    // recorded one is empty and equals no number.
    const CModel* model = m_state.model.get();
    return model && m_unendedWalk == walk && model->currentWalk() == walk;
}

void ScanWalkFollower::updateProgressDelay(std::uint64_t walk)
{
    if (!isCurrentWalk(walk))
        return;
    const std::shared_ptr<FolderSystemItem> root = m_state.model.get()->getRootItem();
    if (const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock())
        radial->UpdateRadialStructureDuringProcessByRoot(root.get());
    refreshHeaderIfDue(root);
}

void ScanWalkFollower::updateProgress(const WalkReport& report)
{
    const std::uint64_t walk = report.walk;
    if (!isCurrentWalk(walk))
        return;
    m_display.step(double(report.countedSize), m_volumeOccupied);
    // The shared pointer goes into the queued call and keeps this tree alive until it has run.
    const std::shared_ptr<FolderSystemItem> root = m_state.model.get()->getRootItem();
    // The diagram grows on a later turn of the main queue, not inside the notification.
    const QPointer<ScanWalkFollower> guard = this;
    m_scheduler.async([guard, root, walk] {
        // The walk may have ended or been replaced while the call was queued.
        if (!guard || !guard->isCurrentWalk(walk))
            return;
        if (const std::shared_ptr<ScanDiagram> radial = guard->m_state.diagram.lock())
            radial->UpdateRadialStructureDuringProcessByRoot(root.get());
    });
    refreshHeaderIfDue(root);
}

void ScanWalkFollower::refreshHeaderIfDue(const std::shared_ptr<FolderSystemItem>& root)
{
    const qint64 now = m_scheduler.nowMilliseconds();
    // The first call of a walk has no earlier time and passes; later ones must be more than the
    // interval apart.
    if (m_lastGeneralInfoUpdateDate && now - *m_lastGeneralInfoUpdateDate <= headerRefreshMilliseconds)
        return;
    const std::shared_ptr<TopLevelItem> row = m_state.selectedRow();
    const std::shared_ptr<ScanOverview>& overview = m_rows.overview();
    // Another row may be selected while the walk runs; its header must not be refreshed from here.
    if (row && root && overview && row->getFullPath() == root->getFullPath())
        overview->refreshItemInfoWithTopLevelItem(*row);
    // The time moves on even when no header was refreshed, so a return to the walk's row may wait
    // for the rest of the interval.
    m_lastGeneralInfoUpdateDate = now;
}

void ScanWalkFollower::walkfinished(const WalkReport& report)
{
    const std::uint64_t walk = report.walk;
    ScanProgressDisplay& display = m_display;
    // A repeated report while the bar is filling is dropped, otherwise it would start the run
    // again.
    if (!isCurrentWalk(walk) || display.isFinishing())
        return;
    cancelProgressRefreshes();
    // The walk stays recorded as current while the bar fills, so walkEnd can check it again when
    // called back.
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
        if (const std::shared_ptr<FolderSystemItem> root = m_state.model.get()->getRootItem())
            m_questions.tellFolderTooLargeToFinish(LocalPath::displayText(root->getFullPath()));
    }
    // No run to full here: the display goes away at once, wherever the bar stands.
    walkEnd(false, walk);
}

void ScanWalkFollower::walkEnd(bool finished, std::uint64_t walk)
{
    // Only the current walk ends here, and only once: a late report of a replaced walk
    // changes nothing.
    if (!isCurrentWalk(walk))
        return;
    // Cleared first, so a further report or callback for this walk, even one raised by the calls
    // below, fails the check above.
    m_unendedWalk.reset();
    // A cancel can come while the bar is still filling; the callback left over is dropped.
    m_display.cancelFinish();
    cancelProgressRefreshes();
    const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock();
    if (radial)
        radial->StopAnimation();
    CModel& model = *m_state.model;
    // From here on processingPath() answers none, already before the rows are reloaded.
    model.setStartPath(std::nullopt);
    m_display.end();

    // This local pointer holds the tree for the remaining steps, whatever happens to m_walkRoot.
    const std::shared_ptr<FolderSystemItem> root = model.getRootItem();
    m_walkRoot.reset();
    if (root)
        root->initSizesByLevels();
    if (const std::shared_ptr<BiggestFilesScanList> biggest = m_state.biggestFiles.lock())
        biggest->StopScanning();
    // The rows' cells are made at the reload: the row's new state comes first.
    VolumesTableController* volumes = m_state.volumes;
    if (volumes && root)
        volumes->setScannedRootInfo(
            root, finished ? TopLevelItemScanningState::finished : TopLevelItemScanningState::cancelled);
    if (volumes)
        volumes->reloadData(true);
    m_questions.showSomeFoldersWereNotScannedAlertForItem(nullptr);

    // The collection's paths are marked on the scanned tree before the diagram receives it below.
    if (const std::shared_ptr<ScanCollection> selected = m_state.collection.lock(); selected && root) {
        QByteArrayList paths;
        if (selected->getPathsArray(paths))
            CollectionMarks::updateAddedItemsToCollection(*root, paths);
    }
    const std::shared_ptr<TopLevelItem> row = m_state.selectedRow();
    // If another row is selected, the diagram keeps that row's root and the finished tree is not
    // pushed into view.
    if (row && root && row->getFullPath() == root->getFullPath())
        m_rows.setRootForRadial(walkRootAsDiagramRoot(root), row);
    if (radial)
        radial->applyRootForLists();
    // Finished and cancelled walks both reach this point, so the folder lists are saved either
    // way.
    m_folders.SavePrefParameters();
    if (m_settings.playSoundOnTheFinishOfScanning())
        platform::Sound::play(finishSoundName);
}
