#pragma once

#include "Space_Atlas/app/DiagramScanCommands.h"

#include <memory>

class CSTreeController;

// The application delegate's scan commands, passed on to the main window's scan controller.
class MainWindowScanCommands : public DiagramScanCommands {
public:
    explicit MainWindowScanCommands(std::weak_ptr<CSTreeController> controller);

    void startScanHomeFolder() override;
    void startScanRootVolume() override;
    void startSoftScanHomeFolder(bool softRescan) override;
    void startScanFolder(const QString& path) override;
    void addFoldersAndScanFirst(const QStringList& paths) override;
    // The lists come later: nothing to switch to yet.
    void switch2BiggestTable() override { }
    void copy() override { }

private:
    std::weak_ptr<CSTreeController> m_controller;
};
