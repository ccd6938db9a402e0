#pragma once

#include "Space_Atlas/browser/PreviewParameter.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QStringList>

#include <vector>

// The information rows of the items a preview shows: the ranges of their creation,
// modification and attribute-change dates, then a note when they are hidden or lie in a
// hidden folder. Dates are read from the disk once, when the list is built.
class PreviewParametersList {
public:
    PreviewParametersList() = default;
    explicit PreviewParametersList(const std::vector<ItemRef>& items);
    // The rows of one item known only by its path (hidden: its name or a folder's above it
    // starts with ".").
    static PreviewParametersList forPath(const QByteArray& path);

    const std::vector<PreviewParameter>& displayItems() const { return m_displayItems; }
    void setDisplayItems(std::vector<PreviewParameter> rows) { m_displayItems = std::move(rows); }

private:
    // The three date rows of the items at `paths`.
    void addDateRows(const QByteArrayList& paths);

    std::vector<PreviewParameter> m_displayItems;
};
