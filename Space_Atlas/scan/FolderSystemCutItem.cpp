/*
 * Builds the placeholder in three steps: allocate the node, apply the creation rules, then give it
 * either a package size or a children array.
 */
#include "Space_Atlas/scan/FolderSystemCutItem.h"

FolderSystemCutItem::FolderSystemCutItem(
    FolderSystemItem* parent, std::int64_t size, bool bPack, std::uint8_t timeCode, bool hidden)
    : FolderSystemItem(FileSystemItemKind::FolderCut, parent, size, bPack, timeCode, hidden, false)
{
}

FolderSystemCutItem* FolderSystemCutItem::create(ItemArena& arena, QByteArrayView name,
    FolderSystemItem* parent, std::int64_t size, bool bPack, ChildrenArray children, std::uint8_t timeCode,
    bool hidden)
{
    auto cut = allocateNode<FolderSystemCutItem>(arena, name, parent, size, bPack, timeCode, hidden);
    cut->applyCreationRules(bPack);
    // takeChildrenArray leaves each child's parent link as it was; adoptChildren would redirect
    // them to the cut item.
    if (bPack)
        cut->setNAddSize(size);
    else if (children.items)
        cut->takeChildrenArray(children);
    return cut;
}
