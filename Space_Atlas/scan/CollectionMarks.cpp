#include "Space_Atlas/scan/CollectionMarks.h"

#include <QHash>
#include <QSet>

#include <string_view>
#include <vector>

namespace {

using PathList = std::vector<const QByteArray*>;

// The listed paths below one folder, by the child of the folder they name or pass through.
// Paths made from a list's rows come in the order of the folder's children: each child is
// first compared with the next listed name, and a table of the names is made only once a
// child is out of that order. Paths are compared as bytes: two names that read alike (an
// invalid byte and the U+FFFD it shows as) are two items.
class ListedBelowFolder {
public:
    ListedBelowFolder(const PathList& below, std::size_t nameOffset)
    {
        for (const QByteArray* path : below) {
            const QByteArrayView rest = QByteArrayView(*path).sliced(qsizetype(nameOffset));
            const qsizetype slash = rest.indexOf('/');
            if (slash < 0) {
                m_listedNames.push_back(rest);
                continue;
            }
            // Qt's table keeps its entries in blocks: many names make no allocation each.
            const QByteArrayView name = rest.first(slash);
            auto found = m_deeperByName.find(name);
            if (found == m_deeperByName.end()) {
                found = m_deeperByName.insert(name, m_deeper.size());
                m_deeper.emplace_back();
            }
            m_deeper[*found].push_back(path);
        }
    }

    bool isListed(QByteArrayView name)
    {
        if (m_next < m_listedNames.size() && m_listedNames[m_next] == name) {
            ++m_next;
            return true;
        }
        if (m_listedNames.empty())
            return false;
        if (m_listedSet.isEmpty()) {
            m_listedSet.reserve(qsizetype(m_listedNames.size()));
            for (const QByteArrayView listed : m_listedNames)
                m_listedSet.insert(listed);
        }
        return m_listedSet.contains(name);
    }

    const PathList& below(QByteArrayView name) const
    {
        static const PathList none;
        if (m_deeper.empty())
            return none;
        const auto found = m_deeperByName.constFind(name);
        return found == m_deeperByName.cend() ? none : m_deeper[*found];
    }

private:
    std::vector<QByteArrayView> m_listedNames; // the children's own paths, in the list's order
    std::size_t m_next = 0;
    QSet<QByteArrayView> m_listedSet;
    QHash<QByteArrayView, std::size_t> m_deeperByName;
    std::vector<PathList> m_deeper; // paths further down, by the child they pass through
};

// Marks (or unmarks) `item`, whose own path is listed or not, and the items at the listed
// paths `below` it, each of which starts with the item's path and a slash: the child's name
// in them starts at `nameOffset`. Each level compares only names: a folder of many listed
// files costs no path and no comparison of their common beginning per file.
void updateCollectionBelow(FileSystemItem& item, bool listed, const PathList& below, std::size_t nameOffset,
    bool added)
{
    if (!item.asFolder() || item.isPack()) {
        if (listed) {
            if (added)
                item.setCollected(true);
            else
                CollectionMarks::cleanCollected(item);
        }
        return;
    }
    if (item.isHidden())
        return;
    if (listed) {
        if (added) {
            item.setCollected(true);
            for (FileSystemItem* child : item.childrenArray())
                CollectionMarks::cleanCollected(*child);
        } else {
            CollectionMarks::cleanCollected(item);
        }
        return;
    }
    if (below.empty())
        return;
    ListedBelowFolder listedBelow(below, nameOffset);
    for (FileSystemItem* child : item.childrenArray()) {
        const std::string_view nameBytes = child->nameBytes();
        // A child without a name stands at its folder's path.
        if (nameBytes.empty()) {
            updateCollectionBelow(*child, false, below, nameOffset, added);
            continue;
        }
        const QByteArrayView name(nameBytes.data(), qsizetype(nameBytes.size()));
        const bool childListed = listedBelow.isListed(name);
        const PathList& childBelow = listedBelow.below(name);
        if (childListed || !childBelow.empty())
            updateCollectionBelow(*child, childListed, childBelow, nameOffset + nameBytes.size() + 1, added);
    }
}

void updateTree(FileSystemItem& item, const QByteArrayList& paths, bool added)
{
    const QByteArray ownPath = item.fullPath();
    const QByteArray prefix = ownPath.endsWith('/') ? ownPath : ownPath + '/';
    bool listed = false;
    PathList below;
    below.reserve(std::size_t(paths.size()));
    for (const QByteArray& path : paths) {
        if (path == ownPath)
            listed = true;
        else if (path.startsWith(prefix))
            below.push_back(&path);
    }
    updateCollectionBelow(item, listed, below, std::size_t(prefix.size()), added);
}

} // namespace

void CollectionMarks::cleanCollected(FileSystemItem& item)
{
    item.setCollected(false);
    if (item.asFolder() && !item.isPack()) {
        for (FileSystemItem* child : item.childrenArray())
            cleanCollected(*child);
    }
}

void CollectionMarks::updateAddedItemsToCollection(FileSystemItem& item, const QByteArrayList& paths)
{
    updateTree(item, paths, true);
}

void CollectionMarks::updateRemovedItemsInCollection(FileSystemItem& item, const QByteArrayList& paths)
{
    updateTree(item, paths, false);
}
