/*
 * Builds one row from a fixed item and renders its name and value through the generators of the
 * style. The item is given at construction, but the texts appear only when setStyleConfigurator
 * supplies a style, which then also sets the panel's colour and corners.
 */
#include "VLCommonCocoaControls/DiskUsageDetailedInfoSectionVC.h"

#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QHBoxLayout>

DiskUsageDetailedInfoSectionVC::DiskUsageDetailedInfoSectionVC(
    DiskUsageDetailedInfoSectionItem item, QWidget* parent)
    : ColoredView(parent)
    , m_infoTypeLabel(new AttributedTextLabel(this))
    , m_infoValueLabel(new AttributedTextLabel(this))
    , m_item(std::move(item))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 1, 8, 1);
    // The name takes the spare width, which pushes the value to the right edge.
    layout->addWidget(m_infoTypeLabel, 1);
    layout->addWidget(m_infoValueLabel, 0);
    updateLabels();
}

void DiskUsageDetailedInfoSectionVC::updateLabels()
{
    if (!m_item || !m_styleConfigurator)
        return;
    // The two generators are independent; a missing one leaves its label's text as it was.
    if (m_styleConfigurator->infoTypeLabelStyle)
        m_infoTypeLabel->setAttributedStringValue(
            m_styleConfigurator->infoTypeLabelStyle->attributedString(m_item->name));
    if (m_styleConfigurator->infoValueLabelStyle)
        m_infoValueLabel->setAttributedStringValue(
            m_styleConfigurator->infoValueLabelStyle->attributedString(m_item->value));
}

void DiskUsageDetailedInfoSectionVC::setStyleConfigurator(std::optional<UIConfigurator> configurator)
{
    m_styleConfigurator = std::move(configurator);
    // Clearing the style keeps the texts and colours already applied.
    if (!m_styleConfigurator)
        return;
    updateLabels();
    setBackgroundColor(m_styleConfigurator->backgroundColor.value_or(QColor()));
    setCornerRadius(m_styleConfigurator->cornerRadius);
}
