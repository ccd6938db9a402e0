/*
 * Serves the rows with one shared m_rowView and one shared m_cell, which configureRow fills from
 * the model index. Painting, mouse handling and tooltips each call it before they ask the cell
 * anything, as the cell may still hold another row. A press on the information button is kept in
 * m_buttonTracker, which paint asks for the button's state, and the action follows on release.
 */
#include "Space_Atlas/browser/FileCellDelegate.h"


#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

FileCellDelegate::FileCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void FileCellDelegate::configureRow(const QModelIndex& index) const
{
    m_rowView.setShouldDrawBackground(index.row() % 2 == 0);
    m_cell.configureWithItem(index.data(itemRole).value<ItemRef>(), m_isScanning);
}

void FileCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    configureRow(index);
    const QRectF bounds = option.rect;
    painter->save();
    // Drawn from back to front: the selection covers the row's background, and the cell's content
    // comes last, over both.
    m_rowView.drawBackground(*painter, bounds);
    // Without a widget in the option, the selection is drawn as unfocused.
    if (option.state.testFlag(QStyle::State_Selected))
        m_rowView.drawSelection(*painter, bounds, option.widget && option.widget->hasFocus());
    m_rowView.drawSeparator(*painter, bounds);
    m_cell.paint(
        *painter, bounds, m_buttonTracker.stateFor(option, index, FileCellView::controlRect(bounds)));
    painter->restore();
}

QSize FileCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return QSize(view ? view->viewport()->width() : option.rect.width(), FileCellView::rowHeight);
}

bool FileCellDelegate::editorEvent(
    QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Cleared before the hit test, so that a release beside the button does not leave it drawn as
    // pressed.
    if (type == QEvent::MouseButtonRelease)
        m_buttonTracker.clearPressed();
    configureRow(index);
    const QRectF bounds = option.rect;
    const FileCellView::Part part = m_cell.partAt(bounds, mouse->position());
    if (part == FileCellView::Part::none)
        return false;
    if (type == QEvent::MouseButtonPress && part == FileCellView::Part::infoButton)
        m_buttonTracker.setPressed(index);
    if (type == QEvent::MouseButtonRelease) {
        // Both controls act on release; a press or double click on them is consumed without effect
        // on the item. The popover is shown only if the cell gives one and a presenter is set.
        if (part == FileCellView::Part::checkbox) {
            m_cell.onCheckBoxBtnPressed();
        } else if (const auto popover = m_cell.onInfoBtnPressed(); popover && m_infoPopoverPresenter) {
            m_infoPopoverPresenter(*popover, FileCellView::controlRect(bounds).toAlignedRect());
        }
    }
    return true;
}

bool FileCellDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    configureRow(index);
    const QString tip = m_cell.toolTipAt(option.rect, event->pos());
    // An empty tip also closes one still open from another part of the row. Returning true keeps
    // the base class from showing a tip of its own.
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view);
    return true;
}
