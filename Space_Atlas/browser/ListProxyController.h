#pragma once

#include "Space_Atlas/browser/ActiveControllerType.h"
#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <memory>
#include <optional>
#include <vector>

class BiggestFilesController;
class ListProxyControllerListener;
class ListProxyOutline;

// Stands for whichever list the lower pane shows, the column browser or the biggest-files
// list: the collection and the diagram ask it for the selected items or tell it that the
// content changed without knowing which list is shown, and it reports every switch of list
// and every change of selection to one listener, the overview. It holds no list strongly.
class ListProxyController : public ActiveListProxy, public std::enable_shared_from_this<ListProxyController> {
public:
    std::shared_ptr<ListProxyControllerListener> listener() const;
    void setListener(std::optional<WeakReference<ListProxyControllerListener>> listener)
    {
        m_listener = std::move(listener);
    }
    std::shared_ptr<ListProxyOutline> outline() const { return m_outline.lock(); }
    // Each list given (again) is told of the proxy.
    void setOutline(const std::shared_ptr<ListProxyOutline>& outline);
    BiggestFilesController* biggest() const;
    void setBiggest(BiggestFilesController* biggest);
    ActiveControllerType activeType() const { return m_activeType; }

    // Both lists reload, whichever is shown.
    void reloadWithSaveSelection(bool saveSelection);
    void updateContent();
    void updateActiveControllerType(ActiveControllerType type);
    // The selected items of the shown list, as the collection takes them; none when nothing
    // is selected.
    std::optional<std::vector<ItemRef>> getSelectedItems() const;
    void tableViewSelectionDidChange() override;
    bool hasItems() const;
    bool hasSelectedItems() const;

private:
    void tellListener();

    std::optional<WeakReference<ListProxyControllerListener>> m_listener;
    std::weak_ptr<ListProxyOutline> m_outline;
    std::optional<WeakReference<BiggestFilesController>> m_biggest;
    ActiveControllerType m_activeType = ActiveControllerType::outline;
};
