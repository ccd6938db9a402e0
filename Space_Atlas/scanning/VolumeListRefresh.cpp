#include "Space_Atlas/scanning/VolumeListRefresh.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "foundation/Scheduler.h"

#include <QFile>
#include <QPointer>

#include <vector>

VolumeListRefresh::VolumeListRefresh(CSTreeController& controller)
    : m_controller(controller)
{
}

void VolumeListRefresh::mountsChanged()
{
    CModel* model = m_controller.dirwalker();
    if (!model)
        return;
    const MountedVolumes systemVolumes;
    const std::shared_ptr<const MountedVolumes>& given = m_controller.environment().volumes;
    const MountedVolumes& source = given ? *given : systemVolumes;
    const QByteArrayList mounted = source.mountedVolumePaths();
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
    CModel* model = m_controller.dirwalker();
    if (!model || !model->addVolumeAtPath(path))
        return;
    fillVolumesTable(false);
}

void VolumeListRefresh::didUnmountVolume(const QByteArray& path)
{
    CModel* model = m_controller.dirwalker();
    if (!model)
        return;
    VolumesTableController* volumes = m_controller.volumesController();
    const QByteArray selected = volumes ? volumes->getSelectedVolume() : QByteArray();
    if (m_controller.getProcessingVol() == path)
        m_controller.stopAction();
    if (const std::shared_ptr<ScanDiagram> radial = m_controller.diagram())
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

void VolumeListRefresh::fillVolumesTable(bool makeVisible)
{
    VolumesTableController* volumes = m_controller.volumesController();
    CModel* model = m_controller.dirwalker();
    if (!volumes || !model)
        return;
    const QByteArray remembered = volumes->getSelectedVolume();
    volumes->resetVolumesArray();
    volumes->rows().addVolumes(model->getVolumesInfo());
    static const std::vector<std::shared_ptr<FolderItem>> none;
    const ScanFolderLists& folders = m_controller.folderLists();
    volumes->rows().addFFolders(folders.favourites() ? folders.favourites()->getFoldersArray() : none,
        folders.recents() ? folders.recents()->getFoldersArray() : none);
    volumes->reloadData(false);
    if (!remembered.isEmpty()) {
        volumes->selectVolumeByNameOrAny(remembered);
        if (makeVisible)
            volumes->makeSelectedVolumeVisible();
    }
}

void VolumeListRefresh::simpleUpdateVolumesInfo()
{
    CModel* model = m_controller.dirwalker();
    if (!model || !model->updateVolumesInfo())
        return;
    fillVolumesTable(false);
    refreshSelectedRowInfo();
    if (const std::shared_ptr<ScanDiagram> radial = m_controller.diagram())
        radial->updateRadialView();
}

void VolumeListRefresh::refreshSelectedRowInfo()
{
    const std::shared_ptr<ScanOverview>& overview = m_controller.rowDisplay().overview();
    if (const std::shared_ptr<TopLevelItem> row = m_controller.selectedRow(); row && overview)
        overview->refreshItemInfoWithTopLevelItem(*row);
}

void VolumeListRefresh::scheduleVolumeRefresh(int milliseconds)
{
    const QPointer<CSTreeController> guard = &m_controller;
    m_controller.scheduler().after(milliseconds, [guard] {
        if (guard)
            guard->volumeList().periodicUpdateVolumesInfo();
    });
}

void VolumeListRefresh::periodicUpdateVolumesInfo()
{
    simpleUpdateVolumesInfo();
    scheduleVolumeRefresh(volumeRefreshMilliseconds);
}
