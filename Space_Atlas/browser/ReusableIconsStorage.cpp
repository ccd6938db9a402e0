/*
 * Makes an item's icon on the first request for its path and answers later ones from the hash.
 */
#include "Space_Atlas/browser/ReusableIconsStorage.h"

#include "Space_Atlas/browser/FileTypeIcons.h"
#include "Space_Atlas/scan/FileSystemItem.h"

ReusableIconsStorage& ReusableIconsStorage::shared()
{
    static ReusableIconsStorage storage;
    return storage;
}

std::optional<QIcon> ReusableIconsStorage::icon(const FileSystemItem& item)
{
    const QByteArray path = item.fullPath();
    if (path.isEmpty())
        return std::nullopt;
    if (const auto found = m_icons.constFind(path); found != m_icons.cend())
        return *found;
    // Reached only by a path not yet held: with 201 icons stored, the next new path leaves just
    // its own.
    if (m_icons.size() >= maxEntries)
        m_icons.clear();
    const QIcon made = FileTypeIcons::iconForItem(item);
    m_icons.insert(path, made);
    return made;
}
