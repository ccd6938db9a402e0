#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ScanOverview;
class StateSaverManager;
class TopLevelItem;
class VolumeFolderProtocol;
struct ScanSharedState;

// What the window shows of the selected row: its last browsed root in the diagram (kept per
// row by the browsing-state store), the overview beside it, and the diagram's pause while the
// window is resized.
class ScanRowDisplay {
public:
    // Shows in `state`'s diagram and tells its scan state which row is selected.
    explicit ScanRowDisplay(const ScanSharedState& state);
    ScanRowDisplay(const ScanRowDisplay&) = delete;
    ScanRowDisplay& operator=(const ScanRowDisplay&) = delete;

    // The overview beside the diagram (made by its own package) and the container it shows in.
    void setOverview(std::shared_ptr<ScanOverview> overview) { m_overview = std::move(overview); }
    const std::shared_ptr<ScanOverview>& overview() const { return m_overview; }
    void setContentContainer(QWidget* container) { m_contentContainer = container; }
    // The browsed root of every row.
    const std::shared_ptr<StateSaverManager>& stateSaverManager() const { return m_stateSaverManager; }

    void didSelectionChange(const std::shared_ptr<TopLevelItem>& row);
    void setRootForRadial(
        const std::shared_ptr<VolumeFolderProtocol>& root, const std::shared_ptr<TopLevelItem>& row);
    void updateContent();
    // A walk of `root` began: the overview follows it, animated unless it showed a scanned root.
    void showStartedWalk(VolumeFolderProtocol* root, bool shownRootWasScanned);

    // Window changes the diagram pauses for.
    void windowWillStartLiveResize();
    void windowDidEndLiveResize();

private:
    const ScanSharedState& m_state;
    std::shared_ptr<ScanOverview> m_overview;
    QPointer<QWidget> m_contentContainer;
    std::shared_ptr<StateSaverManager> m_stateSaverManager;
};
