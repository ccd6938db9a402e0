/*
 * Keeps the state of one list row and paints it. configureWithItem reads what is shown from the
 * item into members; paint, partAt and toolTipAt then work from those, so the cell must be
 * configured for a row before it is painted or hit-tested for it. Painting and hit testing share
 * the rectangle helpers, which keeps presses and tool tips on what is drawn. The checkbox and the
 * information button occupy the same square, and whether m_infoImages has a value decides which is
 * there.
 */
#include "Space_Atlas/browser/FileCellView.h"

#include "Space_Atlas/browser/FileSizeLevel.h"
#include "Space_Atlas/browser/ListImages.h"
#include "Space_Atlas/browser/ListsCollection.h"
#include "Space_Atlas/browser/ReusableIconsStorage.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double controlSide = 14;
constexpr double iconSide = 24;
constexpr double sizeWidth = 70;
constexpr double arrowSide = 8;

QRectF iconRect(const QRectF& bounds)
{
    return QRectF(bounds.x() + 31, bounds.center().y() - iconSide / 2, iconSide, iconSide);
}

QRectF sizeRect(const QRectF& bounds)
{
    return QRectF(bounds.right() - 12 - sizeWidth, bounds.y(), sizeWidth, bounds.height());
}

double textLeft(const QRectF& bounds)
{
    return bounds.x() + 63;
}

double textWidth(const QRectF& bounds)
{
    // A 300-point row starting at 0 has its size column at 218, leaving 218 - 8 - 63 = 147 points
    // of text. The clamp keeps a very narrow row from giving a negative width.
    return std::max(0.0, sizeRect(bounds).left() - 8 - textLeft(bounds));
}

QRectF nameRect(const QRectF& bounds)
{
    return QRectF(textLeft(bounds), bounds.y() + 4, textWidth(bounds), 18);
}

QRectF pathRect(const QRectF& bounds)
{
    return QRectF(textLeft(bounds), bounds.y() + 22, textWidth(bounds), 16);
}

QFont fontOf(FigmaTextStyle style)
{
    return style.data().font();
}

void drawText(
    QPainter& painter, const QRectF& rect, const QString& text, FigmaColor color, Qt::Alignment alignment)
{
    const QFont font = fontOf(FigmaTextStyle::style24);
    painter.setFont(font);
    painter.setPen(color.color());
    // Measured with the font set on the painter, so the shortened text matches the width it takes
    // when drawn.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

// The arrow with two points of room on either side. shownPathTitles measures with the same step
// that drawPath advances by, so the two must stay in agreement.
constexpr double arrowAdvance = arrowSide + 4;

// The folder's components as titles without icons, separated by the path arrow.
void drawPath(QPainter& painter, const QRectF& rect, const QString& folder)
{
    const QFont font = fontOf(FigmaTextStyle::style22);
    const QFontMetricsF metrics(font);
    const QStringList titles = FileCellView::shownPathTitles(folder, metrics, rect.width());
    painter.setFont(font);
    painter.setPen(FigmaColor(FigmaColor::text_callout__56percents_).color());
    double x = rect.left();
    for (qsizetype index = 0; index < titles.size(); ++index) {
        if (index > 0) {
            ListImages::draw(painter, QStringLiteral("path_arrow"),
                QRectF(x + 2, rect.center().y() - arrowSide / 2, arrowSide, arrowSide));
            x += arrowAdvance;
        }
        painter.drawText(QRectF(x, rect.y(), std::max(0.0, rect.right() - x), rect.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, titles[index]);
        x += metrics.horizontalAdvance(titles[index]);
    }
}

} // namespace

const QString& FileCellView::identifier()
{
    static const QString name = QStringLiteral("FileCellView");
    return name;
}

void FileCellView::configureWithItem(const ItemRef& item, bool isScanning)
{
    // A null item clears the reference and leaves the other members as they were; both press
    // handlers then return without doing anything.
    m_item = item;
    if (!item)
        return;
    m_isHiddenItem = item->isTopHiddenFlag();
    m_icon = ReusableIconsStorage::shared().icon(*item).value_or(QIcon());
    m_name = item->displayNameAccordingToStorageType();
    m_size = item->gettotalsize();
    m_sizeText = Geometrics::convertToStringFromFileSize(m_size);
    m_checkboxEnabled = !isScanning;
    m_checkboxOn = item->isCollected();

    // Shown only: the text of the path.
    m_fullPath = item->displayPath();
    m_folderPath = m_fullPath.isEmpty() ? QString() : QFileInfo(m_fullPath).path();

    const auto collection = m_collection ? m_collection->lock() : nullptr;
    // Without a living collection the item counts as available, as there is nothing to ask for a
    // reason to lock it.
    m_infoImages = SelectionInfoButton::imagesFor(
        collection ? collection->selectionAvailability(*item) : SelectionAvailabilityType::available());
}

QStringList FileCellView::shownPathTitles(const QString& folder, const QFontMetricsF& metrics, double width)
{
    QStringList components = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    components.prepend(QStringLiteral("/"));
    // From the containing folder leftwards, as many as fit with room kept for "…" and its arrow.
    const QString cut = QStringLiteral("…");
    const double cutAdvance = metrics.horizontalAdvance(cut) + arrowAdvance;
    QStringList shown;
    double used = 0;
    // With titles and "…" each 10 wide, "/a/b/c" in 60 points goes: c uses 10; b needs 10 + 22 +
    // 22 reserved = 54 and fits; a would need 32 + 22 + 22 = 76 and stops the loop. The result is
    // "…", b, c. At index 0 nothing is left to cut, so no room is reserved.
    for (qsizetype index = components.size() - 1; index >= 0; --index) {
        const double advance = metrics.horizontalAdvance(components[index]) + (shown.isEmpty() ? 0 : arrowAdvance);
        const double reserve = index > 0 ? cutAdvance : 0;
        // The first title taken, the containing folder, skips the width test, so the result is not
        // empty even at width 0.
        if (!shown.isEmpty() && used + advance + reserve > width)
            break;
        shown.prepend(components[index]);
        used += advance;
    }
    if (shown.size() < components.size())
        shown.prepend(cut);
    if (shown.size() == 2 && used + cutAdvance > width) {
        // Only the containing folder, and not even it whole: its middle gives way.
        return { metrics.elidedText(shown.last(), Qt::ElideMiddle, std::max(0.0, width)) };
    }
    return shown;
}

QRectF FileCellView::controlRect(const QRectF& bounds)
{
    return QRectF(bounds.x() + 9, bounds.center().y() - controlSide / 2, controlSide, controlSide);
}

void FileCellView::paint(
    QPainter& painter, const QRectF& bounds, SelectionInfoButton::State buttonState) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF control = controlRect(bounds);
    if (m_infoImages) {
        ListImages::draw(painter, m_infoImages->forState(buttonState), control);
    } else {
        // The inner save and restore confine the half opacity of a disabled box to the box;
        // otherwise the icon and texts below would be dimmed too.
        painter.save();
        if (!m_checkboxEnabled)
            painter.setOpacity(painter.opacity() * 0.5);
        ListImages::draw(painter, m_checkboxOn ? QStringLiteral("check") : QStringLiteral("box"), control);
        painter.restore();
    }

    // Multiplied into the current opacity so that a caller's own fading is kept. It comes after
    // the control, which therefore stays at full strength on a hidden item's row.
    painter.setOpacity(painter.opacity() * contentsAlpha());
    m_icon.paint(&painter, iconRect(bounds).toAlignedRect());
    drawText(painter, nameRect(bounds), m_name, FigmaColor::text_caption1__92percents_, Qt::AlignLeft);
    drawText(painter, sizeRect(bounds), m_sizeText, FileSizeLevel::colorForSize(m_size), Qt::AlignRight);
    if (!m_folderPath.isEmpty())
        drawPath(painter, pathRect(bounds), m_folderPath);
    painter.restore();
}

FileCellView::Part FileCellView::partAt(const QRectF& bounds, QPointF position) const
{
    // Three extra points on each side make the 14-point square a 20-point target, from x 6 to 26
    // in a row starting at 0.
    if (!controlRect(bounds).adjusted(-3, -3, 3, 3).contains(position))
        return Part::none;
    return m_infoImages ? Part::infoButton : Part::checkbox;
}

QString FileCellView::toolTipAt(const QRectF& bounds, QPointF position) const
{
    // The name and path rectangles meet at 22 points from the top, and QRectF::contains includes
    // edges, so a position exactly there gets the path.
    if (!m_folderPath.isEmpty() && pathRect(bounds).contains(position))
        return m_fullPath;
    if (nameRect(bounds).contains(position))
        return m_name;
    return {};
}

void FileCellView::onCheckBoxBtnPressed()
{
    if (!m_item.lock() || m_infoImages || !m_checkboxEnabled)
        return;
    // Flipped before the listener is told, so the cell it receives already reports the new state.
    // The item is not touched here: the next configureWithItem takes the tick from isCollected()
    // again.
    m_checkboxOn = !m_checkboxOn;
    if (m_listener) {
        if (const auto listener = m_listener->lock())
            listener->fileCellViewDidChangeSelection(*this, m_checkboxOn);
    }
}

std::optional<SelectionInfoButton::Popover> FileCellView::onInfoBtnPressed() const
{
    const auto item = m_item.lock();
    const auto collection = m_collection ? m_collection->lock() : nullptr;
    if (!item || !collection)
        return std::nullopt;
    // The availability is asked again at the press instead of being kept from configuring, so the
    // popover reflects the collection as it is now.
    return SelectionInfoButton::popoverFor(collection->selectionAvailability(*item), collection.get());
}
