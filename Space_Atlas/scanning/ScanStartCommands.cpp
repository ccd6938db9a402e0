#include "Space_Atlas/scanning/ScanStartCommands.h"

#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/VolumesTableController.h"

#include <QAction>
#include <QDir>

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
    if (!m_controller.isProcessing())
        m_controller.startAction();
}

void ScanStartCommands::startScanRootVolume()
{
    if (VolumesTableController* volumes = m_controller.volumesController())
        volumes->selectVolumeByNameOrAny(QStringLiteral("/"));
    m_controller.startAction();
}

void ScanStartCommands::startHomeFolder()
{
    if (VolumesTableController* volumes = m_controller.volumesController())
        volumes->selectHomeFolder();
    m_controller.startAction();
}

void ScanStartCommands::softStartHomeFolder(bool soft)
{
    if (!soft) {
        startHomeFolder();
        return;
    }
    VolumesTableController* volumes = m_controller.volumesController();
    const std::shared_ptr<TopLevelItem> home = volumes ? volumes->selectHomeFolder() : nullptr;
    if (home && !home->isScanned())
        m_controller.startAction();
}

void ScanStartCommands::addFoldersAndScanFirst(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // The others are listed first, so that the row scanned is the one left selected.
    for (qsizetype index = 1; index < paths.size(); ++index)
        m_controller.doScanFolder(paths[index], false);
    m_controller.doScanFolder(paths.first(), true);
}

void ScanStartCommands::filesDraggableView(FilesDraggableView&, const QList<QUrl>& folders)
{
    QStringList paths;
    for (const QUrl& url : folders)
        paths.append(url.toLocalFile());
    addFoldersAndScanFirst(paths);
}

void ScanStartCommands::actionScanFolder()
{
    if (const std::optional<QString> folder
        = m_controller.environment().chooseFolder(m_controller.mainWindow()))
        m_controller.doScanFolder(*folder);
}

bool ScanStartCommands::validateMenuItem(MenuCommand command, QAction* item) const
{
    const std::shared_ptr<ScanCollection> selected = m_controller.collection();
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
        const bool recent = folderRow && folderLists.isRecentFolder(row->getPath());
        if (item) {
            // The home folder stays among the favourites.
            item->setVisible(folderRow && (recent || row->getPath() != QDir::homePath()));
            item->setText(recent ? QStringLiteral("Remove Folder from Recents")
                                 : QStringLiteral("Remove Folder from Favorites"));
        }
        return folderRow && !reviewVisible;
    }
    case MenuCommand::scanSelectedItem:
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
    return false;
}
