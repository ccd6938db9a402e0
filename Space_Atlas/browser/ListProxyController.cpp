/*
 * Passes questions about content and selection to one of two lists, chosen by the active type, and
 * passes reloads to both. The lists and the listener are held as weak references and looked up
 * again for each call, so one that has gone counts as absent. Attaching a list also hands it a
 * weak reference back to this object. Selection changes and switches of type both end in one call
 * to the listener, which gets this object and can query it.
 */
#include "Space_Atlas/browser/ListProxyController.h"

#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/ListProxyControllerListener.h"
#include "Space_Atlas/browser/ListProxyOutline.h"

std::shared_ptr<ListProxyControllerListener> ListProxyController::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

void ListProxyController::setOutline(const std::shared_ptr<ListProxyOutline>& outline)
{
    m_outline = outline;
    // weak_from_this is empty unless a shared_ptr already owns this object, so lists must be
    // attached after it has been made that way.
    if (outline)
        outline->setListProxyController(weak_from_this());
}

BiggestFilesController* ListProxyController::biggest() const
{
    // The lock ends with this statement, so the returned pointer keeps nothing alive. Ask again
    // for each use instead of storing it.
    return m_biggest ? m_biggest->lock().get() : nullptr;
}

void ListProxyController::setBiggest(BiggestFilesController* biggest)
{
    if (!biggest) {
        m_biggest.reset();
        return;
    }
    m_biggest = WeakReference<BiggestFilesController>(biggest);
    biggest->setListProxyController(weak_from_this());
}

void ListProxyController::reloadWithSaveSelection(bool saveSelection)
{
    if (const auto browser = outline())
        browser->reload(saveSelection);
    if (BiggestFilesController* list = biggest())
        list->reloadTableWithSaveSelection(saveSelection);
}

void ListProxyController::updateContent()
{
    // The outline's full reload takes no selection choice, whereas the other list is asked to keep
    // its selection.
    if (const auto browser = outline())
        browser->reloadAllColumns();
    if (BiggestFilesController* list = biggest())
        list->reloadTableWithSaveSelection(true);
}

void ListProxyController::tellListener()
{
    if (const auto told = listener())
        told->listProxyControllerDidChange(*this);
}

void ListProxyController::updateActiveControllerType(ActiveControllerType type)
{
    // The type is stored before the listener is told, so a listener that asks for the selected
    // items gets those of the new list. Setting the same type again still notifies.
    m_activeType = type;
    tellListener();
}

void ListProxyController::tableViewSelectionDidChange()
{
    tellListener();
}

// None can also mean that the active list has gone, not only that nothing is selected.
std::optional<std::vector<ItemRef>> ListProxyController::getSelectedItems() const
{
    if (m_activeType == ActiveControllerType::outline) {
        const auto browser = outline();
        return browser ? browser->activeColumnSelectedItemsForCollection() : std::nullopt;
    }
    BiggestFilesController* list = biggest();
    if (!list)
        return std::nullopt;
    return list->getSelectedItemsToCollection();
}

bool ListProxyController::hasItems() const
{
    if (m_activeType == ActiveControllerType::outline) {
        const auto browser = outline();
        return browser && browser->rootHasRows();
    }
    BiggestFilesController* list = biggest();
    return list && list->hasItems();
}

// One column without a selected row gives false; two columns give true without looking at the
// first one's selection.
bool ListProxyController::hasSelectedItems() const
{
    if (m_activeType == ActiveControllerType::outline) {
        const auto browser = outline();
        if (!browser)
            return false;
        // A second column exists only because a folder is selected in the first.
        return browser->numberOfColumns() >= 2 || browser->firstColumnHasSelection();
    }
    BiggestFilesController* list = biggest();
    return list && list->hasSelectedItems();
}
