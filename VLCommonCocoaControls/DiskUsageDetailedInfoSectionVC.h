#pragma once

#include "VLCocoaPackage/ColoredView.h"
#include "VLCommonCocoaControls/DiskUsageDetailedInfoSectionItem.h"
#include "foundation/gui/AttributedStringGenerator.h"

#include <memory>
#include <optional>

class AttributedTextLabel;

// One line of a detail page: a name on the left, its value on the right, on a coloured
// rounded panel. Its texts and look are fixed when its style arrives.
class DiskUsageDetailedInfoSectionVC : public ColoredView {
    Q_OBJECT
public:
    struct UIConfigurator {
        std::shared_ptr<AttributedStringGenerator> infoTypeLabelStyle;
        std::shared_ptr<AttributedStringGenerator> infoValueLabelStyle;
        std::optional<QColor> backgroundColor;
        double cornerRadius = 0.0;
    };

    explicit DiskUsageDetailedInfoSectionVC(DiskUsageDetailedInfoSectionItem item, QWidget* parent = nullptr);

    AttributedTextLabel* infoTypeLabel() const { return m_infoTypeLabel; }
    AttributedTextLabel* infoValueLabel() const { return m_infoValueLabel; }
    const std::optional<DiskUsageDetailedInfoSectionItem>& item() const { return m_item; }

    // Both texts through the style; nothing without one.
    void updateLabels();

    const std::optional<UIConfigurator>& styleConfigurator() const { return m_styleConfigurator; }
    void setStyleConfigurator(std::optional<UIConfigurator> configurator);

private:
    AttributedTextLabel* m_infoTypeLabel;
    AttributedTextLabel* m_infoValueLabel;
    std::optional<DiskUsageDetailedInfoSectionItem> m_item;
    std::optional<UIConfigurator> m_styleConfigurator;
};
