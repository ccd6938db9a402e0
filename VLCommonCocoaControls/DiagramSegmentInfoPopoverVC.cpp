/*
 * Keeps a small frameless tooltip window sized around one label. A style has to be set before a
 * text, because the text is built with the label style at the moment it arrives and a later style
 * does not rebuild it. Each text that is accepted refits the label and the window.
 */
#include "VLCommonCocoaControls/DiagramSegmentInfoPopoverVC.h"

#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/PopoverBackgroundView.h"

namespace {

constexpr int segmentPopoverPadding = 8;

} // namespace

DiagramSegmentInfoPopoverVC::DiagramSegmentInfoPopoverVC(QWidget* parent)
    : PopoverContentViewWithColoredBackground(parent)
    , m_sizeLabel(new AttributedTextLabel(this))
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // The active window stays active when the popover appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The rounded background is the popover's outline.
    setAttribute(Qt::WA_TranslucentBackground);
    fitToLabel();
}

void DiagramSegmentInfoPopoverVC::setSizeText(const QString& text)
{
    if (!m_styleConfigurator || !m_styleConfigurator->labelStyle)
        return;
    m_sizeLabel->setAttributedStringValue(m_styleConfigurator->labelStyle->attributedString(text));
    fitToLabel();
}

void DiagramSegmentInfoPopoverVC::setStyleConfigurator(
    std::optional<DiagramSegmentPopoverUIConfigurator> configurator)
{
    m_styleConfigurator = std::move(configurator);
    applyStyleConfigurator();
}

void DiagramSegmentInfoPopoverVC::applyStyleConfigurator()
{
    if (!m_styleConfigurator)
        return;
    m_cornerRadius = m_styleConfigurator->cornerRadius;
    setBackgroundColor(m_styleConfigurator->backgroundColor.value_or(QColor()));
    if (backgroundView())
        backgroundView()->setCornerRadius(m_cornerRadius);
}

void DiagramSegmentInfoPopoverVC::fitToLabel()
{
    // The text area is at least 24 by 14, so an empty label gives a window of 40 by 22: 24 + 2 * 8
    // wide and 14 + 8 high.
    const QSize text = m_sizeLabel->sizeHint().expandedTo(QSize(24, 14));
    m_sizeLabel->setGeometry(segmentPopoverPadding, segmentPopoverPadding / 2, text.width(), text.height());
    resize(text.width() + 2 * segmentPopoverPadding, text.height() + segmentPopoverPadding);
}

void DiagramSegmentInfoPopoverVC::showEvent(QShowEvent* event)
{
    PopoverContentViewWithColoredBackground::showEvent(event);
    // Applying a style skips the radius while there is no background view, so the stored value is
    // applied again on each show, after the base class has handled the event.
    backgroundView()->setCornerRadius(m_cornerRadius);
}
