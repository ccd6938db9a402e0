#pragma once

#include <QHash>

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class FileSystemItem;

// Where the collection's entries stand in their trees, so that the add rules ask "is this
// item collected, is a folder above it collected, which entries lie below it" in the time
// of a walk up the tree, never by comparing the item with every entry.
//
// Within one scan (the items under one root) the answers come from item identity and the
// parent links. Entries under another root (a second scan that holds the same folders)
// are compared by full path; their paths are kept, sorted, only once such a question is
// asked. Main thread only, like the tree's links.
class CollectionIndex {
public:
    void insert(const FileSystemItem& entry);
    void erase(const FileSystemItem& entry);
    void clear();
    bool contains(const FileSystemItem& entry) const { return m_entries.contains(&entry); }
    std::size_t size() const { return std::size_t(m_entries.size()); }
    // Makes room for `more` entries at once when they are many (a whole large folder added).
    void reserve(std::size_t more);

    // The entry that stands for the item: the item itself, else an entry at its full path
    // under another root; null when there is none.
    const FileSystemItem* entryFor(const FileSystemItem& item) const;
    // An entry that is a folder above the item; null when there is none.
    const FileSystemItem* entryAbove(const FileSystemItem& item) const;
    // Every entry that lies below the item, in no particular order.
    std::vector<const FileSystemItem*> entriesBelow(const FileSystemItem& item) const;

private:
    struct Root {
        std::size_t entries = 0;
        // Full path to entry, made on the first question from another root.
        mutable bool pathsMade = false;
        mutable std::map<std::string, const FileSystemItem*> paths;
    };

    static const FileSystemItem* rootOf(const FileSystemItem& item);
    static std::string pathOf(const FileSystemItem& item);
    const std::map<std::string, const FileSystemItem*>& pathsUnder(const FileSystemItem* root) const;
    // Whether any entry lies under a root other than `root`.
    bool hasOtherRoots(const FileSystemItem* root) const;
    void collectBelow(const FileSystemItem& folder, std::vector<const FileSystemItem*>& found) const;

    // Entry to its root, and folder to the number of entries below it: Qt's tables keep
    // their entries in blocks, so a whole large folder added makes no allocation per entry.
    QHash<const FileSystemItem*, const FileSystemItem*> m_entries;
    QHash<const FileSystemItem*, std::size_t> m_entriesBelow;
    std::unordered_map<const FileSystemItem*, Root> m_roots;
};
