#pragma once

#include <QList>
#include <QSet>

// The order in which the rows of a table's selection were picked, most recent first, which
// the table's own selection (a set of rows) loses. A range grown by a shift-click puts
// the row farthest from the previous anchor first.
class TableViewSelectionOrderSaver {
public:
    const QList<int>& indexesForPreview() const { return m_indexesForPreview; }
    void reset();
    // Takes the table's selected rows after a change and answers the rows, most recent first.
    const QList<int>& updateWithSelectedRowIndexes(const QSet<int>& selectedRows);
    // The same with the rows in ascending order, each once: a whole large folder selected
    // is compared with the last selection in one pass, without a table of its rows.
    const QList<int>& updateWithSortedRowIndexes(const QList<int>& selectedRows);

private:
    QList<int> m_cachedSelectedIndexes; // ascending
    QList<int> m_indexesForPreview;
};
