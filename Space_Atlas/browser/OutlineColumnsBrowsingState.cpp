/*
 * Keeps the user's place in the column browser in a shared VolumeStateObject. Without one, reads
 * give null or an empty list and saving is skipped, though the list proxy is still told of a new
 * active column. Restoring turns a saved path back into a folder of the live tree. The active
 * column's index is held here instead, so it survives a change of state object.
 */
#include "Space_Atlas/browser/OutlineColumnsBrowsingState.h"

#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/browser/OutlineColumnLinks.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "Space_Atlas/viewstate/VolumeStateObject.h"

namespace {

// Whether `folder` is `item` or one of its ancestors, by whole path components: "/home/al"
// is no ancestor of "/home/alice".
bool isSameOrAncestor(const FileSystemItem& folder, const FileSystemItem& item)
{
    if (&folder == &item)
        return true;
    const std::string folderPath = folder.fullPathBytes();
    const std::string itemPath = item.fullPathBytes();
    if (folderPath == itemPath)
        return true;
    return PathComponents::isFolderParent(
        folderPath, PathComponents::split(folderPath), itemPath, PathComponents::split(itemPath));
}

} // namespace

OutlineColumnsBrowsingState::OutlineColumnsBrowsingState(const OutlineColumnLinks& links)
    : m_links(links)
{
}

void OutlineColumnsBrowsingState::setStateObject(std::shared_ptr<VolumeStateObject> stateObject)
{
    m_stateObject = std::move(stateObject);
}

FolderSystemItem* OutlineColumnsBrowsingState::deepestFolder(FolderSystemItem* root) const
{
    if (!root || !m_stateObject)
        return nullptr;
    const auto longestPath = m_stateObject->longestPath();
    return longestPath ? TreePathLookup::getFolderItemByFolderPath(*root, *longestPath) : nullptr;
}

std::vector<ItemRef> OutlineColumnsBrowsingState::selectedFiles() const
{
    return m_stateObject ? m_stateObject->selectedFiles() : std::vector<ItemRef> {};
}

FileSystemItem* OutlineColumnsBrowsingState::activeFolder(FolderSystemItem* root) const
{
    const ItemRef active = m_stateObject ? m_stateObject->activeItem() : nullptr;
    if (!active)
        return nullptr;
    // With root /a/b, a saved /a gives /a/b, while a saved /a/b/c is returned itself. Without a
    // root the saved folder is returned as it is.
    return root && isSameOrAncestor(*active, *root) ? root : active.get();
}

void OutlineColumnsBrowsingState::setActiveColumn(int index, OutlineListController* column)
{
    m_activeColumnIndex = index;
    if (m_stateObject) {
        FileSystemItem* folder = column ? column->rows().item() : nullptr;
        // A column that lists no folder clears the saved active item instead of leaving the former
        // one.
        m_stateObject->setActiveItem(folder && folder->asFolder() ? folder->ref() : nullptr);
    }
    if (const auto proxy = m_links.listProxy())
        proxy->tableViewSelectionDidChange();
}

void OutlineColumnsBrowsingState::save(OutlineListController& column, const std::vector<ItemRef>* selected)
{
    // When a folder opened from `column` has its own column, that one is the deeper place and is
    // saved. `selected` describes `column` alone, so it is used only when `column` is the target.
    OutlineListController* target = column.nextColumn() ? column.nextColumn() : &column;
    if (m_stateObject) {
        FileSystemItem* folder = target->rows().item();
        m_stateObject->saveWithLongestPath(
            folder ? std::optional<QByteArray>(folder->getFullPath()) : std::nullopt,
            selected && target == &column ? *selected : target->selection().selectedItems());
    }
}
