/*
 * Shows one operation item as a widget row and writes checkbox clicks back to it. configure()
 * takes the item and fills the child widgets, setProcessing() takes a shared flag the row listens
 * to. Both end by deriving the checkbox state from item and flag together, so they can be called
 * in either order. The full name and folder are stored apart from the labels, because the labels
 * hold only the cut text, which is made again on each resize.
 */
#include "Space_Atlas/operations/OperationItemCellView.h"

#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/operations/OperationDisplayItem.h"
#include "Space_Atlas/operations/RemoveErrorPopover.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/Image.h"
#include "foundation/ObservableBoolean.h"
#include "foundation/PathText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int calloutTextColor = 98; // text_callout__56percents_
constexpr int mainTextColor = 102; // text_main__100percents_
constexpr int rowColor = 22; // dark_row_state
constexpr int selectedRowColor = 23; // dark_select
constexpr int selectedStrokeColor = 45; // light_2__32percents_
constexpr int strokeLayer0Color = 83; // stroke_3__20percents__layer0
constexpr int strokeLayer1Color = 84; // stroke_3__20percents__layer1
constexpr int sideInset = 24;
constexpr int verticalInset = 2;
constexpr qreal rowCornerRadius = 12.0;
constexpr qreal rowLineWidth = 0.5;
constexpr int iconSize = 32;
constexpr int statusSize = 20;

QColor figmaColor(int rawValue, QColor fallback)
{
    return FigmaColor::colorForFigmaColor(rawValue).value_or(fallback);
}

void setTextColor(QLabel* label, int rawValue)
{
    // Inside the outline the label draws in the Text role (its background role is Base).
    QPalette palette = label->palette();
    // A number without a colour leaves the label with the text colour it already has.
    const QColor color = figmaColor(rawValue, palette.color(QPalette::WindowText));
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

QIcon namedIcon(const QString& name)
{
    // An empty name is not looked up; it gives a null icon, just as a missing image does.
    const ImagePtr image = name.isEmpty() ? nullptr : Image::named(name);
    if (!image || image->representations().isEmpty())
        return {};
    // All representations go in, so the icon can choose the one that suits the size it is drawn
    // at.
    QIcon icon;
    for (const QImage& representation : image->representations())
        icon.addPixmap(QPixmap::fromImage(representation));
    return icon;
}

} // namespace

OperationItemCellView::OperationItemCellView(QWidget* parent)
    : QWidget(parent)
    , m_checkboxBtn(new QCheckBox(this))
    , m_iconImgView(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_pathLabel(new QLabel(this))
    , m_sizeLabel(new QLabel(this))
    , m_statusButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("OperationItemCellView"));
    setFixedHeight(rowHeight);
    m_checkboxBtn->setObjectName(QStringLiteral("checkboxBtn"));
    // Rows line up whether or not their checkbox shows.
    QSizePolicy checkboxPolicy = m_checkboxBtn->sizePolicy();
    checkboxPolicy.setRetainSizeWhenHidden(true);
    m_checkboxBtn->setSizePolicy(checkboxPolicy);
    QPalette checkboxPalette = m_checkboxBtn->palette();
    checkboxPalette.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff, 0x1f));
    checkboxPalette.setColor(QPalette::Text, figmaColor(mainTextColor, Qt::white));
    checkboxPalette.setColor(QPalette::WindowText, figmaColor(mainTextColor, Qt::white));
    m_checkboxBtn->setPalette(checkboxPalette);
    m_iconImgView->setFixedSize(iconSize, iconSize);
    for (QLabel* label : { m_nameLabel.data(), m_pathLabel.data() }) {
        // With automatic detection a file name that looks like HTML would be rendered as markup.
        label->setTextFormat(Qt::PlainText);
        // The width comes from the layout alone. If the text's own width counted, a long name
        // would push the row wider instead of being cut.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_pathLabel->setObjectName(QStringLiteral("pathLabel"));
    m_sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(m_nameLabel, mainTextColor);
    setTextColor(m_pathLabel, calloutTextColor);
    setTextColor(m_sizeLabel, mainTextColor);
    m_statusButton->setObjectName(QStringLiteral("statusButton"));
    m_statusButton->setAutoRaise(true);
    m_statusButton->setIconSize(QSize(statusSize, statusSize));
    m_statusButton->hide();

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Equal stretches above and below keep the two lines together in the middle of the row.
    texts->addStretch();
    texts->addWidget(m_nameLabel);
    texts->addWidget(m_pathLabel);
    texts->addStretch();
    auto* layout = new QHBoxLayout(this);
    // The painted panel starts at sideInset, so the content begins 38 pixels from the row's edge
    // and 14 inside the panel.
    layout->setContentsMargins(sideInset + 14, verticalInset, sideInset + 14, verticalInset);
    layout->setSpacing(10);
    layout->addWidget(m_checkboxBtn);
    layout->addWidget(m_iconImgView);
    layout->addLayout(texts, 1);
    layout->addWidget(m_sizeLabel);
    layout->addWidget(m_statusButton);

    // clicked is sent for the user's presses but not for setChecked(), so filling the row in
    // configure() does not write back to the item.
    connect(m_checkboxBtn, &QCheckBox::clicked, this, [this](bool checked) { checkboxChanged(checked); });
    connect(m_statusButton, &QToolButton::clicked, this, [this] { showStatusPopover(); });
}

OperationItemCellView::~OperationItemCellView()
{
    // The flag is shared and may outlive the row, so the row takes itself off the flag's
    // listeners.
    if (m_isProcessing)
        m_isProcessing->removeWithListener(this);
}

void OperationItemCellView::setProcessing(std::shared_ptr<ObservableBoolean> isProcessing)
{
    // This has to come before the pointer is replaced, as the old flag can't be reached
    // afterwards. Setting the same flag again removes and adds the listener once.
    if (m_isProcessing)
        m_isProcessing->removeWithListener(this);
    m_isProcessing = std::move(isProcessing);
    if (m_isProcessing)
        m_isProcessing->addWithListener(WeakReference<ObservableBooleanListener>(this));
    // The new flag may hold another value than the old one, and without a flag the checkbox is
    // enabled.
    updateCheckboxState();
}

void OperationItemCellView::configure(std::shared_ptr<OperationDisplayItem> item)
{
    m_item = std::move(item);
    // A null item is kept as such, while the widgets go on showing what they had. The methods that
    // use the item check for null themselves.
    if (!m_item)
        return;
    const QIcon icon = m_item->icon();
    // The empty pixmap clears the icon of the item shown before.
    m_iconImgView->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(iconSize, iconSize));
    // Kept uncut, so that a row that grows wider can show more of the text again.
    m_folder = PathText::stringByDeletingLastPathComponent(m_item->displayPath());
    m_name = m_item->name();
    m_pathLabel->setToolTip(m_item->displayPath());
    m_sizeLabel->setText(Geometrics::convertToStringFromFileSize(static_cast<std::int64_t>(m_item->size())));
    elideTexts();
    updateStatusButton();
    m_checkboxBtn->setChecked(m_item->isSelected());
    updateCheckboxState();
}

void OperationItemCellView::setRowSelected(bool selected)
{
    // An unchanged state costs no repaint.
    if (m_rowSelected == selected)
        return;
    m_rowSelected = selected;
    update();
}

void OperationItemCellView::observableBooleanValueChanged(ObservableBoolean&)
{
    updateCheckboxState();
}

QString OperationItemCellView::statusImageName(const OperationResult& result)
{
    switch (result.kind()) {
    case OperationResult::Kind::success:
        return result.warning() ? QStringLiteral("warning_state") : QStringLiteral("success_state");
    case OperationResult::Kind::failed:
        return QStringLiteral("error_state");
    // No image for an item still in review: the switch is left and the empty name returned.
    // Without a default case the compiler can warn about a kind added later.
    case OperationResult::Kind::review:
        break;
    }
    return {};
}

void OperationItemCellView::updateCheckboxState()
{
    if (!m_item)
        return;
    m_checkboxBtn->setEnabled(!m_isProcessing || !m_isProcessing->value());
    // Only a success hides the checkbox; a failed item can still be ticked or unticked.
    m_checkboxBtn->setHidden(m_item->state().isSuccess());
}

void OperationItemCellView::updateStatusButton()
{
    if (!m_item)
        return;
    const QString name = statusImageName(m_item->state());
    const QIcon icon = namedIcon(name);
    m_statusButton->setIcon(icon);
    // The icon can't tell which image it was made from, so the name is kept next to it.
    m_statusButton->setProperty("statusImage", name);
    // Goes by the name and not the icon, so a status whose image is missing still has its button.
    m_statusButton->setHidden(name.isEmpty());
}

void OperationItemCellView::showStatusPopover()
{
    if (!m_item)
        return;
    // A second press leaves the open popover alone.
    if (m_popover && m_popover->isShown())
        return;
    const OperationResult state = m_item->state();
    const QRect anchor = m_statusButton->rect();
    // A result has a warning or an error but not both. A plain success has neither, so pressing
    // its button opens nothing.
    if (const auto warning = state.warning())
        m_popover = RemoveErrorPopover::show(*warning, m_statusButton, anchor);
    else if (const auto error = state.error())
        m_popover = RemoveErrorPopover::show(*error, m_statusButton, anchor);
}

void OperationItemCellView::checkboxChanged(bool checked)
{
    if (m_item)
        m_item->setSelected(checked);
}

void OperationItemCellView::elideTexts()
{
    // Always cut from the stored text; cutting what the label shows would lose more with each
    // resize.
    m_nameLabel->setText(
        m_nameLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, std::max(0, m_nameLabel->width())));
    m_pathLabel->setText(
        m_pathLabel->fontMetrics().elidedText(m_folder, Qt::ElideRight, std::max(0, m_pathLabel->width())));
}

void OperationItemCellView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The labels have new widths now, so the text cut for the old ones no longer fits.
    elideTexts();
}

void OperationItemCellView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half the line width, as a stroke is centred on its path. In a row 600 wide and
    // 68 high the path runs from 24.25 to 575.75 across and 2.25 to 65.75 down, so the stroke's
    // outer edge lies exactly on the insets.
    const QRectF shapeRect(sideInset + rowLineWidth / 2, verticalInset + rowLineWidth / 2,
        width() - 2 * sideInset - rowLineWidth, height() - 2 * verticalInset - rowLineWidth);
    QPainterPath shape;
    shape.addRoundedRect(shapeRect, rowCornerRadius, rowCornerRadius);
    if (m_rowSelected) {
        painter.fillPath(shape, figmaColor(selectedRowColor, QColor(0x2f, 0x80, 0xed, 0x60)));
        painter.strokePath(shape, QPen(figmaColor(selectedStrokeColor, Qt::white), rowLineWidth));
        // A selected row has its single stroke in place of the two below.
        return;
    }
    painter.fillPath(shape, figmaColor(rowColor, QColor(0, 0, 0, 0x40)));
    // Two strokes on top of each other make the row's edge.
    painter.strokePath(shape, QPen(figmaColor(strokeLayer0Color, Qt::gray), rowLineWidth));
    painter.strokePath(shape, QPen(figmaColor(strokeLayer1Color, Qt::gray), rowLineWidth));
}
