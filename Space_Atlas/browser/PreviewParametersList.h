#pragma once

#include "Space_Atlas/browser/PreviewItemLocations.h"
#include "Space_Atlas/browser/PreviewParameter.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QStringList>

#include <optional>
#include <vector>

// The information rows of the items a preview shows: the ranges of their creation,
// modification and attribute-change dates, then a note when they are hidden or lie in a
// hidden folder. Dates are read from the disk once, when the list is built.
class PreviewParametersList {
public:
    // What the rows of items are made of, taken from the tree (on the main thread): where
    // they lie, for their dates read from the disk later (on any thread), and the hidden note.
    struct Sources {
        PreviewItemLocations locations;
        std::optional<QString> note;
    };

    PreviewParametersList() = default;
    explicit PreviewParametersList(const std::vector<ItemRef>& items);
    // Reads the dates of the sources' paths.
    explicit PreviewParametersList(const Sources& sources);
    static Sources sourcesOf(const std::vector<ItemRef>& items);
    // The rows of `sources` while their dates are still being read: the date rows stand
    // without values, so the table keeps its height when the dates come.
    static PreviewParametersList whileReading(const Sources& sources);
    // The rows of one item known only by its path (hidden: its name or a folder's above it
    // starts with ".").
    static PreviewParametersList forPath(const QByteArray& path);

    const std::vector<PreviewParameter>& displayItems() const { return m_displayItems; }
    void setDisplayItems(std::vector<PreviewParameter> rows) { m_displayItems = std::move(rows); }

private:
    // The three date rows of the items at `locations`; without values when not `read`.
    void addDateRows(const PreviewItemLocations& locations, bool read = true);
    void addNote(const std::optional<QString>& note);

    std::vector<PreviewParameter> m_displayItems;
};
