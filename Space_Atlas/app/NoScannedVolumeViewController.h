#pragma once

#include "Space_Atlas/browser/ListProxyControllerListener.h"
#include "Space_Atlas/scanning/ScanOverview.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class BiggestFilesController;
class FolderSystemItem;
class ListProxyController;
class NoScannedVolumeViewControllerListener;
class OverviewOutlineBrowser;
class QAbstractAnimation;
class ScanResultsPage;
class Scheduler;
class SegmentController;
class VolumeOverviewPage;
class VolumeStateObject;

// The content beside the diagram for the row selected in the volume list, in one of two
// pages. Before the row is scanned: the row's overview (`overviewPage()`). Once a result
// exists: the results (`resultsPage()`) with the list the switch chooses, the column
// browser or the biggest files. The first scan of a row switches with an animation (the
// overview fades and slides out while the lists slide up); every other switch is
// immediate. The results' arrow hint asks for a selection while the shown list has items
// and none is selected.
class NoScannedVolumeViewController : public QWidget,
                                      public ScanOverview,
                                      public ListProxyControllerListener {
public:
    static constexpr int fadeMilliseconds = 300;
    static constexpr int slideMilliseconds = 593;
    static constexpr int arrowFadeMilliseconds = 715;

    // `scheduler`: where the deferred list updates run; the main queue when null.
    explicit NoScannedVolumeViewController(Scheduler* scheduler = nullptr, QWidget* parent = nullptr);
    ~NoScannedVolumeViewController() override;

    void setListener(std::weak_ptr<NoScannedVolumeViewControllerListener> listener);
    // The column browser shown for segment 0; without one the segment shows an empty pane.
    void setOutlineBrowser(std::shared_ptr<OverviewOutlineBrowser> browser);
    // Registers as the proxy's listener and gives it both lists (the column browser when it
    // is one of the proxy's).
    void setListProxyController(std::shared_ptr<ListProxyController> proxy);

    const std::shared_ptr<BiggestFilesController>& biggestVC() const { return m_biggestVC; }
    const std::shared_ptr<OverviewOutlineBrowser>& outlineVC() const { return m_outlineVC; }
    VolumeOverviewPage* overviewPage() const { return m_overviewPage; }
    ScanResultsPage* resultsPage() const { return m_resultsPage; }
    // The switch between the lists.
    SegmentController* segmentView() const;
    bool showsResults() const { return m_showsResults; }
    bool isAnimating() const { return m_isAnimating; }

    // ScanOverview.
    QWidget* view() override { return this; }
    void updateWithItem(VolumeFolderProtocol* item, bool rescan) override;
    void animateSwitchToScannedStateWithItem(VolumeFolderProtocol* item) override;
    void refreshItemInfoWithTopLevelItem(const TopLevelItem& row) override;
    void makeActive() override;

    // The diagram's root for the lists, with its browsing state.
    void setRoot(FolderSystemItem* root, std::shared_ptr<VolumeStateObject> stateObject);
    void updatePathWithRoot(VolumeFolderProtocol* root);

    void listProxyControllerDidChange(ListProxyController& proxy) override;

private:
    // The path control's action: drills the diagram out to the clicked folder.
    void onPathControlPressed();
    void showList(int segment);
    void onSegmentSelected(int segment);
    void setStateAlphas(double overview, double results);
    void applyArrowHintRule();
    // The animation of the first switch to the results, started by the caller.
    QAbstractAnimation* makeSwitchAnimation();
    Scheduler& scheduler() const;

    Scheduler* m_scheduler;
    std::weak_ptr<NoScannedVolumeViewControllerListener> m_listener;
    std::shared_ptr<BiggestFilesController> m_biggestVC;
    std::shared_ptr<OverviewOutlineBrowser> m_outlineVC;
    std::weak_ptr<ListProxyController> m_listProxyController;
    std::shared_ptr<FolderSystemItem> m_cachedRoot;
    std::shared_ptr<VolumeStateObject> m_stateObject;
    bool m_showsResults = false;
    bool m_isAnimating = false;

    VolumeOverviewPage* m_overviewPage;
    ScanResultsPage* m_resultsPage;
    QWidget* m_emptyOutline;
    QPointer<QAbstractAnimation> m_switchAnimation;
};
