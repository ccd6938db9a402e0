#pragma once

#include "VLCocoaPackage/CustomButtonStyleModifier.h"
#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/DiskUsageCategoryType.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoSectionVC.h"
#include "VLCommonCocoaControls/DiskUsageDetailedViewDelegate.h"
#include "foundation/gui/AttributedStringGenerator.h"
#include "foundation/WeakReference.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class AttributedTextLabel;
class ColoredView;
class QVBoxLayout;

// The detail page of one category: marker and name, "Removable" with the total of the latest
// search result, the lines that break the result down, and a button that opens or gets the
// category's tool. The result and the tool's presence come from the delegate (the section).
class DiskUsageDetailedInfoVC : public QWidget {
public:
    static constexpr double defaultViewWidth = 320.0;

    struct UIConfigurator {
        std::shared_ptr<AttributedStringGenerator> totalSizeLabelStyle;
        std::shared_ptr<AttributedStringGenerator> categoryNameLabelStyle;
        std::shared_ptr<AttributedStringGenerator> removableFilesLabelStyle;
        std::optional<QColor> separatorColor;
        CustomButtonStyleModifierPtr actionBtnStyle;
        HoverCustomButton::ImagesSet actionBtnImageSet;
        std::optional<DiskUsageDetailedInfoSectionVC::UIConfigurator> detailedInfoSectionUIConfigurator;
    };

    explicit DiskUsageDetailedInfoVC(QWidget* parent = nullptr);

    ColoredView* coloredMarker() const { return m_coloredMarker; }
    AttributedTextLabel* categoryNameLabel() const { return m_categoryNameLabel; }
    AttributedTextLabel* removableFilesLabel() const { return m_removableFilesLabel; }
    AttributedTextLabel* totalSizeLabel() const { return m_totalSizeLabel; }
    QWidget* infoStackViewContainer() const { return m_infoStackViewContainer; }
    HoverCustomButton* actionButton() const { return m_actionButton; }
    ColoredView* separatorView() const { return m_separatorView; }
    // The lines shown, top to bottom, and the space between them.
    std::vector<DiskUsageDetailedInfoSectionVC*> sectionViews() const;
    int sectionSpacing() const;

    // The page's width; every page of the navigation has the same.
    double viewWidth() const { return m_viewWidth; }

    DiskUsageCategoryType categoryType() const { return m_categoryType; }
    void setCategoryType(DiskUsageCategoryType category);
    const std::shared_ptr<DiskUsageFileInfoProtocol>& info() const { return m_info; }
    std::shared_ptr<DiskUsageDetailedViewDelegate> delegate() const;
    void setDelegate(std::optional<WeakReference<DiskUsageDetailedViewDelegate>> delegate);

    // Refreshes the page from the delegate's latest result. The lines are made once, the
    // first time a result is found.
    void updateContent();
    void updateTotalSizeLabel();
    std::vector<DiskUsageDetailedInfoSectionItem> makeSectionItems() const;
    QWidget* makeSectionView(const DiskUsageDetailedInfoSectionItem& item);
    void updateActionButtonTitle();
    void actionButtonPressed();

    const std::optional<UIConfigurator>& styleConfigurator() const { return m_styleConfigurator; }
    void setStyleConfigurator(std::optional<UIConfigurator> configurator);
    void applyStyleConfigurator();

private:
    ColoredView* m_coloredMarker;
    AttributedTextLabel* m_categoryNameLabel;
    AttributedTextLabel* m_removableFilesLabel;
    AttributedTextLabel* m_totalSizeLabel;
    QWidget* m_infoStackViewContainer;
    QVBoxLayout* m_infoStack;
    HoverCustomButton* m_actionButton;
    ColoredView* m_separatorView;
    double m_viewWidth = defaultViewWidth;
    DiskUsageCategoryType m_categoryType = DiskUsageCategoryType::largeAndOldFiles;
    std::shared_ptr<DiskUsageFileInfoProtocol> m_info;
    std::optional<WeakReference<DiskUsageDetailedViewDelegate>> m_delegate;
    std::optional<UIConfigurator> m_styleConfigurator;
};
