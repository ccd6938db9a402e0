#pragma once

#include "Space_Atlas/browser/ListProxyControllerListener.h"
#include "Space_Atlas/scanning/ScanOverview.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ArrowAnimationController;
class BiggestFilesController;
class FolderSystemItem;
class ListProxyController;
class NoScannedVolumeViewControllerListener;
class OverviewOutlineBrowser;
class OverviewVolumeViewController;
class QAbstractAnimation;
class QLabel;
class QVBoxLayout;
class Scheduler;
class SegmentController;
class VolumeGeneralInfoView;
class VLColoredView;
class VLPathControl;
class VolumeStateObject;

// The content beside the diagram for the row selected in the volume list, in one of two
// layouts. Before the row is scanned: the program's name over a pie chart and the row's
// overview panel with its scan button. Once a result exists: the row's header, the path of
// the diagram's root, the switch between the column browser and the biggest-files list, and
// the chosen list below them. The first scan of a row switches with an animation (the
// overview fades and slides out while the lists slide up); every other switch is immediate.
// Beside the lists' first column an arrow hint asks for a selection while the shown list
// has items and none is selected; when the panel is too narrow for it there, it takes a
// strip of its own under the lists.
class NoScannedVolumeViewController : public QWidget,
                                      public ScanOverview,
                                      public ListProxyControllerListener {
public:
    static constexpr int fadeMilliseconds = 300;
    static constexpr int slideMilliseconds = 593;
    static constexpr int arrowFadeMilliseconds = 715;
    // The hint's left edge in the lists' container: clear of the first column.
    static constexpr int arrowLeft = 278;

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
    SegmentController* segmentView() const { return m_segmentController; }
    OverviewVolumeViewController* overviewPanel() const { return m_overviewVC; }
    VolumeGeneralInfoView* header() const { return m_topLevelInfoContainer; }
    VLPathControl* pathControl() const { return m_pathControl; }
    VLColoredView* pathContainer() const { return m_pathContainer; }
    QWidget* filesContainer() const { return m_filesContainer; }
    QWidget* overviewStateView() const { return m_overviewPage; }
    QWidget* resultsStateView() const { return m_resultsPage; }
    bool showsResults() const { return m_showsResults; }
    bool isAnimating() const { return m_isAnimating; }
    ArrowAnimationController* arrowView() const { return m_arrowView; }
    // Whether the hint lies over the lists right of their first column (else under them).
    bool arrowViewIsBesideLists() const;
    // The hint's alpha: 1 while the active list has items and none is selected.
    double arrowAlpha() const;
    // The list that fills the files container now, null when none.
    QWidget* visibleList() const;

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
    // The path control's action: drills the diagram out to the clicked folder.
    void onPathControlPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeArrowView();
    void showList(int segment);
    void onSegmentSelected(int segment);
    void setStateAlphas(double overview, double results);
    void setArrowShown(bool shown);
    void applyArrowHintRule();
    void installList(QWidget* list);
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

    QWidget* m_overviewPage;
    QLabel* m_appNameLabel;
    QLabel* m_diagramBackgroundImgView;
    OverviewVolumeViewController* m_overviewVC;
    QWidget* m_resultsPage;
    VolumeGeneralInfoView* m_topLevelInfoContainer;
    VLColoredView* m_pathContainer;
    VLPathControl* m_pathControl;
    SegmentController* m_segmentController;
    QWidget* m_filesTopSpacer;
    QWidget* m_filesContainer;
    QVBoxLayout* m_filesLayout;
    QWidget* m_emptyOutline;
    ArrowAnimationController* m_arrowView;
    QWidget* m_arrowStrip;
    QPointer<QAbstractAnimation> m_switchAnimation;
};
