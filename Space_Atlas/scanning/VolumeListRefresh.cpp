/*
 * Brings the volume table in line with the model, and the model in line with the mounted volumes.
 * mountsChanged compares the two lists and passes each difference to the mount or unmount handler,
 * while a self-renewing timer has the model read its volume figures again. Additions and changed
 * figures rebuild the table through fillVolumesTable; a removal takes out its one row. Both ways
 * read the selection first and restore it last.
 */
#include "Space_Atlas/scanning/VolumeListRefresh.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/ScanRowDisplay.h"
#include "Space_Atlas/scanning/ScanSharedState.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "foundation/Scheduler.h"

#include <QFile>
#include <QPointer>

#include <vector>

// The state, folder lists, row display and scheduler are kept by reference and must outlive this
// object; only the mount table is shared.
VolumeListRefresh::VolumeListRefresh(const ScanSharedState& state, const ScanFolderLists& folders,
    const ScanRowDisplay& rows, Scheduler& scheduler, std::shared_ptr<const MountedVolumes> volumes)
    : m_state(state)
    , m_folders(folders)
    , m_rows(rows)
    , m_scheduler(scheduler)
    , m_volumes(std::move(volumes))
{
}

void VolumeListRefresh::mountsChanged()
{
    const CModel* model = m_state.model.get();
    if (!model)
        return;
    // Declared outside the choice below because `source` may refer to it until the method ends.
    const MountedVolumes systemVolumes;
    const MountedVolumes& source = m_volumes ? *m_volumes : systemVolumes;
    const QByteArrayList mounted = source.mountedVolumePaths();
    // The paths are collected first, since the handlers below change the model's list. With A and
    // B listed and B and C mounted, A is removed, C is added and B is left alone.
    QByteArrayList listed;
    for (const std::shared_ptr<VolumeItem>& volume : model->getVolumesInfo()) {
        if (volume)
            listed.append(volume->getPath());
    }
    for (const QByteArray& path : listed) {
        if (!mounted.contains(path))
            didUnmountVolume(path);
    }
    for (const QByteArray& path : mounted) {
        if (!listed.contains(path))
            didMountVolume(path);
    }
}

void VolumeListRefresh::didMountVolume(const QByteArray& path)
{
    CModel* model = m_state.model.get();
    if (!model || !model->addVolumeAtPath(path))
        return;
    fillVolumesTable(false);
}

void VolumeListRefresh::didUnmountVolume(const QByteArray& path)
{
    CModel* model = m_state.model.get();
    if (!model)
        return;
    VolumesTableController* volumes = m_state.volumes;
    // Read before the row goes, so that it can be asked for again at the end.
    const QByteArray selected = volumes ? volumes->getSelectedVolume() : QByteArray();
    // A walk of this volume is stopped before its diagram, results and list entry are dropped.
    if (m_state.processingPath() == path)
        m_state.stopWalk();
    if (const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock())
        radial->volumeWasRemoved(path);
    // The model lets go of a result on the volume too: nothing keeps the tree alive.
    if (const std::shared_ptr<FolderSystemItem> root = model->getRootItem();
        root && root->getFullPath() == path)
        model->ClearResultsTree();
    model->removeVolFromList(path);
    if (volumes) {
        volumes->volumesCountChanged(false, path, nullptr);
        volumes->selectVolumeByNameOrAny(selected);
    }
}

void VolumeListRefresh::fillVolumesTable(
    const ScanSharedState& state, const ScanFolderLists& folders, bool makeVisible)
{
    VolumesTableController* volumes = state.volumes;
    const CModel* model = state.model.get();
    if (!volumes || !model)
        return;
    // Has to be read before resetVolumesArray, which starts the rows afresh.
    const QByteArray remembered = volumes->getSelectedVolume();
    volumes->resetVolumesArray();
    volumes->rows().addVolumes(model->getVolumesInfo());
    // Stands in for a folder list that is absent, so addFFolders still runs and adds its fixed
    // rows.
    static const std::vector<std::shared_ptr<FolderItem>> none;
    volumes->rows().addFFolders(folders.favourites() ? folders.favourites()->getFoldersArray() : none,
        folders.recents() ? folders.recents()->getFoldersArray() : none);
    // The view is told only after volumes and folders are all in place, and the selection needs
    // the reloaded rows.
    volumes->reloadData(false);
    if (!remembered.isEmpty()) {
        volumes->selectVolumeByNameOrAny(remembered);
        if (makeVisible)
            volumes->makeSelectedVolumeVisible();
    }
}

void VolumeListRefresh::simpleUpdateVolumesInfo()
{
    CModel* model = m_state.model.get();
    // When the model reports no update, the table, header and diagram are left as they are.
    if (!model || !model->updateVolumesInfo())
        return;
    fillVolumesTable(false);
    refreshSelectedRowInfo();
    if (const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock())
        radial->updateRadialView();
}

void VolumeListRefresh::refreshSelectedRowInfo()
{
    const std::shared_ptr<ScanOverview>& overview = m_rows.overview();
    if (const std::shared_ptr<TopLevelItem> row = m_state.selectedRow(); row && overview)
        overview->refreshItemInfoWithTopLevelItem(*row);
}

void VolumeListRefresh::scheduleVolumeRefresh(int milliseconds)
{
    // The timer may fire after this object is gone; the guarded pointer is null by then and the
    // call is dropped.
    const QPointer<VolumeListRefresh> guard = this;
    m_scheduler.after(milliseconds, [guard] {
        if (guard)
            guard->periodicUpdateVolumesInfo();
    });
}

void VolumeListRefresh::periodicUpdateVolumesInfo()
{
    simpleUpdateVolumesInfo();
    // Each run books the next one, whatever the update found. Start this only once: every further
    // call begins another chain of refreshes beside the first.
    scheduleVolumeRefresh(volumeRefreshMilliseconds);
}
