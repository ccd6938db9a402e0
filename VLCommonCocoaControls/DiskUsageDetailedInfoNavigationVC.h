#pragma once

#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoCategorySource.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoVC.h"

#include <QWidget>

#include <map>
#include <optional>

class AppIconButton;
class CustomButton;
class CustomSectionView;

// The detail pages of the four categories side by side in a strip, of which one shows; a
// row of tool buttons picks the category and a back button leads to the overall page. The
// first page after creation or after back is placed at once; later changes slide the strip
// for 0.25 s. Every page shown is reported to the delegate.
class DiskUsageDetailedInfoNavigationVC : public QWidget, public DiskUsageDetailedInfoCategorySource {
public:
    static constexpr double slideDuration = 0.25;
    static constexpr int stripSpacing = 10;

    struct UIConfigurator {
        double cornerRadius = 0.0;
        std::optional<QColor> backgroundColor;
        double borderWidth = 0.0;
        std::optional<QColor> borderColor;
        ImagePtr backButtonImage;
        std::map<DiskUsageCategoryType, ImagePtr> appIconStateImages;
        std::map<DiskUsageCategoryType, ImagePtr> appIconSelectImages;
        DiskUsageDetailedInfoVC::UIConfigurator detailedInfoVCUIConfigurator;
    };

    // The pages take the delegate given here; a delegate set later reaches the navigation only.
    explicit DiskUsageDetailedInfoNavigationVC(
        std::optional<WeakReference<DiskUsageDetailedViewDelegate>> delegate = std::nullopt,
        QWidget* parent = nullptr);

    CustomSectionView* backgroundView() const { return m_backgroundView; }
    QWidget* detailedInfoViewsStack() const { return m_detailedInfoViewsStack; }
    QWidget* appsButtonsStackView() const { return m_appsButtonsStackView; }
    CustomButton* backBtn() const { return m_backBtn; }

    std::shared_ptr<DiskUsageDetailedViewDelegate> delegate() const;
    void setDelegate(std::optional<WeakReference<DiskUsageDetailedViewDelegate>> delegate);

    // The strip's offset inside the visible area; moving it slides the pages.
    double stackViewLeading() const { return m_stackViewLeading; }
    double childViewWidth() const { return m_childViewWidth; }
    bool viewWasLoaded() const { return m_viewWasLoaded; }

    DiskUsageCategoryType currentCategory() const override { return m_currentCategory; }
    // Shows the category's page, even when it is the one shown.
    void setCurrentCategory(DiskUsageCategoryType category) override;

    const std::map<DiskUsageCategoryType, DiskUsageDetailedInfoVC*>& detailedInfoVCs() const
    {
        return m_detailedInfoVCs;
    }
    const std::map<DiskUsageCategoryType, AppIconButton*>& appButtons() const { return m_appButtons; }

    void showCurrentCategory(bool animated);
    void slideToCurrentCategory(bool animated);
    void updateAppButtonsSelection();
    void backArrowPressed();

    const std::optional<UIConfigurator>& styleConfigurator() const { return m_styleConfigurator; }
    void setStyleConfigurator(std::optional<UIConfigurator> configurator);
    void applyStyleConfigurator();

    // The clock of the slide (the animation layers' media time by default).
    void setClock(AnimationLayer::Clock clock) { m_clock = std::move(clock); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupDetailedInfoVCs();
    void setupAppButtons();
    void setStackViewLeading(double leading);
    void layoutContent();

    CustomSectionView* m_backgroundView;
    QWidget* m_visibleArea;
    QWidget* m_detailedInfoViewsStack;
    QWidget* m_appsButtonsStackView;
    CustomButton* m_backBtn;
    std::optional<WeakReference<DiskUsageDetailedViewDelegate>> m_delegate;
    double m_stackViewLeading = 0.0;
    double m_childViewWidth = 0.0;
    bool m_viewWasLoaded = false;
    DiskUsageCategoryType m_currentCategory = DiskUsageCategoryType::largeAndOldFiles;
    std::map<DiskUsageCategoryType, DiskUsageDetailedInfoVC*> m_detailedInfoVCs;
    std::map<DiskUsageCategoryType, AppIconButton*> m_appButtons;
    std::optional<UIConfigurator> m_styleConfigurator;
    AnimationLayer::Clock m_clock;
};
