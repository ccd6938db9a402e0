#pragma once

#include "VLCommonCocoaControls/DiagramSegmentPopoverUIConfigurator.h"
#include "VLCommonCocoaControls/PopoverContentViewWithColoredBackground.h"

#include <optional>

class AttributedTextLabel;

// The popover over a bar segment: one label with the category's name and size. It is its own
// small window, shown above the segment and closed by the segment.
class DiagramSegmentInfoPopoverVC : public PopoverContentViewWithColoredBackground {
public:
    explicit DiagramSegmentInfoPopoverVC(QWidget* parent = nullptr);

    AttributedTextLabel* sizeLabel() const { return m_sizeLabel; }
    // Shown only through a style's label style; without one the label keeps its text.
    void setSizeText(const QString& text);

    const std::optional<DiagramSegmentPopoverUIConfigurator>& styleConfigurator() const
    {
        return m_styleConfigurator;
    }
    void setStyleConfigurator(std::optional<DiagramSegmentPopoverUIConfigurator> configurator);
    void applyStyleConfigurator();

    double cornerRadius() const { return m_cornerRadius; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToLabel();

    AttributedTextLabel* m_sizeLabel;
    std::optional<DiagramSegmentPopoverUIConfigurator> m_styleConfigurator;
    double m_cornerRadius = 8.0;
};
