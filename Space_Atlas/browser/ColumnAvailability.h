#pragma once

#include <optional>

class FolderSystemItem;

// How a browser column takes part in browsing, measured against the diagram's root: the
// column whose rows include the root, the columns left of it, and the rest.
class ColumnAvailability {
public:
    enum class Kind { containsRoot, disabled, available };

    static ColumnAvailability containsRoot(FolderSystemItem* root) { return { Kind::containsRoot, root }; }
    static ColumnAvailability disabled() { return { Kind::disabled, nullptr }; }
    static ColumnAvailability available() { return { Kind::available, nullptr }; }

    // The availability of column `index` when the root folder is listed by column
    // `rootIndex` (none: the root is not among the columns, so every column is available).
    static ColumnAvailability forColumn(int index, std::optional<int> rootIndex, FolderSystemItem* root)
    {
        if (!rootIndex)
            return available();
        if (index == *rootIndex - 1)
            return containsRoot(root);
        if (index < *rootIndex - 1)
            return disabled();
        return available();
    }

    Kind kind() const { return m_kind; }
    // The root folder of a containsRoot column; null otherwise.
    FolderSystemItem* root() const { return m_root; }
    bool isAvailable() const { return m_kind == Kind::available; }

    bool operator==(const ColumnAvailability& other) const
    {
        return m_kind == other.m_kind && (m_kind != Kind::containsRoot || m_root == other.m_root);
    }

private:
    ColumnAvailability(Kind kind, FolderSystemItem* root)
        : m_kind(kind)
        , m_root(root)
    {
    }

    Kind m_kind;
    FolderSystemItem* m_root;
};
