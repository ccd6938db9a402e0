#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCommonCocoaControls/AdState.h"
#include "VLCommonCocoaControls/DiskUsageAppsLauncher.h"
#include "VLCommonCocoaControls/DiskUsageCategoryDelegate.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoNavigationVC.h"
#include "VLCommonCocoaControls/DiskUsageDetailedViewDelegate.h"
#include "VLCommonCocoaControls/DiskUsageSectionHeader.h"
#include "VLCommonCocoaControls/DiskUsageSectionStateHandler.h"
#include "VLCommonCocoaControls/DiskUsageSectionStyle.h"
#include "VLCommonCocoaControls/DiskUsageVolumeSpace.h"
#include "VLCommonCocoaControls/FilesInfoFinder.h"
#include "VLCommonCocoaControls/SearchManagerDelegate.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class DiskUsageOverallPage;
class DiskUsageSectionExpansion;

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
    static constexpr double slideDuration = 1.0;
    static constexpr int headerHeight = DiskUsageSectionHeader::fixedHeight;
    static constexpr int sectionWidth = 340;
    static inline const QString lastViewedSearchResultsKey = QStringLiteral("LastViewedSearchResults");

    using UIConfigurator = DiskUsageSectionStyle;
    using VolumeSpace = DiskUsageVolumeSpace;
    using VolumeSpaceReader = std::function<std::optional<VolumeSpace>(const QString& path)>;

    DiskUsageSectionVC(std::shared_ptr<DiskUsageSectionStateHandler> sectionExpandedStateHandler,
        std::shared_ptr<SearchManagerDelegate> searchManagerDelegate,
        std::shared_ptr<DiskUsageAppsLauncher> diskUsageAppsLauncher, bool loadFromStart,
        QWidget* parent = nullptr);
    ~DiskUsageSectionVC() override;

    // The overall page (header, bar and rows) and the part of it that opens and closes.
    const DiskUsageOverallPage& overallPage() const { return *m_page; }
    const DiskUsageSectionExpansion& expansion() const { return *m_expansion; }
    DiskUsageDetailedInfoNavigationVC* diskUsageDetailedInfoNavigationVC() const
    {
        return m_diskUsageDetailedInfoNavigationVC;
    }

    bool loaded() const { return m_loaded; }
    AdState state() const { return m_state; }
    bool isAnimating() const { return m_isAnimating; }
    bool isScanning() const { return m_isScanning; }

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

    // Reads "/" through statvfs by default.
    void setVolumeSpaceReader(VolumeSpaceReader reader) { m_volumeSpaceReader = std::move(reader); }
    // The clock of every animation of the section (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadInitialState();
    void startLoading();
    void updateDiskUsageHeader();
    void setScanning(bool scanning);
    void rescanAllCategories();
    void updateFromFilesInfo();
    void slideToDetails(DiskUsageCategoryType type);
    void setDetailedViewOpacity(double opacity);
    void setOverallViewOpacity(double opacity);
    void layoutOverallView();

    std::unique_ptr<DiskUsageOverallPage> m_page;
    std::unique_ptr<DiskUsageSectionExpansion> m_expansion;
    DiskUsageDetailedInfoNavigationVC* m_diskUsageDetailedInfoNavigationVC = nullptr;
    bool m_loaded = false;
    AdState m_state = AdState::overall;
    bool m_isAnimating = false;
    bool m_isScanning = false;
    std::map<int, std::shared_ptr<DiskUsageFileInfoProtocol>> m_filesInfo;
    bool m_loadFromStart = true;
    std::shared_ptr<DiskUsageAppsLauncher> m_diskUsageAppsLauncher;
    std::shared_ptr<SearchManagerDelegate> m_searchManagerDelegate;
    VolumeSpaceReader m_volumeSpaceReader;
    AnimationLayer::Clock m_clock;
    double m_overallViewX = 0.0;
};
