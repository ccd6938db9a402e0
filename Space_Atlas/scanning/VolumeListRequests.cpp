/*
 * Passes the volume list's requests on to the scan controller and the objects it owns or hands
 * out, and shows rows through the file manager and the preview panel. It keeps no state but the
 * controller reference, so each request looks up the current collection, overview or selected row
 * anew, and most do nothing when that is absent. The menu commands take the selected row and reuse
 * the methods that work on given items.
 */
#include "Space_Atlas/scanning/VolumeListRequests.h"

#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/VolumeListRefresh.h"
#include "foundation/gui/FinderReveal.h"
#include "platform/LocalPath.h"

#include <QUrl>

// The controller is held by reference and must outlive this object.
VolumeListRequests::VolumeListRequests(CSTreeController& controller)
    : m_controller(controller)
{
}

std::optional<QByteArray> VolumeListRequests::getProcessingVol() const
{
    return m_controller.getProcessingVol();
}

void VolumeListRequests::startAction()
{
    m_controller.startAction();
}

void VolumeListRequests::startWalkOfPath(const QByteArray& path)
{
    m_controller.startWalkOfPath(path);
}

void VolumeListRequests::stopAction()
{
    m_controller.stopAction();
}

// The sender is not used: the refresh works on the table in the shared state.
void VolumeListRequests::simpleUpdateVolumesInfo(VolumesTableController&)
{
    m_controller.volumeList().simpleUpdateVolumesInfo();
}

void VolumeListRequests::actionScanFolder()
{
    m_controller.startCommands()->actionScanFolder();
}

void VolumeListRequests::didSelectionChange(const std::shared_ptr<TopLevelItem>& row)
{
    m_controller.rowDisplay().didSelectionChange(row);
}

void VolumeListRequests::removeChildrenOfFolderItem(FolderSystemItem& root)
{
    // With no collection there is nothing showing the tree, and the request is dropped.
    if (const std::shared_ptr<ScanCollection> selected = m_controller.collection())
        selected->removeChildrenOfFolderItem(root);
}

void VolumeListRequests::makeOverviewActive()
{
    if (const std::shared_ptr<ScanOverview>& overview = m_controller.rowDisplay().overview())
        overview->makeActive();
}

void VolumeListRequests::openFileItemsInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items)
{
    for (const std::shared_ptr<TopLevelItem>& item : items) {
        if (item)
            FinderReveal::revealInFinderColumnWindow(LocalPath::url(item->getPath()));
    }
}

void VolumeListRequests::openQuickLookInFinder(const std::shared_ptr<TopLevelItem>& item)
{
    if (!item)
        return;
    QuickLookController& quickLook = QuickLookController::sharedQuickLookController();
    // The item is set before the panel is shown, so it opens on the right content. The panel's
    // visibility alone decides what follows: an open panel is closed even if it was showing
    // another item.
    quickLook.setFileItems({}, { item->getFullPath() });
    if (QuickLookController::isVisible())
        quickLook.closePreviewPanel();
    else
        quickLook.showPreviewPanel();
}

void VolumeListRequests::openItemInfoInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items)
{
    for (const std::shared_ptr<TopLevelItem>& item : items) {
        if (item)
            FinderReveal::showItemProperties(LocalPath::url(item->getPath()));
    }
}

void VolumeListRequests::openQuickLookInFinderIfVisible(const std::shared_ptr<TopLevelItem>& item)
{
    // A closed panel is left untouched, so moving through the rows does not load previews nobody
    // sees.
    if (item && QuickLookController::isVisible())
        QuickLookController::sharedQuickLookController().setFileItems({}, { item->getFullPath() });
}

void VolumeListRequests::revealVolumeInFinder()
{
    // The row is held by a shared pointer for the whole call, and with nothing selected the
    // command does nothing.
    if (const std::shared_ptr<TopLevelItem> row = m_controller.selectedRow())
        openFileItemsInFinder({ row });
}

void VolumeListRequests::getVolumeInformation()
{
    if (const std::shared_ptr<TopLevelItem> row = m_controller.selectedRow())
        openItemInfoInFinder({ row });
}

void VolumeListRequests::openQuickLook()
{
    if (const std::shared_ptr<TopLevelItem> row = m_controller.selectedRow())
        openQuickLookInFinder(row);
}
