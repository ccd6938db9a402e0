#pragma once

#include "Space_Atlas/scanning/ScanOverview.h"

#include <QWidget>

#include <functional>

class OverviewVolumeViewController;
class QStackedLayout;
class VolumeGeneralInfoView;

// The panel beside the diagram: for a row not scanned yet, the program's name above the
// volume overview; for a row's result, the row's header above the area of the result's
// lists.
class ScanOverviewPanel : public QWidget, public ScanOverview {
    Q_OBJECT
public:
    explicit ScanOverviewPanel(QWidget* parent = nullptr);
    ~ScanOverviewPanel() override;

    // Run by a double click in the overview panel (the diagram scans the selected row).
    void setScanAction(std::function<void()> action);

    QWidget* view() override { return this; }
    void updateWithItem(VolumeFolderProtocol* item, bool rescan) override;
    void animateSwitchToScannedStateWithItem(VolumeFolderProtocol* item) override;
    void refreshItemInfoWithTopLevelItem(const TopLevelItem& row) override;

    OverviewVolumeViewController* overviewPanel() const { return m_overviewVC; }
    VolumeGeneralInfoView* header() const { return m_topLevelInfoContainer; }
    QWidget* listsPlaceholder() const { return m_filesContainer; }
    bool showsResults() const;

private:
    void showResults();

    QStackedLayout* m_layouts;
    QWidget* m_overviewPage;
    OverviewVolumeViewController* m_overviewVC;
    QWidget* m_resultsPage;
    VolumeGeneralInfoView* m_topLevelInfoContainer;
    QWidget* m_filesContainer;
};
