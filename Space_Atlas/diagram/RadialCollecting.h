#pragma once

#include "Space_Atlas/scan/CollectionAction.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <functional>
#include <memory>
#include <vector>

class DiagramCollection;
class RadialSelection;

// Which of the diagram's items may be collected or take a file command, and collecting them:
// the list's selection by Return, the pointed sector by its command.
class RadialCollecting {
public:
    explicit RadialCollecting(const RadialSelection& selection);
    RadialCollecting(const RadialCollecting&) = delete;
    RadialCollecting& operator=(const RadialCollecting&) = delete;

    void setCollection(std::weak_ptr<DiagramCollection> collection) { m_collection = std::move(collection); }
    // None when not wired or gone.
    std::shared_ptr<DiagramCollection> collection() const { return m_collection.lock(); }
    const std::weak_ptr<DiagramCollection>& collectionReference() const { return m_collection; }
    // The "AllowRemovingHiddenFiles" setting; the settings store by default.
    void setAllowRemovingHiddenSetting(std::function<bool()> allow)
    {
        m_allowRemovingHidden = std::move(allow);
    }

    bool canObjectBeCollected(const FileSystemItem* item) const;
    // The list's selected rows that may be collected.
    std::vector<ItemRef> itemsToChangeSelection() const;
    static bool isAllItemsSelectedInArray(const std::vector<ItemRef>& items);
    // Collects the list's selected rows, or releases them when all are collected already.
    void moveToCollection();
    void selectDeselectCurrentPointedSector();
    bool canSelectedBeCollected() const;

    // Which items a file command may take.
    bool canPerformCollectionAction(CollectionAction action, const FileSystemItem* item) const;
    bool isItemRemovable(const FileSystemItem* item) const
    {
        return canPerformCollectionAction(CollectionAction::remove, item);
    }
    bool areSelectedFilesCanPerformAction(CollectionAction action) const;
    // The pointed item, then the selected ones, each once, that may take the action.
    std::vector<ItemRef> getSelectedItemsForAction(CollectionAction action) const;
    std::vector<ItemRef> getSelectedRemovableItems() const
    {
        return getSelectedItemsForAction(CollectionAction::remove);
    }

private:
    const RadialSelection& m_selection;
    std::weak_ptr<DiagramCollection> m_collection;
    std::function<bool()> m_allowRemovingHidden;
};
