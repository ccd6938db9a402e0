#pragma once

#include "Space_Atlas/scanning/FilesDraggableViewDelegate.h"

#include <QByteArrayList>
#include <QList>
#include <QUrl>

class CSTreeController;
class QAction;

// The commands the menus, the drop area and the application send to start scans: the row
// selected, the root volume, the home folder, folders chosen or dropped; and whether each menu
// command is enabled on the selected row.
class ScanStartCommands : public FilesDraggableViewDelegate {
public:
    explicit ScanStartCommands(CSTreeController& controller);
    ScanStartCommands(const ScanStartCommands&) = delete;
    ScanStartCommands& operator=(const ScanStartCommands&) = delete;

    void toggleStartStopScan();
    void leftPanelScanSelectedItem();
    void startScanRootVolume();
    void startHomeFolder();
    void softStartHomeFolder(bool soft);

    // Folder commands.
    void addFoldersAndScanFirst(const QByteArrayList& paths);
    void filesDraggableView(FilesDraggableView& view, const QList<QUrl>& folders) override;
    void actionScanFolder();

    // The commands of the menus on the selected row: whether each is enabled, its title and
    // whether it shows (set on `item` when given).
    enum class MenuCommand {
        scanFolder,
        toggleStartStopScan,
        removeFolder,
        scanSelectedItem,
        addToFavorites
    };
    bool validateMenuItem(MenuCommand command, QAction* item) const;

private:
    CSTreeController& m_controller;
};
