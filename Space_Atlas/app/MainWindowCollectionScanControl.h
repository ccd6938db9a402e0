#pragma once

#include "Space_Atlas/operations/DoCollectionScanControl.h"

#include <memory>

class CSTreeController;

// What the collection asks of the scan controller in the main window: its main button starts
// and stops the scans, and the review sheet's rows open the preview window.
class MainWindowCollectionScanControl : public DoCollectionScanControl {
public:
    explicit MainWindowCollectionScanControl(std::weak_ptr<CSTreeController> trees);

    void startAction() override;
    void stopAction() override;
    void showPreviewForPath(const QByteArray& path) override;

private:
    std::weak_ptr<CSTreeController> m_trees;
};
