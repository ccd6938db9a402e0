#pragma once

#include "Space_Atlas/browser/PreviewParameter.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <vector>

// The information rows of the items a preview shows: the ranges of their creation,
// modification and attribute-change dates, then a note when they are hidden or lie in a
// hidden folder. Dates are read from the disk once, when the list is built.
class PreviewPatemetersList {
public:
    PreviewPatemetersList() = default;
    explicit PreviewPatemetersList(const std::vector<ItemRef>& items);

    const std::vector<PreviewParameter>& displayItems() const { return m_displayItems; }
    void setDisplayItems(std::vector<PreviewParameter> rows) { m_displayItems = std::move(rows); }

private:
    std::vector<PreviewParameter> m_displayItems;
};
