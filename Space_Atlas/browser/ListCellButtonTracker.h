#pragma once

#include <QPersistentModelIndex>
#include <QRectF>

#include "Space_Atlas/browser/SelectionInfoButton.h"

class QStyleOptionViewItem;

// The pointer's state over the information button of a list's painted cells: pressed from
// a press on the button until the release, hovered while the pointer rests over it.
class ListCellButtonTracker {
public:
    void setPressed(const QModelIndex& index) { m_pressed = index; }
    void clearPressed() { m_pressed = QPersistentModelIndex(); }
    SelectionInfoButton::State stateFor(
        const QStyleOptionViewItem& option, const QModelIndex& index, const QRectF& buttonRect) const;

private:
    QPersistentModelIndex m_pressed;
};
