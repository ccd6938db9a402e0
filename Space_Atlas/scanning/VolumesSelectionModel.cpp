/*
 * Turns a selection request into a sorted list of selectable rows and hands that to the table
 * instead of selecting at once. The table's answer is applied by applySelection, which goes to the
 * base class and so does not come back to the table.
 */
#include "Space_Atlas/scanning/VolumesSelectionModel.h"

#include "Space_Atlas/scanning/VolumesTableView.h"

#include <algorithm>

VolumesSelectionModel::VolumesSelectionModel(QAbstractItemModel* model, VolumesTableView* table)
    : QItemSelectionModel(model, table)
    , m_table(table)
{
}

void VolumesSelectionModel::select(
    const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    if (!m_table) {
        // Without a table there is nothing to ask, so the request applies directly.
        applySelection(selection, command);
        return;
    }
    // Toggling or deselecting single rows is not a way this list is used.
    const bool selects = command.testFlag(QItemSelectionModel::Select);
    const bool clears = command.testFlag(QItemSelectionModel::Clear);
    if (!selects && !clears)
        return;
    QList<int> rows;
    if (selects) {
        for (const QItemSelectionRange& range : selection) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                const bool selectable = model()->flags(model()->index(row, 0)).testFlag(Qt::ItemIsSelectable);
                // Ranges may overlap: 4 to 5 and 2 to 4 give 4, 5, 2, 3 here, and 2, 3, 4, 5 after
                // the sort.
                if (selectable && !rows.contains(row))
                    rows.append(row);
            }
        }
        // Header rows and the choose-folder row cannot be selected.
        if (rows.isEmpty())
            return;
        std::sort(rows.begin(), rows.end());
    }
    // ClearAndSelect passes false, Select alone passes true, and Clear alone passes an empty list
    // with false.
    m_table->selectRowIndexes(rows, !clears);
}

void VolumesSelectionModel::setCurrentIndex(
    const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    // The current index follows only a selection that the table lets through.
    if (m_table && m_table->isSelectionMoving())
        return;
    // NoUpdate keeps the base class from selecting by itself; the select below reaches the
    // override above.
    QItemSelectionModel::setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (command != QItemSelectionModel::NoUpdate)
        select(index, command);
}

void VolumesSelectionModel::applySelection(
    const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    QItemSelectionModel::select(selection, command);
}
