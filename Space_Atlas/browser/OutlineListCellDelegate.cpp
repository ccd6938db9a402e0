/*
 * Draws rows and handles clicks on their controls with a single row view and a single cell,
 * refilled for whichever row is at hand. Painting and mouse handling therefore both go through
 * configureRow() before they touch the cell. The button tracker carries the pressed state from a
 * mouse event to the next paint.
 */
#include "Space_Atlas/browser/OutlineListCellDelegate.h"

#include "Space_Atlas/browser/FolderContentModel.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

OutlineListCellDelegate::OutlineListCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void OutlineListCellDelegate::configureRow(const QModelIndex& index, bool selected) const
{
    const auto item = index.data(FolderContentModel::rowItemRole).value<std::shared_ptr<OutlineListItem>>();
    bool available = true;
    if (m_rowConfigurator) {
        // A configurator takes over mode and background entirely; the defaults below apply only
        // without one.
        available = m_rowConfigurator(index.row(), item, m_rowView);
    } else {
        m_rowView.setMode(OutlineListRowView::Mode::common);
        m_rowView.setShouldDrawBackground(index.row() % 2 == 0);
    }
    m_cell.configure(item, available);
    m_cell.setBackgroundStyle(selected);
}

void OutlineListCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    configureRow(index, selected);
    const QRectF bounds = option.rect;
    painter->save();
    m_rowView.drawBackground(*painter, bounds);
    if (selected) {
        const bool emphasized = option.widget && option.widget->hasFocus();
        m_rowView.drawSelection(*painter, bounds, emphasized);
    }
    m_rowView.drawSeparator(*painter, bounds);
    // Set after background, selection and separator are drawn, so the row's alpha fades only the
    // cell. The cell multiplies its own opacity on top.
    painter->setOpacity(painter->opacity() * m_rowView.alphaValue());
    m_cell.paint(
        *painter, bounds, m_buttonTracker.stateFor(option, index, OutlineFileCellView::controlRect(bounds)));
    painter->restore();
}

QSize OutlineListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A row spans the whole list.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Without an item view as the widget, the width falls back to the option's rectangle.
    return QSize(view ? view->viewport()->width() : option.rect.width(), OutlineFileCellView::rowHeight);
}

bool OutlineListCellDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Cleared before the hit test, so a release beside the control also ends the pressed look.
    if (type == QEvent::MouseButtonRelease)
        m_buttonTracker.clearPressed();
    // The cell may still hold another row, and both the hit test and the press act on the item it
    // holds.
    configureRow(index, option.state.testFlag(QStyle::State_Selected));
    const QRectF bounds = option.rect;
    const OutlineFileCellView::Part part = m_cell.partAt(bounds, mouse->position());
    if (part == OutlineFileCellView::Part::none)
        return false;
    if (type == QEvent::MouseButtonPress && part == OutlineFileCellView::Part::infoButton)
        m_buttonTracker.setPressed(index);
    // Actions wait for the release. A double click is swallowed without acting, and its own
    // release then counts as another click.
    if (type == QEvent::MouseButtonRelease) {
        if (part == OutlineFileCellView::Part::checkbox) {
            m_cell.onCheckBoxBtnPressed();
        } else if (const auto popover = m_cell.onInfoBtnPressed(); popover && m_infoPopoverPresenter) {
            m_infoPopoverPresenter(*popover, OutlineFileCellView::controlRect(bounds).toAlignedRect());
        }
    }
    // Reports the event as handled, even for a press that changed nothing.
    return true;
}
