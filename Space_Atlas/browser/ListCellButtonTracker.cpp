#include "Space_Atlas/browser/ListCellButtonTracker.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QGuiApplication>
#include <QStyleOptionViewItem>

SelectionInfoButton::State ListCellButtonTracker::stateFor(
    const QStyleOptionViewItem& option, const QModelIndex& index, const QRectF& buttonRect) const
{
    // A release outside the list never reaches the cell: the pressed look ends with the button.
    if (m_pressed.isValid() && m_pressed == index && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        return SelectionInfoButton::State::pressed;
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && buttonRect.contains(view->viewport()->mapFromGlobal(QCursor::pos())))
        return SelectionInfoButton::State::hover;
    return SelectionInfoButton::State::normal;
}
