#pragma once

#include "Space_Atlas/app/DiagramScanCommands.h"
#include "Space_Atlas/browser/SegmentController.h"

#include <QPointer>

#include <memory>

class CSTreeController;

// The application delegate's scan commands, passed on to the main window's scan controller.
class MainWindowScanCommands : public DiagramScanCommands {
public:
    explicit MainWindowScanCommands(std::weak_ptr<CSTreeController> controller);

    void startScanHomeFolder() override;
    void startScanRootVolume() override;
    void startSoftScanHomeFolder(bool softRescan) override;
    void startScanFolder(const QByteArray& path) override;
    void addFoldersAndScanFirst(const QByteArrayList& paths) override;
    // The lists' switch that switch2BiggestTable turns to the biggest files.
    void setSegmentView(SegmentController* segments) { m_segments = segments; }
    void switch2BiggestTable() override;
    void copy() override { }

private:
    std::weak_ptr<CSTreeController> m_controller;
    QPointer<SegmentController> m_segments;
};
