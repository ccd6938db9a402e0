#include "Space_Atlas/scan/TreePathLookup.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PathComponents.h"

#include <algorithm>

FileSystemItem* TreePathLookup::getItemByFilePath(FolderSystemItem& root, const QByteArray& pathBytes)
{
    const std::string_view path(pathBytes.constData(), std::size_t(pathBytes.size()));
    const QByteArray ownBytes = root.fullPath();
    const std::string_view own(ownBytes.constData(), std::size_t(ownBytes.size()));
    if (path == own)
        return &root;
    const PathComponentList ownComponents = PathComponents::split(own);
    const PathComponentList components = PathComponents::split(path);
    if (!PathComponents::isFolderParent(own, ownComponents, path, components))
        return nullptr;
    FileSystemItem* result = nullptr;
    for (FileSystemItem* child : root.childrenArray()) {
        if (findItemByPathComponents(*child, components, ownComponents.size(), result))
            return result;
    }
    return nullptr;
}

FolderSystemItem* TreePathLookup::getFolderItemByFolderPath(FolderSystemItem& root, const QByteArray& pathBytes)
{
    const std::string_view path(pathBytes.constData(), std::size_t(pathBytes.size()));
    const QByteArray ownBytes = root.fullPath();
    const std::string_view own(ownBytes.constData(), std::size_t(ownBytes.size()));
    if (path == own)
        return &root;
    const PathComponentList ownComponents = PathComponents::split(own);
    const PathComponentList components = PathComponents::split(path);
    if (!PathComponents::isFolderParent(own, ownComponents, path, components) || root.isPack())
        return nullptr;
    FileSystemItem* result = nullptr;
    for (FileSystemItem* child : root.childrenArray()) {
        if (findFolderItemByPathComponents(*child, components, ownComponents.size(), result))
            return result ? result->asFolder() : nullptr;
    }
    return createFolderItemByComponents(root, components, ownComponents.size());
}

FolderSystemItem* TreePathLookup::getDeepestFolderItemOnPath(FolderSystemItem& root, const QByteArray& path)
{
    const std::string_view bytes(path.constData(), std::size_t(path.size()));
    const QByteArray ownBytes = root.fullPath();
    const std::string_view own(ownBytes.constData(), std::size_t(ownBytes.size()));
    if (bytes == own)
        return &root;
    const PathComponentList ownComponents = PathComponents::split(own);
    const PathComponentList components = PathComponents::split(bytes);
    if (!PathComponents::isFolderParent(own, ownComponents, bytes, components))
        return nullptr;
    FolderSystemItem* folder = &root;
    for (std::size_t index = ownComponents.size(); index < components.size() && !folder->isPack(); ++index) {
        const std::span<FileSystemItem* const> children = folder->childrenArray();
        const auto named = std::find_if(children.begin(), children.end(), [&](const FileSystemItem* child) {
            return !child->isHidden() && child->nameBytes() == components[index];
        });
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
    if (item.isPack()) {
        resItem = nullptr;
        return true;
    }
    for (FileSystemItem* child : folder->childrenArray()) {
        if (findItemByPathComponents(*child, components, offset + 1, resItem))
            return true;
    }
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
    resItem = createFolderItemByComponents(*folder, components, offset + 1);
    return true;
}
