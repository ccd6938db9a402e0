#include "Space_Atlas/scan/CollectionMarks.h"

#include <algorithm>

namespace {

// The paths of one collection change, kept for the lookups of a walk over the tree: every
// node asks whether it is listed and whether a listed path lies below it. Paths are compared
// as bytes: two names that read alike (an invalid byte and the U+FFFD it shows as) are two items.
class ListedCollectionPaths {
public:
    explicit ListedCollectionPaths(const QByteArrayList& paths)
        : m_sorted(paths)
    {
        // The paths of a folder's rows often come in order already.
        if (!std::is_sorted(m_sorted.begin(), m_sorted.end()))
            std::sort(m_sorted.begin(), m_sorted.end());
    }
    bool contains(const QByteArray& path) const
    {
        return std::binary_search(m_sorted.begin(), m_sorted.end(), path);
    }
    // Whether a listed path starts with `prefix`.
    bool anyStartsWith(const QByteArray& prefix) const
    {
        const auto found = std::lower_bound(m_sorted.begin(), m_sorted.end(), prefix);
        return found != m_sorted.end() && found->startsWith(prefix);
    }

private:
    QByteArrayList m_sorted;
};

void updateCollectionBelow(FileSystemItem& item, const ListedCollectionPaths& paths, const QByteArray& ownPath,
    bool added)
{
    const bool listed = paths.contains(ownPath);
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
    if (!paths.anyStartsWith(ownPath.endsWith('/') ? ownPath : ownPath + '/'))
        return;
    // One buffer for the paths of all children: a folder of many files costs no allocation
    // per file.
    QByteArray childPath = ownPath;
    if (childPath.isEmpty() || !childPath.endsWith('/'))
        childPath.append('/');
    const qsizetype base = childPath.size();
    for (FileSystemItem* child : item.childrenArray()) {
        std::string_view name = child->nameBytes();
        if (name.empty()) {
            updateCollectionBelow(*child, paths, ownPath, added);
            continue;
        }
        childPath.truncate(base);
        childPath.append(QByteArrayView(name.data(), qsizetype(name.size())));
        updateCollectionBelow(*child, paths, childPath, added);
    }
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

// The paths are put in order once: every node of the walk looks them up.
void CollectionMarks::updateAddedItemsToCollection(FileSystemItem& item, const QByteArrayList& paths)
{
    updateCollectionBelow(item, ListedCollectionPaths(paths), item.fullPath(), true);
}

void CollectionMarks::updateRemovedItemsInCollection(FileSystemItem& item, const QByteArrayList& paths)
{
    updateCollectionBelow(item, ListedCollectionPaths(paths), item.fullPath(), false);
}
