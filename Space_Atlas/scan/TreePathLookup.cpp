/*
 * Resolves full paths to tree items by splitting them into components and matching these level by
 * level below a root. PathAgainstRoot first decides whether the path is the root, below it or
 * elsewhere, and gives the index at which matching starts. The recursive helpers answer whether
 * the search is decided, with the result in a separate argument, so a decided search may still
 * yield null. The folder lookup differs from the item lookup in that it builds the folders still
 * missing, while the deepest-folder lookup stops at the last match.
 */
#include "Space_Atlas/scan/TreePathLookup.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PathComponents.h"

#include <algorithm>

namespace {

// Where a path lies against a root folder: the root itself, below it (both split into
// components, counted from "/"), or elsewhere. Keeps the root's path bytes, which its
// components point into, so it is neither copied nor moved.
class PathAgainstRoot {
public:
    // The components are views into the path bytes, so `path` must outlive this object. When the
    // path equals the root, both lists stay empty and offset() is 0. For root "/data" and path
    // "/data/a/b", offset() is the index of "a".
    PathAgainstRoot(const FolderSystemItem& root, const QByteArray& path)
        : m_rootBytes(root.fullPath())
    {
        const std::string_view own(m_rootBytes.constData(), std::size_t(m_rootBytes.size()));
        const std::string_view bytes(path.constData(), std::size_t(path.size()));
        isRoot = bytes == own;
        if (isRoot)
            return;
        rootComponents = PathComponents::split(own);
        components = PathComponents::split(bytes);
        isBelow = PathComponents::isFolderParent(own, rootComponents, bytes, components);
    }
    PathAgainstRoot(const PathAgainstRoot&) = delete;
    PathAgainstRoot& operator=(const PathAgainstRoot&) = delete;

    // The index of the path's first component below the root.
    std::size_t offset() const { return rootComponents.size(); }

    bool isRoot = false;
    bool isBelow = false;
    PathComponentList rootComponents;
    PathComponentList components;

private:
    QByteArray m_rootBytes;
};

} // namespace

FileSystemItem* TreePathLookup::getItemByFilePath(FolderSystemItem& root, const QByteArray& path)
{
    const PathAgainstRoot where(root, path);
    if (where.isRoot)
        return &root;
    if (!where.isBelow)
        return nullptr;
    FileSystemItem* result = nullptr;
    for (FileSystemItem* child : root.childrenArray()) {
        // False means this child is not on the path and the next one is tried; true ends the
        // search even when the result is null.
        if (findItemByPathComponents(*child, where.components, where.offset(), result))
            return result;
    }
    return nullptr;
}

FolderSystemItem* TreePathLookup::getFolderItemByFolderPath(FolderSystemItem& root, const QByteArray& path)
{
    const PathAgainstRoot where(root, path);
    if (where.isRoot)
        return &root;
    // No folders are ever made inside a package, so a package as root ends the search here.
    if (!where.isBelow || root.isPack())
        return nullptr;
    FileSystemItem* result = nullptr;
    for (FileSystemItem* child : root.childrenArray()) {
        // A null result here means that a file or a package blocks the path; nothing is created
        // then.
        if (findFolderItemByPathComponents(*child, where.components, where.offset(), result))
            return result ? result->asFolder() : nullptr;
    }
    // No child carries the first component, so the whole rest of the path is built from the root
    // down.
    return createFolderItemByComponents(root, where.components, where.offset());
}

FolderSystemItem* TreePathLookup::getDeepestFolderItemOnPath(FolderSystemItem& root, const QByteArray& path)
{
    const PathAgainstRoot where(root, path);
    if (where.isRoot)
        return &root;
    if (!where.isBelow)
        return nullptr;
    FolderSystemItem* folder = &root;
    for (std::size_t index = where.offset(); index < where.components.size() && !folder->isPack(); ++index) {
        const std::span<FileSystemItem* const> children = folder->childrenArray();
        const auto named = std::find_if(children.begin(), children.end(), [&](const FileSystemItem* child) {
            return !child->isHidden() && child->nameBytes() == where.components[index];
        });
        // A file with the right name yields null here, which ends the walk at its parent.
        FolderSystemItem* next = named == children.end() ? nullptr : (*named)->asFolder();
        if (!next)
            break;
        folder = next;
    }
    return folder;
}

FolderSystemItem* TreePathLookup::createFolderItemByComponents(
    FolderSystemItem& root, const PathComponentList& components, std::size_t offset)
{
    if (offset >= components.size() || root.isPack())
        return nullptr;
    FolderSystemItem* folder = &root;
    for (std::size_t index = offset; index < components.size(); ++index) {
        std::string_view name = components[index];
        // Each new folder is the parent of the next: for the components "a" and "b", "a" goes
        // below `root`, "b" below "a", and "b" is returned.
        folder = FolderSystemItem::initWithPathSize(QByteArrayView(name.data(), qsizetype(name.size())), folder, 0, false, 1,
            name.starts_with('.'), false);
    }
    return folder;
}

bool TreePathLookup::findItemByPathComponents(
    FileSystemItem& item, const PathComponentList& components, std::size_t offset, FileSystemItem*& resItem)
{
    if (item.isHidden() || offset >= components.size() || item.nameBytes() != components[offset])
        return false;
    if (offset + 1 == components.size()) {
        resItem = &item;
        return true;
    }
    FolderSystemItem* folder = item.asFolder();
    if (!folder)
        return true;
    // The last component was checked above, so a package itself can be found, but nothing within
    // it.
    if (item.isPack()) {
        resItem = nullptr;
        return true;
    }
    for (FileSystemItem* child : folder->childrenArray()) {
        if (findItemByPathComponents(*child, components, offset + 1, resItem))
            return true;
    }
    // Nothing below matched, so the caller goes on to the next sibling.
    return false;
}

bool TreePathLookup::findFolderItemByPathComponents(
    FileSystemItem& item, const PathComponentList& components, std::size_t offset, FileSystemItem*& resItem)
{
    if (item.isHidden() || offset >= components.size() || item.nameBytes() != components[offset])
        return false;
    FolderSystemItem* folder = item.asFolder();
    if (!folder)
        return true; // a file stands where a folder was asked for: no result
    if (offset + 1 == components.size()) {
        resItem = &item;
        return true;
    }
    if (item.isPack()) {
        resItem = nullptr;
        return true;
    }
    for (FileSystemItem* child : folder->childrenArray()) {
        if (findFolderItemByPathComponents(*child, components, offset + 1, resItem))
            return true;
    }
    // This item matched `offset`, so the missing rest starts one further. With "a" present and
    // "a/b/c" wanted, "b" and "c" are made below "a". Unlike the item search, this one is then
    // decided, and no sibling is tried.
    resItem = createFolderItemByComponents(*folder, components, offset + 1);
    return true;
}
