#include "Space_Atlas/browser/TableViewSelectionOrderSaver.h"

#include <algorithm>

void TableViewSelectionOrderSaver::reset()
{
    m_cachedSelectedIndexes.clear();
    m_indexesForPreview.clear();
}

const QList<int>& TableViewSelectionOrderSaver::updateWithSelectedRowIndexes(const QSet<int>& selectedRows)
{
    m_indexesForPreview.removeIf([&](int row) { return !selectedRows.contains(row); });

    QList<int> added;
    for (const int row : selectedRows) {
        if (!m_cachedSelectedIndexes.contains(row))
            added.append(row);
    }
    std::sort(added.begin(), added.end());

    if (added.size() == 1) {
        m_indexesForPreview.prepend(added.front());
    } else if (m_indexesForPreview.isEmpty()) {
        m_indexesForPreview = added;
    } else {
        const int mostRecent = m_indexesForPreview.front();
        const bool grewUpward = !added.isEmpty() && added.front() < mostRecent;
        if (!grewUpward)
            std::reverse(added.begin(), added.end());
        m_indexesForPreview = added + m_indexesForPreview;
    }

    m_cachedSelectedIndexes = selectedRows;
    return m_indexesForPreview;
}
