/*
 * Draws the rows of the operations outline directly from the model's items, without a widget per
 * row, and handles their mouse clicks. paint() and editorEvent() both fetch the item by index and
 * branch on its dynamic type, group or display item. Both take positions from the same static
 * rectangle functions, so a part is hit exactly where it is drawn. The processing flag is read at
 * each paint and click; the delegate does not listen to it, so a change shows only when the rows
 * are next painted.
 */
#include "Space_Atlas/operations/OperationItemDelegate.h"

#include "Space_Atlas/operations/OperationDisplayItem.h"
#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsOutlineModel.h"
#include "Space_Atlas/operations/RemoveErrorPopover.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/Image.h"
#include "foundation/ObservableBoolean.h"
#include "foundation/PathText.h"
#include "platform/LocalPath.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// These numbers are keys for FigmaColor; each use also names a fallback colour for a key without
// one.
constexpr int calloutTextColor = 98; // text_callout__56percents_
constexpr int mainTextColor = 102; // text_main__100percents_
constexpr int rowColor = 22; // dark_row_state
constexpr int selectedRowColor = 23; // dark_select
constexpr int selectedStrokeColor = 45; // light_2__32percents_
constexpr int strokeLayer0Color = 83; // stroke_3__20percents__layer0
constexpr int strokeLayer1Color = 84; // stroke_3__20percents__layer1
constexpr int groupColor = 19; // dark_3__24percents_
constexpr int sideInset = 24;
constexpr int verticalInset = 2;
constexpr int contentInset = sideInset + 14;
constexpr int spacing = 10;
constexpr qreal rowCornerRadius = 12.0;
constexpr qreal groupCornerRadius = 8.0;
constexpr qreal rowLineWidth = 0.5;
constexpr int checkboxSize = 18;
constexpr int iconSize = 32;
constexpr int statusSize = 20;
constexpr int arrowSize = 20;
constexpr int sizeTextWidth = 90;

QColor figmaColor(int rawValue, QColor fallback)
{
    return FigmaColor::colorForFigmaColor(rawValue).value_or(fallback);
}

// Named images are drawn from their largest representation, scaled to the place they get.
void drawNamedImage(QPainter* painter, const QString& name, const QRect& rect)
{
    const ImagePtr image = name.isEmpty() ? nullptr : Image::named(name);
    if (!image || image->representations().isEmpty())
        return;
    painter->drawImage(rect, image->representations().constLast());
}

QRect centredSquare(int left, const QRect& row, int side)
{
    // The side is centred with integer division: a checkbox of 18 in a row 68 high starts 25 below
    // the row's top.
    return QRect(left, row.top() + (row.height() - side) / 2, side, side);
}

} // namespace

OperationItemDelegate::OperationItemDelegate(OperationsOutlineModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

bool OperationItemDelegate::isProcessing() const
{
    // Without a flag the sheet counts as idle.
    return m_isProcessing && m_isProcessing->value();
}

QRect OperationItemDelegate::checkboxRect(const QRect& row)
{
    // Start of the chain of places: in a row from x = 0 the checkbox covers 38 to 55, the icon 66
    // to 97, and the text starts at 108. A change to the checkbox's size or place moves the icon
    // and the text with it.
    return centredSquare(row.left() + contentInset, row, checkboxSize);
}

QRect OperationItemDelegate::iconRect(const QRect& row)
{
    // QRect::right() is the last pixel inside, left + width - 1, hence the + 1 before the gap. The
    // icon keeps its place when the checkbox is hidden, so rows stay aligned.
    return centredSquare(checkboxRect(row).right() + 1 + spacing, row, iconSize);
}

QRect OperationItemDelegate::statusRect(const QRect& row)
{
    // Measured from the right edge: in a row 600 wide from x = 0 the image starts at 600 - 38 - 20
    // = 542.
    return centredSquare(row.right() + 1 - contentInset - statusSize, row, statusSize);
}

QRect OperationItemDelegate::arrowRect(const QRect& row)
{
    return centredSquare(row.left() + sideInset + 8, row, arrowSize);
}

QString OperationItemDelegate::statusImageName(const OperationResult& result)
{
    switch (result.kind()) {
    case OperationResult::Kind::success:
        return result.warning() ? QStringLiteral("warning_state") : QStringLiteral("success_state");
    case OperationResult::Kind::failed:
        return QStringLiteral("error_state");
    // An item in review has no image. The empty name also makes paintItem() widen the text and
    // editorEvent() ignore clicks on that place.
    case OperationResult::Kind::review:
        break;
    }
    return {};
}

bool OperationItemDelegate::checkboxShown(const OperationDisplayItem& item) const
{
    // Failed items keep their checkbox, as do those in review.
    return !item.state().isSuccess();
}

QSize OperationItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Groups exist only at the top level of a mixed run, and only there have rows below them.
    const bool group = !index.parent().isValid() && m_model.rowCount(index) > 0;
    // Only the height carries meaning, the width is left at -1. A top-level row without rows below
    // it gets the item height.
    return QSize(-1, group ? groupRowHeight : itemRowHeight);
}

void OperationItemDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Holding the shared pointer keeps the item alive while it is drawn. For a null item both
    // casts fail and the row stays empty.
    const std::shared_ptr<OperationsListItem> item = m_model.itemAt(index);
    // The view's painter goes on to other rows, so the font, pen and render hint set here must not
    // leak into them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (const auto* group = dynamic_cast<const OperationsGroup*>(item.get()))
        paintGroup(painter, option, *group);
    else if (const auto* display = dynamic_cast<const OperationDisplayItem*>(item.get()))
        paintItem(painter, option, *display);
    painter->restore();
}

void OperationItemDelegate::paintItem(
    QPainter* painter, const QStyleOptionViewItem& option, const OperationDisplayItem& item) const
{
    const QRect row = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // Moved in by half the line width so that the stroke, centred on its path, ends on the insets:
    // a row from 0 to 600 gives a path from 24.25 to 575.75.
    const QRectF shapeRect = QRectF(row).adjusted(sideInset + rowLineWidth / 2, verticalInset + rowLineWidth / 2,
        -sideInset - rowLineWidth / 2, -verticalInset - rowLineWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(shapeRect, rowCornerRadius, rowCornerRadius);
    if (selected) {
        painter->fillPath(shape, figmaColor(selectedRowColor, QColor(0x2f, 0x80, 0xed, 0x60)));
        painter->strokePath(shape, QPen(figmaColor(selectedStrokeColor, Qt::white), rowLineWidth));
    } else {
        painter->fillPath(shape, figmaColor(rowColor, QColor(0, 0, 0, 0x40)));
        // Two strokes on top of each other make the row's edge.
        painter->strokePath(shape, QPen(figmaColor(strokeLayer0Color, Qt::gray), rowLineWidth));
        painter->strokePath(shape, QPen(figmaColor(strokeLayer1Color, Qt::gray), rowLineWidth));
    }

    const QColor mainText = figmaColor(mainTextColor, Qt::white);
    if (checkboxShown(item)) {
        QStyleOptionButton box;
        box.rect = checkboxRect(row);
        box.state = item.isSelected() ? QStyle::State_On : QStyle::State_Off;
        // Leaving out the enabled flag is what makes the style draw the box as disabled;
        // editorEvent() refuses the click separately.
        if (!isProcessing())
            box.state |= QStyle::State_Enabled;
        box.palette = option.palette;
        box.palette.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff, 0x1f));
        box.palette.setColor(QPalette::Text, mainText);
        box.palette.setColor(QPalette::WindowText, mainText);
        // The view's own style is preferred, so the box matches it even where it differs from the
        // application's.
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
    }
    const QIcon icon = item.icon();
    if (!icon.isNull())
        icon.paint(painter, iconRect(row));

    const QString status = statusImageName(item.state());
    const QRect statusPlace = statusRect(row);
    drawNamedImage(painter, status, statusPlace);
    // Without a status image the size moves into its place. In a row 600 wide the size column
    // starts at 532 - 90 = 442 with an image and at 561 - 90 = 471 without, which leaves the name
    // 324 or 353 pixels.
    const int sizeRight = status.isEmpty() ? statusPlace.right() : statusPlace.left() - spacing;
    const QRect sizePlace(sizeRight - sizeTextWidth, row.top(), sizeTextWidth, row.height());
    painter->setFont(option.font);
    painter->setPen(mainText);
    painter->drawText(sizePlace, Qt::AlignRight | Qt::AlignVCenter,
        Geometrics::convertToStringFromFileSize(static_cast<std::int64_t>(item.size())));

    // Name above the folder, each cut at its end to the room left of the size.
    const int textLeft = iconRect(row).right() + 1 + spacing;
    // Held at zero for a row too narrow to leave any room for text.
    const int textWidth = std::max(0, sizePlace.left() - spacing - textLeft);
    // Made from the font set on the painter above, so the measured cut matches what is drawn.
    const QFontMetrics metrics(option.font);
    const int lineHeight = metrics.height();
    // Centres two lines with 2 pixels between them: with a line height of 16 in a row of 68 they
    // start at 17 and 35, leaving 17 above and below.
    const int top = row.top() + (row.height() - 2 * lineHeight - 2) / 2;
    // One line each, whatever the name holds: a newline shows as its symbol.
    const int oneLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter->drawText(QRect(textLeft, top, textWidth, lineHeight), oneLine,
        metrics.elidedText(LocalPath::oneLineText(item.name()), Qt::ElideRight, textWidth));
    painter->setPen(figmaColor(calloutTextColor, Qt::gray));
    painter->drawText(QRect(textLeft, top + lineHeight + 2, textWidth, lineHeight), oneLine,
        metrics.elidedText(LocalPath::oneLineText(PathText::stringByDeletingLastPathComponent(item.displayPath())),
            Qt::ElideRight, textWidth));
}

void OperationItemDelegate::paintGroup(
    QPainter* painter, const QStyleOptionViewItem& option, const OperationsGroup& group) const
{
    const QRect row = option.rect;
    // Rounded at the top corners only.
    const QRectF panel = QRectF(row).adjusted(sideInset, verticalInset, -sideInset, -verticalInset);
    QPainterPath shape;
    // The rounded panel and the rectangle below overlap. The default odd-even rule would leave the
    // overlap unfilled.
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(panel, groupCornerRadius, groupCornerRadius);
    // Starts below the corner radius and squares off the bottom corners.
    shape.addRect(panel.adjusted(0, groupCornerRadius, 0, 0));
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // simplified() merges both shapes into one outline before the fill.
    painter->fillPath(shape.simplified(),
        figmaColor(selected ? selectedRowColor : groupColor, QColor(0xff, 0xff, 0xff, 0x3d)));
    const QRect arrow = arrowRect(row);
    drawNamedImage(painter, group.isExpanded() ? QStringLiteral("arrowDown") : QStringLiteral("arrowRight"), arrow);
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(figmaColor(mainTextColor, Qt::white));
    // The width runs up to the panel's right edge: in a row 600 wide the arrow ends at pixel 51,
    // the title starts at 58 and is 599 - 24 - 51 - 6 = 518 wide, to pixel 575.
    const QRect title(arrow.right() + 1 + 6, row.top(), std::max(0, row.right() - sideInset - arrow.right() - 6),
        row.height());
    // Measured with the bold font, as the plain one would give too small a width.
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(font).elidedText(group.name(), Qt::ElideRight, title.width()));
}

bool OperationItemDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Acts on the release of the left button only. False means the event was not handled here,
    // true that it was.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint point = mouse->position().toPoint();
    const std::shared_ptr<OperationsListItem> item = m_model.itemAt(index);
    if (const auto group = std::dynamic_pointer_cast<OperationsGroup>(item)) {
        // A click beside the arrow, or with no handler set, is left to the view.
        if (!arrowRect(option.rect).contains(point) || !m_groupArrowHandler)
            return false;
        // The delegate does not expand the group itself; that is up to the handler.
        m_groupArrowHandler(group);
        return true;
    }
    auto* display = dynamic_cast<OperationDisplayItem*>(item.get());
    if (!display)
        return false;
    if (checkboxRect(option.rect).contains(point)) {
        // A click on a disabled or hidden checkbox is still consumed, so it changes nothing and
        // doesn't count as a click on the rest of the row.
        if (!checkboxShown(*display) || isProcessing())
            return true;
        display->setSelected(!display->isSelected());
        if (option.widget)
            const_cast<QWidget*>(option.widget)->update(option.rect);
        return true;
    }
    if (statusRect(option.rect).contains(point) && !statusImageName(display->state()).isEmpty()) {
        // The row's rectangle is in the viewport's coordinates.
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        // If the widget is not an item view the anchor is null and no popover opens.
        showStatusPopover(*display, view ? view->viewport() : nullptr, statusRect(option.rect));
        return true;
    }
    return false;
}

void OperationItemDelegate::showStatusPopover(const OperationDisplayItem& item, QWidget* anchor, const QRect& rect)
{
    // A second press leaves the open popover alone.
    if (m_popover && m_popover->isShown() && m_popoverItem == &item)
        return;
    // Reached for another item, or when the last popover is no longer shown; one popover at a time
    // stays open.
    if (m_popover)
        m_popover->close();
    if (!anchor)
        return;
    const OperationResult state = item.state();
    // A plain success has neither message: pressing its image closes another row's popover and
    // opens none.
    if (const auto warning = state.warning())
        m_popover = RemoveErrorPopover::show(*warning, anchor, rect);
    else if (const auto error = state.error())
        m_popover = RemoveErrorPopover::show(*error, anchor, rect);
    // Serves only for comparing addresses and is not dereferenced, so it doesn't keep the item
    // alive.
    m_popoverItem = &item;
}
