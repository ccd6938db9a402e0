/*
 * Decides which rows a context menu applies to and hands the request to open it to a presenter set
 * from outside. A right click becomes a row number and a screen position; the queries take that
 * row number back and resolve it against the selection at the time of the call, so no target is
 * stored in between. Queries for several items go through menuRows(), those for a single item
 * through lastSelectedRow().
 */
#include "Space_Atlas/browser/OutlineListMenuSource.h"

#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/OutlineListCommands.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"

OutlineListMenuSource::OutlineListMenuSource(QWidget& column, FolderOutlineView& view, OutlineListRows& rows,
    OutlineListSelection& selection, OutlineListCommands& commands, QObject* parent)
    : QObject(parent)
    , m_column(column)
    , m_view(view)
    , m_rows(rows)
    , m_selection(selection)
    , m_commands(commands)
{
    // This policy makes Qt emit the signal connected below. For a scroll area its position is in
    // viewport coordinates, which is what indexAt() expects.
    m_view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_view, &QWidget::customContextMenuRequested, this,
        [this](QPoint position) { openContextMenu(position); });
}

void OutlineListMenuSource::openContextMenu(QPoint viewportPosition)
{
    // Availability is not tested here, so the menu can open over an unavailable column;
    // isContextMenuSourceEnabled() answers that separately.
    if (!m_presenter || !fileContextMenuControllerCanOpenMenu())
        return;
    const QModelIndex index = m_view.indexAt(viewportPosition);
    fileContextMenuControllerWillOpenMenu();
    m_presenter(index.isValid() ? index.row() : -1, m_view.viewport()->mapToGlobal(viewportPosition));
}

bool OutlineListMenuSource::isContextMenuSourceEnabled() const
{
    return m_rows.columnAvailability().isAvailable();
}

QList<int> OutlineListMenuSource::menuRows(int clickedRow) const
{
    if (clickedRow < 0 || clickedRow >= m_rows.rowCount())
        return {};
    // With rows 2 and 4 selected, a click on 4 gives both and a click on 7 gives only 7.
    const QList<int> selected = m_selection.selectedRows();
    return selected.contains(clickedRow) ? selected : QList<int> { clickedRow };
}

std::vector<ItemRef> OutlineListMenuSource::fileContextMenuControllerGetSelectedItems(int clickedRow) const
{
    return m_rows.itemsOf(menuRows(clickedRow));
}

QByteArrayList OutlineListMenuSource::fileContextMenuControllerGetSelectedItemsPaths(int clickedRow) const
{
    return m_rows.pathsOf(menuRows(clickedRow));
}

int OutlineListMenuSource::lastSelectedRow(int clickedRow) const
{
    // A click inside the selection or outside the rows uses the view's current row, so -1 can
    // still yield an item here while menuRows(-1) is empty. With no current index the result is
    // -1.
    return m_selection.selectedRows().contains(clickedRow) || clickedRow < 0 ? m_view.currentIndex().row()
                                                                             : clickedRow;
}

ItemRef OutlineListMenuSource::fileContextMenuControllerGetLastSelectedItem(int clickedRow) const
{
    const auto rowObject = m_rows.rowItem(lastSelectedRow(clickedRow));
    return rowObject ? rowObject->systemItem() : nullptr;
}

std::optional<QByteArray> OutlineListMenuSource::fileContextMenuControllerGetPathForLastSelectedItem(
    int clickedRow) const
{
    const auto rowObject = m_rows.rowItem(lastSelectedRow(clickedRow));
    if (!rowObject)
        return std::nullopt;
    return rowObject->path();
}

void OutlineListMenuSource::fileContextMenuControllerWantsToOpenFolder(int clickedRow)
{
    // Only the first of these rows is opened, which need not be the clicked one when several are
    // selected.
    const QList<int> rows = menuRows(clickedRow);
    if (!rows.isEmpty())
        m_commands.performDoubleAction(m_rows.rowItem(rows.front()));
}

void OutlineListMenuSource::fileContextMenuControllerWillOpenMenu()
{
    m_view.highlightController().clearHighlight();
}

bool OutlineListMenuSource::fileContextMenuControllerCanOpenMenu() const
{
    return m_column.isVisible();
}
