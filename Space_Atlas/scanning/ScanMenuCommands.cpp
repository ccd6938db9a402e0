/*
 * Answers whether a scan command is enabled and, in the same pass, sets the title or visibility of
 * its menu item. Apart from the home path it reads only the state passed in, so the answer is as
 * current as that snapshot.
 */
#include "Space_Atlas/scanning/ScanMenuCommands.h"

#include "Space_Atlas/scan/TopLevelItem.h"
#include "platform/LocalPath.h"

#include <QAction>

bool validateScanMenuItem(ScanMenuCommand command, QAction* item, const ScanMenuState& state)
{
    const std::shared_ptr<TopLevelItem>& row = state.row;
    // The flag counts only together with a folder row: set without one, it is ignored.
    const bool recent = row && row->isFolder() && state.rowIsRecentFolder;
    switch (command) {
    case ScanMenuCommand::scanFolder:
        return !state.reviewVisible && !state.processing;
    case ScanMenuCommand::toggleStartStopScan:
        if (item)
            item->setText(state.processing ? QStringLiteral("Stop Scanning") : QStringLiteral("Scan"));
        return !state.reviewVisible;
    case ScanMenuCommand::removeFolder: {
        const bool folderRow = row && row->isFolder();
        // The item is optional; the enabled answer below does not depend on it.
        if (item) {
            // The home folder stays among the favourites.
            item->setVisible(folderRow && (recent || row->getPath() != LocalPath::home()));
            item->setText(recent ? QStringLiteral("Remove Folder from Recents")
                                 : QStringLiteral("Remove Folder from Favorites"));
        }
        return folderRow && !state.reviewVisible;
    }
    case ScanMenuCommand::scanSelectedItem:
        // During a walk the title stays as it was and the command is disabled.
        if (item && !state.processing)
            item->setText(row && row->isScanned() ? QStringLiteral("Rescan") : QStringLiteral("Scan"));
        return !state.processing;
    case ScanMenuCommand::addToFavorites:
        if (item)
            item->setVisible(recent);
        return recent;
    }
    return false;
}
