/*
 * Builds the header row and switches it between two states, scanning and idle. applyStyle hands
 * the look to the buttons and the title, takes in the host's spinner and keeps the percentage
 * style for later. showPercentageText needs that kept style, so a style has to be applied before
 * the first percentage. setScanning swaps the spinner and the percentage and sets the action
 * button to match.
 */
#include "VLCommonCocoaControls/DiskUsageSectionHeader.h"

#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/DiskUsageLocalizable.h"
#include "VLCommonCocoaControls/PinnedSubviewLayout.h"
#include "VLCommonCocoaControls/VLCustomDisclosureButton.h"
#include "VLCommonCocoaControls/VLCustomSpinner.h"

#include <QHBoxLayout>

namespace {

constexpr int headerMargin = 12;

constexpr PinnedSubviewLayout::Attributes spinnerPinnedEdges = PinnedSubviewLayout::Left
    | PinnedSubviewLayout::Top | PinnedSubviewLayout::Width | PinnedSubviewLayout::Height;

} // namespace

DiskUsageSectionHeader::DiskUsageSectionHeader(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(fixedHeight);
    m_volumeLabel = new AttributedTextLabel(this);
    m_hddUsagePercentageLabel = new AttributedTextLabel(this);
    m_scanningSizeProgressIndicatorContainer = new QWidget(this);
    m_scanningSizeProgressIndicatorContainer->setFixedSize(16, 16);
    m_overallDetailsButton = new HoverCustomButton(this);
    m_disclosureButton = new VLCustomDisclosureButton(this);
    m_disclosureButton->setFixedSize(16, 16);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(headerMargin, 0, headerMargin, 0);
    row->setSpacing(8);
    row->addWidget(m_volumeLabel, 0, Qt::AlignVCenter);
    row->addWidget(m_hddUsagePercentageLabel, 0, Qt::AlignVCenter);
    row->addWidget(m_scanningSizeProgressIndicatorContainer, 0, Qt::AlignVCenter);
    // The stretch pushes the two buttons to the right edge.
    row->addStretch(1);
    row->addWidget(m_overallDetailsButton, 0, Qt::AlignVCenter);
    row->addWidget(m_disclosureButton, 0, Qt::AlignVCenter);
    // Called by hand because the button is created in code, with no nib load to call it.
    m_overallDetailsButton->awakeFromNib();
}

void DiskUsageSectionHeader::applyStyle(const DiskUsageSectionStyle& style)
{
    m_disclosureButton->setImagesWithColapsed(style.disclosureBtnCollapsedImage,
        style.disclosureBtnActiveCollapsedImg, style.disclosureBtnExpandedImage,
        style.disclosureBtnActiveExpandedImg);
    if (style.actionBtnStyle)
        m_overallDetailsButton->applyStyleModifier(*style.actionBtnStyle);
    m_overallDetailsButton->setImagesSet(style.actionBtnImageSet);
    installSpinner(style.spinner);
    // Only stored here: a percentage already on screen keeps its old look until the next
    // showPercentageText.
    m_percentageStyle = style.hddUsedLabelStyle;
    if (style.volumeLabelStyle)
        m_volumeLabel->setAttributedStringValue(
            style.volumeLabelStyle->attributedString(DiskUsageLocalizable::diskUsageSectionTitle()));
}

void DiskUsageSectionHeader::installSpinner(QWidget* spinner)
{
    QWidget* previous = m_progressIndicator;
    m_progressIndicator = spinner;
    // The same spinner is already in place, so a repeated style does not move it or pin it again.
    if (previous && previous == spinner)
        return;
    // Without a parent the old spinner leaves the header and is no longer deleted along with it.
    if (previous)
        previous->setParent(nullptr);
    if (!spinner)
        return;
    spinner->setParent(m_scanningSizeProgressIndicatorContainer);
    PinnedSubviewLayout::addPinnedSubview(
        m_scanningSizeProgressIndicatorContainer, spinner, spinnerPinnedEdges);
    spinner->lower();
    // Qt hides a widget when its parent changes, so the spinner must be shown again.
    spinner->show();
}

void DiskUsageSectionHeader::showPercentageText(const QString& text)
{
    if (!m_percentageStyle)
        return;
    m_hddUsagePercentageLabel->setAttributedStringValue(m_percentageStyle->attributedString(text));
    // Tells the row layout that the label's preferred width may have changed with the text.
    m_hddUsagePercentageLabel->updateGeometry();
}

void DiskUsageSectionHeader::setActionTitle(const QString& title)
{
    m_overallDetailsButton->setTitle(title);
    m_overallDetailsButton->updateGeometry();
}

void DiskUsageSectionHeader::setScanning(bool scanning)
{
    // A hidden widget takes no room in a Qt layout, so the spinner and the percentage can use the
    // same place in the row.
    m_scanningSizeProgressIndicatorContainer->setVisible(scanning);
    m_hddUsagePercentageLabel->setVisible(!scanning);
    // The cast gives null both for no spinner and for a view that is not a VLCustomSpinner; such a
    // view is shown and hidden with its container but not started or stopped.
    auto* spinner = dynamic_cast<VLCustomSpinner*>(m_progressIndicator.data());
    if (scanning) {
        if (spinner)
            spinner->startAnimation();
        setActionTitle(DiskUsageLocalizable::scanningLabel());
    } else {
        if (spinner)
            spinner->stopAnimation();
        setActionTitle(DiskUsageLocalizable::reviewAndCleanUpTitle());
    }
    m_overallDetailsButton->setEnabled(!scanning);
}
