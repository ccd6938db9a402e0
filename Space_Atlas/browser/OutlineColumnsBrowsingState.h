#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <memory>
#include <vector>

class FolderSystemItem;
class OutlineColumnLinks;
class OutlineListController;
class VolumeStateObject;

// Where the user was in the column browser for the shown scan result, kept in that result's
// browsing state: the deepest opened folder with its selection, and the active column.
class OutlineColumnsBrowsingState {
public:
    explicit OutlineColumnsBrowsingState(const OutlineColumnLinks& links);

    void setStateObject(std::shared_ptr<VolumeStateObject> stateObject);
    bool hasStateObject() const { return m_stateObject != nullptr; }
    int activeColumnIndex() const { return m_activeColumnIndex; }

    // The saved deepest folder under `root`, null when none was saved or it left the tree.
    FolderSystemItem* deepestFolder(FolderSystemItem* root) const;
    std::vector<ItemRef> selectedFiles() const;
    // The folder whose column was active: the root when the active folder lay above it.
    FileSystemItem* activeFolder(FolderSystemItem* root) const;

    // `column` (the column at `index`, or null) becomes the active one; the list proxy hears of it.
    void setActiveColumn(int index, OutlineListController* column);
    // Saves `column` as active, and the folder and selection of its next column (or its own,
    // which `selected` holds when given).
    void save(OutlineListController& column, const std::vector<ItemRef>* selected = nullptr);

private:
    const OutlineColumnLinks& m_links;
    std::shared_ptr<VolumeStateObject> m_stateObject;
    int m_activeColumnIndex = 0;
};
