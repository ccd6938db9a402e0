/*
 * Turns pointer and key events of one column's list into highlights in the diagram, focus moves
 * between columns, commands and reports to the listener. The hovered row number and the hovered
 * item are kept separately, so the highlight can be corrected when rows change under a still
 * pointer. The diagram and the listener are held weakly and locked at each use; when either is
 * gone, its call is skipped.
 */
#include "Space_Atlas/browser/OutlineListInput.h"

#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineListCommands.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListControllerListener.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListRows.h"

#include <QKeyEvent>

OutlineListInput::OutlineListInput(OutlineListController& column, FolderOutlineView& view,
    OutlineListRows& rows, OutlineListCommands& commands, QObject* parent)
    : QObject(parent)
    , m_column(column)
    , m_view(view)
    , m_rows(rows)
    , m_commands(commands)
{
}

void OutlineListInput::setListener(std::optional<WeakReference<OutlineListControllerListener>> listener)
{
    m_listener = std::move(listener);
}

void OutlineListInput::setDiagram(std::weak_ptr<ListsDiagram> diagram)
{
    m_diagram = std::move(diagram);
}

std::shared_ptr<OutlineListControllerListener> OutlineListInput::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

void OutlineListInput::outlineViewDidChange(int row)
{
    // If row 3 stays hovered while its content is replaced, this returns early; the column calls
    // refreshHoveredItem() itself, which then finds the new item.
    if (row == m_highlightedRow)
        return;
    m_highlightedRow = row;
    refreshHoveredItem();
}

void OutlineListInput::refreshHoveredItem()
{
    const auto rowObject = m_rows.rowItem(m_highlightedRow);
    // When no row is found the item becomes null, and a change to null is passed to the diagram
    // too.
    ItemRef hovered = rowObject ? rowObject->systemItem() : nullptr;
    if (hovered == m_highlightedSystemItem)
        return;
    m_highlightedSystemItem = std::move(hovered);
    if (const auto radial = m_diagram.lock())
        radial->setHiliteOnRadial(m_highlightedSystemItem);
}

bool OutlineListInput::processKeyDownWith(QKeyEvent& event)
{
    // The arrow keys count as handled even when there is no neighbour, or when activate() does
    // nothing because that column is unavailable.
    switch (event.key()) {
    case Qt::Key_Left:
        if (OutlineListController* previous = m_column.prevColumn())
            previous->activate(true);
        return true;
    case Qt::Key_Right:
        if (OutlineListController* next = m_column.nextColumn())
            next->activate(true);
        return true;
    case Qt::Key_Tab:
        m_commands.moveFocusToMenu();
        return true;
    case Qt::Key_Space:
        m_commands.quickLookCurrentRow();
        return true;
    default:
        return false;
    }
}

void OutlineListInput::outlineBecomeFirstResponderOnMouseDownEvent()
{
    if (const auto target = listener())
        target->outlineListControllerDidBecomeFirstResponder(m_column);
}

void OutlineListInput::onDisabledOutlinePressed()
{
    // Only a visible column takes the focus, but the listener is told either way.
    if (m_column.isVisible())
        m_view.setFocus(Qt::MouseFocusReason);
    if (const auto target = listener())
        target->outlineListControllerDidPressDisabled(m_column);
}
