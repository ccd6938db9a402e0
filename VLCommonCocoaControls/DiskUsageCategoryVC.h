#pragma once

#include "VLCocoaPackage/HoverCustomButton.h"
#include "VLCommonCocoaControls/DiskUsageCategoryDelegate.h"
#include "VLCommonCocoaControls/DiskUsageCategoryInfo.h"
#include "VLCommonCocoaControls/DiskUsageCategoryView.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <memory>
#include <optional>

class AttributedTextLabel;
class ClickableHoverableTextfield;
class ColoredView;

// The row of one category on the section's overall page: a round marker in the category's
// colour, its name, its size ("..." while searched) and a disclosure button, on a panel
// that follows the pointer. A click on the row or the button asks the delegate for the
// details; a click on the size clears it and asks for a new search. The row is its own
// root view.
class DiskUsageCategoryVC : public DiskUsageCategoryView, public DiskUsageCategoryViewDelegate {
public:
    struct UIConfigurator {
        std::optional<DiskUsageCategoryView::UIConfigurator> normalStateConf;
        std::optional<DiskUsageCategoryView::UIConfigurator> hoverStateConf;
        std::optional<DiskUsageCategoryView::UIConfigurator> clickStateConf;
        double cornerRadius = 4.0;
        std::shared_ptr<AttributedStringGenerator> nameLabelStyle;
        std::shared_ptr<AttributedStringGenerator> sizeLabelMainStyle;
        std::shared_ptr<AttributedStringGenerator> sizeLabelHoverStyle;
        HoverCustomButton::ImagesSet disclosureButtonImgSet;
    };

    explicit DiskUsageCategoryVC(QWidget* parent = nullptr);

    ClickableHoverableTextfield* sizeLabel() const { return m_sizeLabel; }
    AttributedTextLabel* categoryNameLabel() const { return m_categoryNameLabel; }
    HoverCustomButton* disclosureButton() const { return m_disclosureButton; }
    ColoredView* coloredMarker() const { return m_coloredMarker; }

    const std::shared_ptr<DiskUsageCategoryInfo>& item() const { return m_item; }
    void setItem(std::shared_ptr<DiskUsageCategoryInfo> item);
    std::shared_ptr<DiskUsageCategoryDelegate> categoryDelegate() const;
    void setCategoryDelegate(std::optional<WeakReference<DiskUsageCategoryDelegate>> delegate);

    void resetSize();
    void updateSizeWithNewSize(qint64 size);
    void updateSizeLabel();
    void updateNameLabel();
    void sizeLabelPressed();
    // The hovered style while the size is hovered, else the resting one.
    std::shared_ptr<AttributedStringGenerator> currentSizeLabelStyle() const;
    void categoryViewClicked() override;
    void disclosureButtonPressed();

    const std::optional<UIConfigurator>& styleConfigurator() const { return m_styleConfigurator; }
    void setStyleConfigurator(std::optional<UIConfigurator> configurator);
    void applyStyleConfigurator();

private:
    void awakeFromNib();
    void refresh();

    ClickableHoverableTextfield* m_sizeLabel;
    AttributedTextLabel* m_categoryNameLabel;
    HoverCustomButton* m_disclosureButton;
    ColoredView* m_coloredMarker;
    std::shared_ptr<DiskUsageCategoryInfo> m_item;
    std::optional<WeakReference<DiskUsageCategoryDelegate>> m_categoryDelegate;
    std::optional<UIConfigurator> m_styleConfigurator;
};
