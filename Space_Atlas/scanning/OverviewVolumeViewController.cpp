/*
 * Lays out a fixed set of widgets once and refills them for each row shown. The constructor builds
 * the icon, the name, a grid of name and value fields and the invitation text; updateWithItem then
 * asks the parameters source for the row's information, writes it into the fields and hides those
 * left over. Nothing is created or destroyed between rows, so whatever one row sets must be
 * overwritten or hidden for the next. A double click is matched against the box's geometry before
 * the scan action runs.
 */
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"

#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/AttributedTextField.h"
#include "Space_Atlas/scanning/TopLevelItemInformation.h"
#include "Space_Atlas/scanning/VolumeRowIcons.h"
#include "Space_Atlas/textkit/MarkupBridge.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/RightPanelBackgroundView.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

// The first widgets are made without a parent; adding them to the column layout, which is
// installed on this panel, makes the panel their owner.
OverviewVolumeViewController::OverviewVolumeViewController(QWidget* parent)
    : QWidget(parent)
    , m_volumeInfoContainer(new RightPanelBackgroundView)
    , m_iconImgView(new QLabel)
    , m_topItemNameLabel(new AttributedTextField)
    , m_infoLabel(new AttributedTextLabel)
    , m_parametersSource(
          [](const TopLevelItem& row) { return TopLevelItemInformation::informationParameters(row); })
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    m_iconImgView->setFixedSize(iconSide, iconSide);
    m_iconImgView->setAlignment(Qt::AlignCenter);
    column->addWidget(m_iconImgView, 0, Qt::AlignHCenter);
    m_topItemNameLabel->setMinimumHeight(24);
    column->addWidget(m_topItemNameLabel);

    auto* rows = new QGridLayout(m_volumeInfoContainer);
    rows->setContentsMargins(16, 12, 16, 12);
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(6);
    for (int index = 0; index < maxRows; ++index) {
        m_paramLabels[index] = new AttributedTextField(m_volumeInfoContainer);
        m_valueLabels[index] = new AttributedTextField(m_volumeInfoContainer);
        m_paramLabels[index]->setMinimumHeight(18);
        m_valueLabels[index]->setMinimumHeight(18);
        rows->addWidget(m_paramLabels[index], index, 0);
        rows->addWidget(m_valueLabels[index], index, 1);
    }
    // The value column takes the spare width, so the names stay as narrow as their text allows.
    rows->setColumnStretch(1, 1);
    column->addWidget(m_volumeInfoContainer);
    m_infoLabel->setMinimumHeight(20);
    column->addWidget(m_infoLabel);
    column->addStretch(1);

    // Has to come after the widgets are made, since it styles the box and fills the invitation
    // label.
    viewDidLoad();
}

OverviewVolumeViewController::~OverviewVolumeViewController() = default;

void OverviewVolumeViewController::viewDidLoad()
{
    m_volumeInfoContainer->setCornerRadius(boxCornerRadius);
    MarkupBridge bridge;
    const QString whole = MarkupBridge::defaultTagString();
    // The first style covers the whole text and the second the parts marked "b", so the emphasis
    // comes from the markup in the localized string.
    bridge.applyFigmaStyle(FigmaTextStyle::style18, FigmaColor::text_caption2__78percents_, whole);
    bridge.applyFigmaStyle(FigmaTextStyle::style17, FigmaColor::text_main__100percents_, QStringLiteral("b"));
    bridge.setKern(0.1f, whole);
    m_infoLabel->setAttributedStringValue(
        bridge.convertString(NoScannedVolumeViewControllerLocalizable::clickScanButtonLabel()));
}

// Fills the lists only once. Appending again would give eight entries for four fields: with two
// rows, index 4 would be the first name field again, and the update would hide what it had just
// shown.
void OverviewVolumeViewController::makeLabelLists()
{
    if (!m_paramLabelList.isEmpty() || !m_valueLabelList.isEmpty())
        return;
    for (int index = 0; index < maxRows; ++index) {
        m_paramLabelList.append(m_paramLabels[index]);
        m_valueLabelList.append(m_valueLabels[index]);
    }
}

void OverviewVolumeViewController::updateWithItem(const TopLevelItem& row)
{
    const std::shared_ptr<MarkupBridge> nameStyler
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style31);
    // Names and values come from outside: escaped so that the styler shows them as written.
    m_topItemNameLabel->setAttributedStringValue(
        nameStyler->convertString(MarkupBridge::prepareString(row.getName())));
    // The size is in logical pixels; at a device pixel ratio of 2 the icon is asked for 128 by 128
    // device pixels, which keeps it sharp.
    m_iconImgView->setPixmap(VolumeRowIcons::icon(row).pixmap(QSize(iconSide, iconSide), devicePixelRatioF()));

    const std::shared_ptr<MarkupBridge> rowNameStyler
        = TextStyleApplierGenerator::generate(FigmaColor::text_caption2__78percents_, FigmaTextStyle::style18,
            std::nullopt, TextAttributes::TextAlignment::Left);
    const std::shared_ptr<MarkupBridge> valueStyler
        = TextStyleApplierGenerator::generate(FigmaColor::text_main__100percents_, FigmaTextStyle::style17);

    // The loop below runs over the lists, so they must be filled before it.
    makeLabelLists();
    // An empty source counts as no information, which hides all the fields.
    const std::vector<ItemParameter> rows
        = m_parametersSource ? m_parametersSource(row) : std::vector<ItemParameter>();
    const qsizetype count = std::max(m_paramLabelList.size(), m_valueLabelList.size());
    for (qsizetype index = 0; index < count; ++index) {
        AttributedTextField* name = index < m_paramLabelList.size() ? m_paramLabelList[index] : nullptr;
        AttributedTextField* value = index < m_valueLabelList.size() ? m_valueLabelList[index] : nullptr;
        if (!name || !value)
            continue;
        // With three information rows, index 3 lands here and the fourth pair is hidden. Rows
        // beyond the fourth have no field and are not shown.
        if (std::size_t(index) >= rows.size()) {
            name->setHidden(true);
            value->setHidden(true);
            continue;
        }
        // Both fields are shown again explicitly, because an earlier row with less information may
        // have hidden them.
        const ItemParameter& parameter = rows[std::size_t(index)];
        name->setHidden(false);
        value->setHidden(false);
        name->setAttributedStringValue(
            rowNameStyler->convertString(MarkupBridge::prepareString(parameter.name + QLatin1Char(':'))));
        value->setAttributedStringValue(
            valueStyler->convertString(MarkupBridge::prepareString(parameter.value)));
        // An empty string clears the tooltip an earlier row may have left on this field.
        value->setToolTip(parameter.tooltip.value_or(QString()));
    }
}

void OverviewVolumeViewController::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    // The box is a direct child, so its geometry and the event's position share this panel's
    // coordinates. A double click outside the box, or without an installed action, starts nothing.
    const QPoint point = event->position().toPoint();
    if (m_volumeInfoContainer && m_volumeInfoContainer->geometry().contains(point) && m_scanAction)
        m_scanAction();
}
