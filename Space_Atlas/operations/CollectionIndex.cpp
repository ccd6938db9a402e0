/*
 * Keeps three tables in step: entry to root, folder to the number of entries below it, and root to
 * its group of entries. insert and erase update them by walking the parent links. The questions
 * try item identity and those links first, and turn to full paths only if another root has
 * entries. The sorted paths of a root are made by pathsUnder on first need, and from then on
 * insert and erase maintain them.
 */
#include "Space_Atlas/operations/CollectionIndex.h"

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

namespace {

// The prefix that every path below `folder` starts with.
std::string prefixBelow(const std::string& folder)
{
    // "/a" becomes "/a/", so that "/ab" doesn't count as below it, while "/" stays as it is.
    return !folder.empty() && folder.back() == '/' ? folder : folder + '/';
}

} // namespace

const FileSystemItem* CollectionIndex::rootOf(const FileSystemItem& item)
{
    const FileSystemItem* root = &item;
    while (root->getParent())
        root = root->getParent();
    return root;
}

std::string CollectionIndex::pathOf(const FileSystemItem& item)
{
    return item.fullPathBytes();
}

void CollectionIndex::reserve(std::size_t more)
{
    // Only a batch as large as what is there: a room made for each small one would rehash
    // the whole index every time.
    if (more > size())
        m_entries.reserve(qsizetype(size() + more));
}

void CollectionIndex::insert(const FileSystemItem& entry)
{
    // A second insert of the same entry would raise the folder counts again, and one erase
    // couldn't bring them back.
    if (m_entries.contains(&entry))
        return;
    // An item without a parent is its own root.
    const FileSystemItem* root = &entry;
    for (const FileSystemItem* folder = entry.getParent(); folder; folder = folder->getParent()) {
        ++m_entriesBelow[folder];
        root = folder;
    }
    m_entries.insert(&entry, root);
    Root& group = m_roots[root];
    ++group.entries;
    // Before the paths are made there is nothing to add, as pathsUnder will collect this entry
    // from m_entries. If two entries share a path, emplace keeps the first.
    if (group.pathsMade)
        group.paths.emplace(pathOf(entry), &entry);
}

void CollectionIndex::erase(const FileSystemItem& entry)
{
    const auto found = m_entries.find(&entry);
    if (found == m_entries.end())
        return;
    // Read before the erase below, which invalidates the iterator.
    const FileSystemItem* root = *found;
    m_entries.erase(found);
    // Undoes the counts of insert along the same folders, so the parent links must still be those
    // the entry had when it was inserted.
    for (const FileSystemItem* folder = entry.getParent(); folder; folder = folder->getParent()) {
        const auto count = m_entriesBelow.find(folder);
        // A folder leaves the table at zero, because collectBelow takes mere presence to mean that
        // entries lie below.
        if (count != m_entriesBelow.end() && --*count == 0)
            m_entriesBelow.erase(count);
    }
    const auto group = m_roots.find(root);
    if (group == m_roots.end())
        return;
    // An empty group must go, since hasOtherRoots counts groups and not their entries.
    if (--group->second.entries == 0) {
        m_roots.erase(group);
    } else if (group->second.pathsMade) {
        const auto path = group->second.paths.find(pathOf(entry));
        // The path may belong to another entry with the same full path, which has to stay.
        if (path != group->second.paths.end() && path->second == &entry)
            group->second.paths.erase(path);
    }
}

void CollectionIndex::clear()
{
    m_entries.clear();
    m_entriesBelow.clear();
    m_roots.clear();
}

bool CollectionIndex::hasOtherRoots(const FileSystemItem* root) const
{
    // With one group, the answer is no for its own root (1 > 1) and yes for a root that has no
    // entries (1 > 0).
    return m_roots.size() > (m_roots.count(root) ? 1u : 0u);
}

const std::map<std::string, const FileSystemItem*>& CollectionIndex::pathsUnder(const FileSystemItem* root) const
{
    // Throws for a root without entries, so callers pass roots taken from m_roots.
    const Root& group = m_roots.at(root);
    if (!group.pathsMade) {
        // Goes through all entries once per root. Only the mutable fields of the group change, so
        // callers may be iterating over m_roots meanwhile.
        for (const auto& [entry, entryRoot] : m_entries.asKeyValueRange()) {
            if (entryRoot == root)
                group.paths.emplace(pathOf(*entry), entry);
        }
        group.pathsMade = true;
    }
    return group.paths;
}

const FileSystemItem* CollectionIndex::entryFor(const FileSystemItem& item) const
{
    if (contains(item))
        return &item;
    const FileSystemItem* root = rootOf(item);
    if (!hasOtherRoots(root))
        return nullptr;
    // Built only after the check above, so a collection within one scan doesn't pay for making
    // paths.
    const std::string path = pathOf(item);
    for (const auto& [otherRoot, group] : m_roots) {
        if (otherRoot == root)
            continue;
        const auto& paths = pathsUnder(otherRoot);
        if (const auto found = paths.find(path); found != paths.end())
            return found->second;
    }
    return nullptr;
}

const FileSystemItem* CollectionIndex::entryAbove(const FileSystemItem& item) const
{
    const FileSystemItem* root = &item;
    // Starts at the parent, so the item itself doesn't count, and the nearest collected folder
    // wins. If none is found, the walk has also reached the root.
    for (const FileSystemItem* folder = item.getParent(); folder; folder = folder->getParent()) {
        if (contains(*folder))
            return folder;
        root = folder;
    }
    if (!hasOtherRoots(root))
        return nullptr;
    const std::string path = pathOf(item);
    for (const auto& [otherRoot, group] : m_roots) {
        if (otherRoot == root)
            continue;
        const auto& paths = pathsUnder(otherRoot);
        // Every folder above the path: "/", "/a", "/a/b" for "/a/b/c".
        for (std::size_t slash = path.find('/'); slash != std::string::npos && slash + 1 < path.size();
             slash = path.find('/', slash + 1)) {
            // Goes from the top down, so among nested entries the highest one is returned, unlike
            // in the walk above. For the path "/" the loop doesn't run, as nothing lies above it.
            const std::string above = slash == 0 ? std::string("/") : path.substr(0, slash);
            if (const auto found = paths.find(above); found != paths.end())
                return found->second;
        }
    }
    return nullptr;
}

void CollectionIndex::collectBelow(const FileSystemItem& folder, std::vector<const FileSystemItem*>& found) const
{
    // Only folders with entries below them are entered.
    for (const FileSystemItem* child : folder.childrenArray()) {
        if (!child || child->getParent() != &folder)
            continue;
        // The walk doesn't go below a collected child. Should entries be nested, the result falls
        // short of the count and entriesBelow asks every entry.
        if (contains(*child))
            found.push_back(child);
        else if (m_entriesBelow.contains(child))
            collectBelow(*child, found);
    }
}

std::vector<const FileSystemItem*> CollectionIndex::entriesBelow(const FileSystemItem& item) const
{
    std::vector<const FileSystemItem*> found;
    if (const auto count = m_entriesBelow.find(&item); count != m_entriesBelow.end()) {
        collectBelow(item, found);
        // An entry cut from the tree keeps its parent link but is no child any more: then
        // every entry is asked.
        if (found.size() != *count) {
            // Drops the partial result, whose entries would otherwise be listed twice.
            found.clear();
            for (const auto& [entry, root] : m_entries.asKeyValueRange()) {
                for (const FileSystemItem* folder = entry->getParent(); folder; folder = folder->getParent()) {
                    if (folder == &item) {
                        found.push_back(entry);
                        break;
                    }
                }
            }
        }
    }
    const FileSystemItem* root = rootOf(item);
    if (!hasOtherRoots(root))
        return found;
    const std::string prefix = prefixBelow(pathOf(item));
    for (const auto& [otherRoot, group] : m_roots) {
        if (otherRoot == root)
            continue;
        const auto& paths = pathsUnder(otherRoot);
        // Sorted paths with a common prefix stand together, so the loop can stop at the first
        // mismatch: for "/a/" it takes "/a/x" and ends at "/ab".
        for (auto it = paths.lower_bound(prefix); it != paths.end() && it->first.compare(0, prefix.size(), prefix) == 0;
             ++it)
            found.push_back(it->second);
    }
    return found;
}
