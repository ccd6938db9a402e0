#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/AdState.h"
#include "VLCommonCocoaControls/DiagramUIConfigurator.h"
#include "VLCommonCocoaControls/DiskUsageAppsLauncher.h"
#include "VLCommonCocoaControls/DiskUsageCategoryDelegate.h"
#include "VLCommonCocoaControls/DiskUsageCategoryVC.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoNavigationVC.h"
#include "VLCommonCocoaControls/DiskUsageDetailedViewDelegate.h"
#include "VLCommonCocoaControls/DiskUsageSectionStateHandler.h"
#include "VLCommonCocoaControls/FilesInfoFinder.h"
#include "VLCommonCocoaControls/SearchManagerDelegate.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AttributedTextLabel;
class CustomSectionView;
class DiskUsageDiagramViewController;
class VLCustomDisclosureButton;

// The disk-usage dashboard: a header with the used share of the volume mounted at "/", a
// spinner while the host searches, a disclosure button and an action button; below it, in a
// part that expands and collapses, the usage bar and one row per category. A row or a bar
// segment slides the overall page out and the category's detail page in. The host supplies
// the search service, the tool launcher, the keeper of the expanded flag and the whole look.
class DiskUsageSectionVC : public QWidget,
                           public FilesInfoFinder,
                           public DiskUsageCategoryDelegate,
                           public DiskUsageDetailedViewDelegate {
public:
    static constexpr double expandedHeight = 137.0;
    static constexpr double collapsedHeight = 0.0;
    static constexpr double expandDuration = 0.3;
    static constexpr double slideDuration = 1.0;
    static constexpr double openBeforeSlideDuration = 0.15;
    static constexpr int headerHeight = 44;
    static constexpr int sectionWidth = 340;
    static inline const QString lastViewedSearchResultsKey = QStringLiteral("LastViewedSearchResults");

    struct UIConfigurator {
        std::shared_ptr<AttributedStringGenerator> volumeLabelStyle;
        std::optional<QColor> backgroundColor;
        double cornerRadius = 0.0;
        double borderWidth = 0.0;
        std::optional<QColor> borderColor;
        // A view that should also be a VLCustomSpinner; the section takes it into its header.
        QPointer<QWidget> spinner;
        std::shared_ptr<AttributedStringGenerator> hddUsedLabelStyle;
        CustomButtonStyleModifierPtr actionBtnStyle;
        HoverCustomButton::ImagesSet actionBtnImageSet;
        ImagePtr disclosureBtnCollapsedImage;
        ImagePtr disclosureBtnActiveCollapsedImg;
        ImagePtr disclosureBtnExpandedImage;
        ImagePtr disclosureBtnActiveExpandedImg;
        DiagramUIConfigurator<DiskUsageCategoryType> diskUsageDiagramUIConfigurator;
        DiskUsageCategoryVC::UIConfigurator diskUsageCategoryVCUIConfigurator;
        DiskUsageDetailedInfoNavigationVC::UIConfigurator diskUsageDetailedInfoNavigationUIConfigurator;
    };

    // Sizes of a file system in bytes as an ordinary user has them: `free` may still be written,
    // `total` is that and the used size (the blocks reserved for root left out, as df does);
    // none when they cannot be read.
    struct VolumeSpace {
        quint64 total = 0;
        quint64 free = 0;
    };
    using VolumeSpaceReader = std::function<std::optional<VolumeSpace>(const QString& path)>;

    DiskUsageSectionVC(std::shared_ptr<DiskUsageSectionStateHandler> sectionExpandedStateHandler,
        std::shared_ptr<SearchManagerDelegate> searchManagerDelegate,
        std::shared_ptr<DiskUsageAppsLauncher> diskUsageAppsLauncher, bool loadFromStart,
        QWidget* parent = nullptr);
    ~DiskUsageSectionVC() override;

    // Outlets.
    double expandablePartHeight() const { return m_expandablePartHeight; }
    CustomSectionView* overallView() const { return m_overallView; }
    HoverCustomButton* overallDetailsButton() const { return m_overallDetailsButton; }
    AttributedTextLabel* volumeLabel() const { return m_volumeLabel; }
    AttributedTextLabel* hddUsagePercentageLabel() const { return m_hddUsagePercentageLabel; }
    QWidget* scanningSizeProgressIndicatorContainer() const
    {
        return m_scanningSizeProgressIndicatorContainer;
    }
    VLCustomDisclosureButton* disclosureDiskUsageSectionBtn() const
    {
        return m_disclosureDiskUsageSectionBtn;
    }
    QWidget* diskUsageDiagramContainer() const { return m_diskUsageDiagramContainer; }

    bool loaded() const { return m_loaded; }
    AdState state() const { return m_state; }
    bool isAnimating() const { return m_isAnimating; }
    bool isScanning() const { return m_isScanning; }
    bool isSectionExpanded() const { return m_isSectionExpanded; }
    DiskUsageDiagramViewController* diagramVC() const { return m_diagramVC; }
    DiskUsageDetailedInfoNavigationVC* diskUsageDetailedInfoNavigationVC() const
    {
        return m_diskUsageDetailedInfoNavigationVC;
    }
    const std::map<DiskUsageCategoryType, DiskUsageCategoryVC*>& categoriesVCsDict() const
    {
        return m_categoriesVCsDict;
    }
    bool loadFromStart() const { return m_loadFromStart; }
    QWidget* progressIndicator() const { return m_progressIndicator; }

    const std::shared_ptr<DiskUsageAppsLauncher>& diskUsageAppsLauncher() const
    {
        return m_diskUsageAppsLauncher;
    }
    void setDiskUsageAppsLauncher(std::shared_ptr<DiskUsageAppsLauncher> launcher);
    const std::shared_ptr<SearchManagerDelegate>& searchManagerDelegate() const
    {
        return m_searchManagerDelegate;
    }
    void setSearchManagerDelegate(std::shared_ptr<SearchManagerDelegate> search);
    const std::shared_ptr<DiskUsageSectionStateHandler>& sectionExpandedStateHandler() const
    {
        return m_sectionExpandedStateHandler;
    }
    void setSectionExpandedStateHandler(std::shared_ptr<DiskUsageSectionStateHandler> handler);

    const std::optional<UIConfigurator>& styleConfigurator() const { return m_styleConfigurator; }
    // A present style applies, then the initial state follows.
    void setStyleConfigurator(std::optional<UIConfigurator> configurator);

    void rescan();
    void detailsButtonPressed();
    void disclosureDiskUsageSectionBtnPressed();

    // FilesInfoFinder
    void onSpotlightManagerFoundFilesInfo(std::shared_ptr<DiskUsageFileInfoProtocol> info) override;
    // DiskUsageCategoryDelegate
    void rescanCategory(int category) override;
    void showView(int category) override;
    // DiskUsageDetailedViewDelegate
    void launchApp(int category) override;
    bool ifAppExistForType(int category) override;
    std::shared_ptr<DiskUsageFileInfoProtocol> getInfoForCategory(int category) override;
    void saveLastState(int category) override;
    void returnToOverallSection() override;

    // The used share of a volume in whole percent, truncated; none without a total.
    static std::optional<int> usedPercentage(quint64 total, quint64 free);
    // Reads "/" through statvfs by default.
    void setVolumeSpaceReader(VolumeSpaceReader reader) { m_volumeSpaceReader = std::move(reader); }
    static std::optional<VolumeSpace> statVolumeSpace(const QString& path);
    // The clock of every animation of the section (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildViews();
    void awakeFromNib();
    void setUpCategoryRows();
    void clearFilesInfo();
    void restoreExpandedState();
    void applyStyle();
    void installSpinner(QWidget* previous);
    void loadInitialState();
    void startLoading();
    void updateDiskUsageHeader();
    void showPercentageText(const QString& text);
    void setScanning(bool scanning);
    void rescanAllCategories();
    void refreshRow(DiskUsageCategoryVC& row);
    void updateFromFilesInfo();
    void expandSection();
    void collapseSection();
    void setExpandablePartHeight(double height);
    void animateExpandablePart(double target, std::function<void()> completion);
    void setActionTitle(const QString& title);
    void setDetailedViewOpacity(double opacity);
    void setOverallViewOpacity(double opacity);
    void layoutOverallView();

    // Outlets.
    double m_expandablePartHeight = expandedHeight;
    CustomSectionView* m_overallView = nullptr;
    HoverCustomButton* m_overallDetailsButton = nullptr;
    AttributedTextLabel* m_volumeLabel = nullptr;
    AttributedTextLabel* m_hddUsagePercentageLabel = nullptr;
    QWidget* m_scanningSizeProgressIndicatorContainer = nullptr;
    VLCustomDisclosureButton* m_disclosureDiskUsageSectionBtn = nullptr;
    QWidget* m_expandablePart = nullptr;
    QWidget* m_diskUsageDiagramContainer = nullptr;
    QWidget* m_categoriesContainer = nullptr;
    std::map<DiskUsageCategoryType, QWidget*> m_categoryContainers;

    bool m_loaded = false;
    AdState m_state = AdState::overall;
    bool m_isAnimating = false;
    bool m_isScanning = false;
    bool m_isSectionExpanded = false;
    DiskUsageDiagramViewController* m_diagramVC = nullptr;
    DiskUsageDetailedInfoNavigationVC* m_diskUsageDetailedInfoNavigationVC = nullptr;
    std::map<DiskUsageCategoryType, DiskUsageCategoryVC*> m_categoriesVCsDict;
    std::map<int, std::shared_ptr<DiskUsageFileInfoProtocol>> m_filesInfo;
    bool m_loadFromStart = true;
    std::shared_ptr<DiskUsageAppsLauncher> m_diskUsageAppsLauncher;
    std::shared_ptr<SearchManagerDelegate> m_searchManagerDelegate;
    std::shared_ptr<DiskUsageSectionStateHandler> m_sectionExpandedStateHandler;
    QPointer<QWidget> m_progressIndicator;
    std::optional<UIConfigurator> m_styleConfigurator;
    VolumeSpaceReader m_volumeSpaceReader;
    AnimationLayer::Clock m_clock;
    double m_overallViewX = 0.0;
};
