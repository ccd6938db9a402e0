/*
 * Turns user commands into calls on the controller: startAction leaves the choice of row to it,
 * startWalkOfPath names the path, and doScanFolder takes a folder that may have no row yet. The
 * root and home commands select a row in the volume list before they start a walk. Nothing is kept
 * between commands except the controller reference, so the list, the model and the selected row
 * are fetched anew each time.
 */
#include "Space_Atlas/scanning/ScanStartCommands.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "platform/LocalPath.h"

#include <QAction>

#include <algorithm>

ScanStartCommands::ScanStartCommands(CSTreeController& controller)
    : m_controller(controller)
{
}

void ScanStartCommands::toggleStartStopScan()
{
    if (m_controller.isProcessing())
        m_controller.stopAction();
    else
        m_controller.startAction();
}

void ScanStartCommands::leftPanelScanSelectedItem()
{
    // Unlike the toggle, this command does not stop a running walk; it is ignored then.
    if (!m_controller.isProcessing())
        m_controller.startAction();
}

void ScanStartCommands::startScanRootVolume()
{
    VolumesTableController* volumes = m_controller.volumesController();
    CModel* model = m_controller.dirwalker();
    if (!volumes || !model)
        return;
    // The volume at "/", else the first volume the model lists; the list shows its row.
    QByteArray path = QByteArrayLiteral("/");
    if (!model->getVolumeItemWithPath(path)) {
        const CModel::VolumeList& listed = model->getVolumesInfo();
        // The list may hold null entries; they are skipped, so the row found can be dereferenced.
        const auto first
            = std::find_if(listed.begin(), listed.end(), [](const auto& row) { return row != nullptr; });
        if (first == listed.end()) {
            // No volume at all: whatever row the list offers.
            volumes->selectVolumeByNameOrAny(path);
            // No volume stands behind the path here, so the controller starts from its own choice
            // instead of a path.
            m_controller.startAction();
            return;
        }
        path = (*first)->getPath();
    }
    // Selecting first matters: during the walk and at its end, the header and the diagram are
    // updated for the selected row only if its path is the walk's.
    volumes->selectVolumeByNameOrAny(path);
    m_controller.startWalkOfPath(path);
}

void ScanStartCommands::startHomeFolder()
{
    VolumesTableController* volumes = m_controller.volumesController();
    // A missing list is treated like a missing home row, so the scan starts by path in both cases.
    const std::shared_ptr<TopLevelItem> home = volumes ? volumes->selectHomeFolder() : nullptr;
    if (home)
        m_controller.startWalkOfPath(home->getPath());
    else
        m_controller.doScanFolder(LocalPath::home()); // no home row: the home folder gets one
}

void ScanStartCommands::softStartHomeFolder(bool soft)
{
    if (!soft) {
        startHomeFolder();
        return;
    }
    VolumesTableController* volumes = m_controller.volumesController();
    const std::shared_ptr<TopLevelItem> home = volumes ? volumes->selectHomeFolder() : nullptr;
    // The soft start has already selected the home row above; it scans only a row not scanned yet,
    // and does nothing more without one.
    if (home && !home->isScanned())
        m_controller.startWalkOfPath(home->getPath());
}

void ScanStartCommands::addFoldersAndScanFirst(const QByteArrayList& paths)
{
    m_controller.doScanFolders(paths);
}

void ScanStartCommands::filesDraggableView(FilesDraggableView&, const QList<QUrl>& folders)
{
    QByteArrayList paths;
    for (const QUrl& url : folders) {
        // Entries that give no local path are dropped and the rest keep their order, so the first
        // usable folder stays first. The list passed on may be empty.
        if (const QByteArray path = LocalPath::fromUrl(url); !path.isEmpty())
            paths.append(path);
    }
    addFoldersAndScanFirst(paths);
}

void ScanStartCommands::actionScanFolder()
{
    // No folder chosen means no scan.
    if (const std::optional<QByteArray> folder
        = m_controller.environment().chooseFolder(m_controller.mainWindow()))
        m_controller.doScanFolder(*folder);
}

bool ScanStartCommands::validateMenuItem(MenuCommand command, QAction* item) const
{
    const std::shared_ptr<ScanCollection> selected = m_controller.collection();
    // Without a collection the review counts as closed.
    const bool reviewVisible = selected && selected->isReviewWindowVisible();
    const bool processing = m_controller.isProcessing();
    const std::shared_ptr<TopLevelItem> row = m_controller.selectedRow();
    const ScanFolderLists& folderLists = m_controller.folderLists();
    switch (command) {
    case MenuCommand::scanFolder:
        return !reviewVisible && !processing;
    case MenuCommand::toggleStartStopScan:
        if (item)
            item->setText(processing ? QStringLiteral("Stop Scanning") : QStringLiteral("Scan"));
        return !reviewVisible;
    case MenuCommand::removeFolder: {
        const bool folderRow = row && row->isFolder();
        // The folder test comes first: it is false for a null row, and the path is then not read.
        const bool recent = folderRow && folderLists.isRecentFolder(row->getPath());
        // With no folder row the first test already hides the item, before getPath() is reached. A
        // favourite other than the home folder shows with the Favorites title; a recent folder
        // shows with the Recents title, even if it is the home folder.
        if (item) {
            // The home folder stays among the favourites.
            item->setVisible(folderRow && (recent || row->getPath() != LocalPath::home()));
            item->setText(recent ? QStringLiteral("Remove Folder from Recents")
                                 : QStringLiteral("Remove Folder from Favorites"));
        }
        return folderRow && !reviewVisible;
    }
    case MenuCommand::scanSelectedItem:
        // The title is chosen only between walks; during one the old title stays on the disabled
        // item.
        if (item && !processing)
            item->setText(row && row->isScanned() ? QStringLiteral("Rescan") : QStringLiteral("Scan"));
        return !processing;
    case MenuCommand::addToFavorites: {
        const bool enabled = folderLists.isSelectedRecentFolder();
        if (item)
            item->setVisible(enabled);
        return enabled;
    }
    }
    // Each case above returns, so only a value outside the enumerators gets here.
    return false;
}
