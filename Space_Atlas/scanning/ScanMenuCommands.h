#pragma once

#include <memory>

class QAction;
class TopLevelItem;

// The scan commands of the menus on the selected row.
enum class ScanMenuCommand {
    scanFolder,
    toggleStartStopScan,
    removeFolder,
    scanSelectedItem,
    addToFavorites
};

// What the scan commands of the menus depend on.
struct ScanMenuState {
    // The review sheet is open over the window.
    bool reviewVisible = false;
    // A walk runs.
    bool processing = false;
    // The row selected in the volume list, or none; whether it is a recent folder's.
    std::shared_ptr<TopLevelItem> row;
    bool rowIsRecentFolder = false;
};

// Whether `command` is enabled in `state`; its title and whether it shows are set on `item`
// when given.
bool validateScanMenuItem(ScanMenuCommand command, QAction* item, const ScanMenuState& state);
