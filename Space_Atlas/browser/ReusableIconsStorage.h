#pragma once

#include <QHash>
#include <QIcon>
#include <QByteArray>

#include <optional>

class FileSystemItem;

// The icons of tree items, shared by every list and keyed by full path, so items of the
// same path share one icon object. Bounded by emptying it whole: once it holds
// maxEntries icons, the next new path empties it first. Main thread only.
class ReusableIconsStorage {
public:
    static constexpr qsizetype maxEntries = 201;

    static ReusableIconsStorage& shared();

    // None for an item without a full path.
    std::optional<QIcon> icon(const FileSystemItem& item);
    qsizetype count() const { return m_icons.size(); }
    bool contains(const QByteArray& path) const { return m_icons.contains(path); }

private:
    ReusableIconsStorage() = default;

    QHash<QByteArray, QIcon> m_icons;
};
