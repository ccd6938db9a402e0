/*
 * Decides which items may be collected or take a file command, and moves them in or out of the
 * collection. Collecting goes through canObjectBeCollected(), while file commands go through
 * canPerformCollectionAction(), which asks the item itself. The sectors come from the
 * RadialSelection and the list rows from the DiagramCollection, which is held weakly and locked
 * anew on each use, so without it the collecting methods do nothing.
 */
#include "Space_Atlas/diagram/RadialCollecting.h"

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"

#include <algorithm>

RadialCollecting::RadialCollecting(const RadialSelection& selection)
    : m_selection(selection)
    , m_allowRemovingHidden([] { return RateDialogDefaults::standard().allowRemovingHiddenFiles(); })
{
}

bool RadialCollecting::canObjectBeCollected(const FileSystemItem* item) const
{
    // A volume itself is never collected; what lies on it is.
    if (!item || item->isVol() || !item->isItemSelectable() || item->isUnscanned())
        return false;
    if (item->isInaccessible() || item->isPurgeable())
        return false;
    // The setting is read at each question and only for hidden items, so a change takes effect at
    // once; an empty function counts as "not allowed".
    if (item->isTopHiddenFlag() && !(m_allowRemovingHidden && m_allowRemovingHidden()))
        return false;
    return true;
}

std::vector<ItemRef> RadialCollecting::itemsToChangeSelection() const
{
    std::vector<ItemRef> items;
    auto list = collection();
    if (!list)
        return items;
    for (ItemRef& item : list->selectedListItems()) {
        if (canObjectBeCollected(item.get()))
            items.push_back(std::move(item));
    }
    return items;
}

bool RadialCollecting::isAllItemsSelectedInArray(const std::vector<ItemRef>& items)
{
    // Null entries count as collected, and an empty list gives true. One uncollected row is enough
    // for false: with two rows collected and one not, moveToCollection() adds all three instead of
    // releasing them.
    return std::ranges::all_of(
        items, [](const ItemRef& item) { return !item || item->isCollected() || item->isTopCollected(); });
}

void RadialCollecting::moveToCollection()
{
    auto list = collection();
    if (!list)
        return;
    const std::vector<ItemRef> items = itemsToChangeSelection();
    if (isAllItemsSelectedInArray(items))
        list->removeFromCollectionItems(items);
    else
        list->addItemsToCollection(items);
}

void RadialCollecting::selectDeselectCurrentPointedSector()
{
    const ItemRef item = m_selection.pointedSector().item();
    auto list = collection();
    if (!item || !list || !canObjectBeCollected(item.get()))
        return;
    if (item->isCollected())
        list->removeFromCollectionItems({ item });
    else
        list->addItemsToCollection({ item });
}

bool RadialCollecting::canSelectedBeCollected() const
{
    return std::ranges::any_of(m_selection.selectedSectors(),
        [this](const auto& sector) { return sector && canObjectBeCollected(sector->item().get()); });
}

bool RadialCollecting::canPerformCollectionAction(CollectionAction action, const FileSystemItem* item) const
{
    if (!item || item->isVol())
        return false;
    // An item without a parent is refused even when it accepts the action itself, which keeps the
    // top of a tree out of file commands.
    return item->canPerformWithAction(action) && item->getParent();
}

bool RadialCollecting::areSelectedFilesCanPerformAction(CollectionAction action) const
{
    const RadialSelection& selection = m_selection;
    if (canPerformCollectionAction(action, selection.pointedSector().item().get()))
        return true;
    return std::ranges::any_of(selection.selectedSectors(), [this, action](const auto& sector) {
        return sector && canPerformCollectionAction(action, sector->item().get());
    });
}

std::vector<ItemRef> RadialCollecting::getSelectedItemsForAction(CollectionAction action) const
{
    std::vector<ItemRef> items;
    if (!areSelectedFilesCanPerformAction(action))
        return items;
    const RadialSelection& selection = m_selection;
    // The pointed item goes in first, and the loop below skips a selected sector showing the same
    // item, so pointing at a selected sector does not list it twice.
    const ItemRef& pointed = selection.pointedSector().item();
    if (canPerformCollectionAction(action, pointed.get()))
        items.push_back(pointed);
    for (const auto& sector : selection.selectedSectors()) {
        // The conditional yields a temporary, which the const reference keeps alive for the rest
        // of the loop body; a null sector becomes an empty item and is skipped.
        const ItemRef& item = sector ? sector->item() : ItemRef();
        if (item && item.get() != pointed.get() && canPerformCollectionAction(action, item.get()))
            items.push_back(item);
    }
    return items;
}
