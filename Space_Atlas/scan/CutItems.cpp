/*
 * Converts between plain items and cut items and copies subtrees, for one item at a time. An item
 * is first turned into a cut item or duplicated as one, the caller puts that in the tree and
 * changes its coefficient, and at the end a plain item replaces it. Children are moved when an
 * item changes its form and copied when it is duplicated. A pack is treated as a leaf throughout:
 * its children are not carried along, only its additional size is.
 */
#include "Space_Atlas/scan/CutItems.h"

#include "Space_Atlas/scan/FileSystemCutItem.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemCutItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

namespace {

QByteArrayView nameOf(const FileSystemItem& item)
{
    const std::string_view bytes = item.nameBytes();
    return { bytes.data(), qsizetype(bytes.size()) };
}

} // namespace

FileSystemItem* CutItems::createOrGetCutItem(FileSystemItem& item)
{
    switch (item.kind()) {
    case FileSystemItemKind::FileCut:
    case FileSystemItemKind::FolderCut:
        return &item;
    case FileSystemItemKind::Volume:
        return nullptr;
    // The children leave the original folder here, so from this point the caller must go on with
    // the cut item; the original no longer holds the subtree.
    case FileSystemItemKind::Folder: {
        auto* folder = static_cast<FolderSystemItem*>(&item);
        const bool pack = item.isPack();
        FolderSystemCutItem* cut = FolderSystemCutItem::create(item.tree().mainArena(), nameOf(item),
            item.getParent(), item.mnselfsize(), pack,
            pack ? FolderSystemItem::ChildrenArray {} : folder->releaseChildrenArray(), item.getTimeCode(),
            item.isHiddenFlag());
        // The create call takes no such count, so a pack's is set afterwards; without this line it
        // would be lost.
        if (pack)
            cut->setNAddSize(folder->nAddSize());
        return cut;
    }
    default:
        if (item.isHidden())
            return nullptr;
        return FileSystemCutItem::create(item.tree().mainArena(), nameOf(item), item.getParent(),
            item.mnselfsize(), item.getTimeCode(), item.isHiddenFlag(), item.isCloudStored());
    }
}

// Only the top item becomes a cut item; everything below it is copied as plain items, so one
// coefficient at the top serves the whole duplicate.
FileSystemItem* CutItems::createDuplicatedCutItemForParent(
    const FileSystemItem& item, FolderSystemItem* folder, QByteArrayView name)
{
    if (!folder || item.isVol() || item.isHidden())
        return nullptr;
    // The copy is made in the destination's tree, which need not be the tree of the source.
    ItemArena& arena = folder->tree().mainArena();
    if (const FolderSystemItem* source = item.asFolder()) {
        const bool pack = item.isPack();
        FolderSystemCutItem* cut = FolderSystemCutItem::create(arena, name, folder, item.mnselfsize(), pack,
            FolderSystemItem::ChildrenArray {}, item.getTimeCode(), item.isHiddenFlag());
        if (pack)
            cut->setNAddSize(source->nAddSize());
        else {
            // The source keeps its children: the cut folder starts with an empty array, and each
            // copied child appends itself to it.
            for (const FileSystemItem* child : source->childrenArray())
                addDuplicateToParent(*child, cut);
        }
        return cut;
    }
    return FileSystemCutItem::create(
        arena, name, folder, item.mnselfsize(), item.getTimeCode(), item.isHiddenFlag(), item.isCloudStored());
}

// Recurses once for each folder level and creates a folder before its children, which need it as
// their parent. Children are not filtered: hidden ones are copied too, with their flag.
FileSystemItem* CutItems::addDuplicateToParent(const FileSystemItem& item, FolderSystemItem* folder)
{
    if (!folder)
        return nullptr;
    if (const FolderSystemItem* source = item.asFolder()) {
        const bool pack = item.isPack();
        FolderSystemItem* copy = FolderSystemItem::initWithPathSize(nameOf(item), folder, item.mnselfsize(), pack,
            item.getTimeCode(), item.isHiddenFlag(), item.isCloudStored());
        if (pack)
            copy->setNAddSize(source->nAddSize());
        else {
            for (const FileSystemItem* child : source->childrenArray())
                addDuplicateToParent(*child, copy);
        }
        return copy;
    }
    return FileSystemItem::initWithPathSize(
        nameOf(item), folder, item.mnselfsize(), item.getTimeCode(), item.isHiddenFlag(), item.isCloudStored());
}

// Checks everything before it changes anything: once the children have been released from the cut
// folder, a refusal would leave them without a place in the tree.
bool CutItems::replaceToSuperItem(FileSystemItem& item)
{
    FolderSystemItem* parent = item.getParent();
    if (!item.isCutItem() || !parent || !parent->containsObject(&item))
        return false;
    FileSystemItem* plain;
    if (item.kind() == FileSystemItemKind::FolderCut) {
        auto* cut = static_cast<FolderSystemCutItem*>(&item);
        const bool pack = item.isPack();
        // A cut folder is created without a cloud flag, so the plain folder gets false; a file
        // hands its own flag on.
        FolderSystemItem* folder = FolderSystemItem::initWithPathSize(nameOf(item), parent, item.mnselfsize(),
            pack, pack ? FolderSystemItem::ChildrenArray {} : cut->releaseChildrenArray(), item.getTimeCode(),
            item.isHiddenFlag(), false);
        if (pack)
            folder->setNAddSize(cut->nAddSize());
        plain = folder;
    } else {
        plain = FileSystemItem::initWithPathSizeNoParent(nameOf(item), parent, item.mnselfsize(),
            item.getTimeCode(), item.isHiddenFlag(), item.isCloudStored());
    }
    // Swapping in one step means the parent is never without the item or with both.
    parent->replaceChild(&item, plain);
    return true;
}

// The kind is tested before each cast because plain items have no coefficient. The value is passed
// on as it is, without clamping it to the range.
void CutItems::setDrawCoefficient(FileSystemItem& item, double coefficient)
{
    switch (item.kind()) {
    case FileSystemItemKind::FileCut:
        static_cast<FileSystemCutItem&>(item).setDrawCoefficient(coefficient);
        break;
    case FileSystemItemKind::FolderCut:
        static_cast<FolderSystemCutItem&>(item).setDrawCoefficient(coefficient);
        break;
    default:
        break;
    }
}
