/*
 * Keeps selected rows in the order of picking by comparing each new selection with the last one:
 * rows gone are dropped, new ones go in front. Both lists hold the same rows between calls, one
 * ascending and one by recency, so reset clears both.
 */
#include "Space_Atlas/browser/TableViewSelectionOrderSaver.h"

#include <algorithm>
#include <iterator>

void TableViewSelectionOrderSaver::reset()
{
    m_cachedSelectedIndexes.clear();
    m_indexesForPreview.clear();
}

const QList<int>& TableViewSelectionOrderSaver::updateWithSelectedRowIndexes(const QSet<int>& selectedRows)
{
    QList<int> sorted(selectedRows.begin(), selectedRows.end());
    std::sort(sorted.begin(), sorted.end());
    return updateWithSortedRowIndexes(sorted);
}

const QList<int>& TableViewSelectionOrderSaver::updateWithSortedRowIndexes(const QList<int>& selectedRows)
{
    m_indexesForPreview.removeIf(
        [&](int row) { return !std::binary_search(selectedRows.begin(), selectedRows.end(), row); });

    QList<int> added;
    std::set_difference(selectedRows.begin(), selectedRows.end(), m_cachedSelectedIndexes.begin(),
        m_cachedSelectedIndexes.end(), std::back_inserter(added));

    if (added.size() == 1) {
        m_indexesForPreview.prepend(added.front());
    } else if (m_indexesForPreview.isEmpty()) {
        m_indexesForPreview = added;
    } else {
        const int mostRecent = m_indexesForPreview.front();
        const bool grewUpward = !added.isEmpty() && added.front() < mostRecent;
        // Rows 6, 7, 8 added to a list led by 5 become 8, 7, 6, 5; rows 2, 3, 4 stay ascending and
        // give 2, 3, 4, 5.
        if (!grewUpward)
            std::reverse(added.begin(), added.end());
        m_indexesForPreview = added + m_indexesForPreview;
    }

    m_cachedSelectedIndexes = selectedRows;
    return m_indexesForPreview;
}
