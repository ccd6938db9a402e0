/*
 * Lays out, paints and hit-tests one row from a snapshot of its item. configure() copies what
 * painting needs into plain fields and keeps only a weak pointer to the item, so paint() and
 * partAt() work from the snapshot while presses go back to the item itself. Both of those use
 * controlRect(), which keeps the clickable area over the drawn control. Row selection and scanning
 * state come through their own setters and outlast a configure() call.
 */
#include "Space_Atlas/browser/OutlineFileCellView.h"

#include "Space_Atlas/browser/FileSizeLevel.h"
#include "Space_Atlas/browser/ListImages.h"
#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double outlineControlSide = 14;
constexpr double outlineIconSide = 16;
constexpr double outlineSizeWidth = 62;

QRectF outlineIconRect(const QRectF& bounds)
{
    return QRectF(
        bounds.x() + 31, bounds.center().y() - outlineIconSide / 2, outlineIconSide, outlineIconSide);
}

QRectF arrowRect(const QRectF& bounds)
{
    return QRectF(bounds.right() - 14, bounds.center().y() - 6, 8, 12);
}

// The size column is placed from the right edge, so it stays put when the row widens. In a row 257
// wide starting at 0 it covers 175 to 237, and the arrow follows at 243 to 251.
QRectF outlineSizeRect(const QRectF& bounds)
{
    return QRectF(bounds.right() - 20 - outlineSizeWidth, bounds.y(), outlineSizeWidth, bounds.height());
}

QRectF outlineNameRect(const QRectF& bounds)
{
    // The name gets what is left between the icon and the size. At width 257 it runs from 53 to
    // 169, and at width 100 the difference would be -41, so it is clamped to 0.
    const double left = bounds.x() + 53;
    return QRectF(
        left, bounds.y(), std::max(0.0, outlineSizeRect(bounds).left() - 6 - left), bounds.height());
}

void drawCellText(
    QPainter& painter, const QRectF& rect, const QString& text, FigmaColor color, Qt::Alignment alignment)
{
    const QFont font = FigmaTextStyle(FigmaTextStyle::style24).data().font();
    painter.setFont(font);
    painter.setPen(color.color());
    // Measured with the same font that paints the text, otherwise the shortened string could
    // overrun the rectangle. The single-line flag below keeps a name containing a line break on
    // one line.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

} // namespace

const QString& OutlineFileCellView::identifier()
{
    static const QString name = QStringLiteral("OutlineFileCellView");
    return name;
}

void OutlineFileCellView::configure(const std::shared_ptr<OutlineListItem>& item, bool isAvailable)
{
    // Opacity and item are set even for a null item. The expired pointer then makes later presses
    // do nothing.
    m_alphaValue = isAvailable ? 1.0 : unavailableOpacity;
    m_item = item;
    if (!item)
        return;
    m_isHiddenItem = item->isHidden();
    m_icon = item->icon();
    m_title = item->title();
    m_size = item->size();
    const ItemRef& shown = item->systemItem();
    // The numeric size is kept even when the text says the folder is inaccessible, because paint()
    // still picks the text colour from it.
    m_sizeText = shown && shown->accessDenied() ? VolumeContentContainerLocalizable::inaccessibleFolderSize()
                                                : Utilmod::stringFromFileSizeShort1(m_size);
    m_disclosureShown = item->isFolder();
    // Whether this optional holds a value decides between information button and checkbox in
    // painting, hit-testing and pressing alike.
    m_infoImages = SelectionInfoButton::imagesFor(item->selectionAvailability());
    m_checkboxOn = item->isCollected();
    updateCheckboxEnabling();
}

void OutlineFileCellView::setBackgroundStyle(bool rowSelected)
{
    m_isSelected = rowSelected;
}

QString OutlineFileCellView::disclosureImageName() const
{
    return m_isSelected ? QStringLiteral("arrow_disclosure_active") : QStringLiteral("arrow_disclosure");
}

void OutlineFileCellView::setScanningState(ScanningStateObserverState state)
{
    if (state == m_scanningState)
        return;
    m_scanningState = state;
    updateCheckboxEnabling();
}

void OutlineFileCellView::updateCheckboxEnabling()
{
    // Only a scan of the selected path locks the checkbox; the other scanning states leave it
    // usable.
    m_checkboxEnabled = m_scanningState != ScanningStateObserverState::scanningSelectedPath;
}

QRectF OutlineFileCellView::controlRect(const QRectF& bounds)
{
    return QRectF(
        bounds.x() + 9, bounds.center().y() - outlineControlSide / 2, outlineControlSide, outlineControlSide);
}

void OutlineFileCellView::paint(
    QPainter& painter, const QRectF& bounds, SelectionInfoButton::State buttonState) const
{
    painter.save();
    // Multiplied rather than assigned, so an opacity already set by the caller still counts.
    painter.setOpacity(painter.opacity() * m_alphaValue);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF control = controlRect(bounds);
    if (m_infoImages) {
        ListImages::draw(painter, m_infoImages->forState(buttonState), control);
    } else {
        // The inner save keeps the halved opacity to the checkbox alone. In an unavailable row it
        // is drawn at 0.44 * 0.5 = 0.22.
        painter.save();
        if (!m_checkboxEnabled)
            painter.setOpacity(painter.opacity() * 0.5);
        ListImages::draw(painter, m_checkboxOn ? QStringLiteral("check") : QStringLiteral("box"), control);
        painter.restore();
    }

    const double outerOpacity = painter.opacity();
    // Hidden items fade only their icon, name and size; the control and the arrow are drawn at the
    // outer opacity.
    painter.setOpacity(outerOpacity * contentsAlpha());
    m_icon.paint(&painter, outlineIconRect(bounds).toAlignedRect());
    drawCellText(
        painter, outlineNameRect(bounds), m_title, FigmaColor::text_caption1__92percents_, Qt::AlignLeft);
    drawCellText(
        painter, outlineSizeRect(bounds), m_sizeText, FileSizeLevel::colorForSize(m_size), Qt::AlignRight);
    painter.setOpacity(outerOpacity);

    if (m_disclosureShown)
        ListImages::draw(painter, disclosureImageName(), arrowRect(bounds));
    painter.restore();
}

OutlineFileCellView::Part OutlineFileCellView::partAt(const QRectF& bounds, QPointF position) const
{
    // A margin of 3 on each side makes the 14-point control a 20-point target, from x 6 to 26 in a
    // row starting at 0.
    if (!controlRect(bounds).adjusted(-3, -3, 3, 3).contains(position))
        return Part::none;
    return m_infoImages ? Part::infoButton : Part::checkbox;
}

void OutlineFileCellView::onCheckBoxBtnPressed()
{
    const auto item = m_item.lock();
    if (!item || m_infoImages || !m_checkboxEnabled)
        return;
    // Flipped before the call so that the listener receives the new state. The next configure()
    // replaces the value with what the item reports.
    m_checkboxOn = !m_checkboxOn;
    if (m_listener) {
        if (const auto listener = m_listener->lock())
            listener->outlineCellDidChangeSelection(item, m_checkboxOn);
    }
}

std::optional<SelectionInfoButton::Popover> OutlineFileCellView::onInfoBtnPressed() const
{
    const auto item = m_item.lock();
    if (!item)
        return std::nullopt;
    // The locked pointer keeps the collection alive during the call. popoverFor() receives null
    // when no collection is set or it is gone.
    const auto collection = m_collection ? m_collection->lock() : nullptr;
    return SelectionInfoButton::popoverFor(item->selectionAvailability(), collection.get());
}
