#pragma once

#include "Space_Atlas/browser/FileContextMenuControllerListener.h"
#include "foundation/WeakReference.h"

#include <QObject>

#include <memory>
#include <optional>

class ListsCollectionActions;
class ListsDiagram;
class QAction;
class QMenu;
class ScanningInfoObserver;

// The context menu of the rows of the biggest-files list and of the browser's columns. Its
// entries are rebuilt and validated each time it is about to open, from what the owning
// list reports as clicked, the collection and the scan state; its commands go to the
// collection or the diagram. Main thread only.
class FileContextMenuController : public QObject {
public:
    enum class Command {
        startScanFolder,
        goToFolder,
        selectAction,
        deselectAction,
        revealInFinder,
        getInformation,
        quickLook,
        quickRemove,
        moveToFolder,
        copyToFolder,
    };

    explicit FileContextMenuController(QObject* parent = nullptr);
    ~FileContextMenuController() override;

    QMenu* menu() const { return m_menu.get(); }

    void setListener(std::optional<WeakReference<FileContextMenuControllerListener>> listener)
    {
        m_listener = std::move(listener);
    }
    void setListsDiagram(std::weak_ptr<ListsDiagram> diagram) { m_listsDiagram = std::move(diagram); }
    void setDoCollection(std::weak_ptr<ListsCollectionActions> collection)
    {
        m_doCollection = std::move(collection);
    }
    void setScanningState(std::weak_ptr<ScanningInfoObserver> state) { m_scanningState = std::move(state); }
    bool isSourceEnable() const { return m_isSourceEnable; }
    void setIsSourceEnable(bool enable) { m_isSourceEnable = enable; }

    // Rebuilds the entries (none when the listener says the menu may not open) and
    // validates them. Yes when the menu has entries to show.
    bool menuNeedsUpdate();
    // Shows, hides, retitles and enables one entry; answers whether it is enabled.
    bool validateMenuItem(QAction& item) { return validate(item, clicked()); }
    // The entry of a command, null when the menu has none now.
    QAction* actionFor(Command command) const;
    void perform(Command command);

private:
    // What the entries are validated against, asked of the list once for all of them: a
    // selection of a whole large folder is gone through once, not once per entry.
    struct Clicked {
        std::shared_ptr<FileContextMenuControllerListener> owner;
        std::optional<std::vector<ItemRef>> items;
        // Whether some of the items that can be collected are in the collection, and whether
        // some are not.
        bool someCollected = false;
        bool someNotCollected = false;
    };

    std::shared_ptr<FileContextMenuControllerListener> listener() const;
    Clicked clicked() const;
    bool validate(QAction& item, const Clicked& clicked);
    int scanningState() const;
    std::optional<QByteArray> scanPath(const std::optional<std::vector<ItemRef>>& items);
    std::vector<ItemRef> itemsToSelect(bool collected);

    std::unique_ptr<QMenu> m_menu;
    std::optional<WeakReference<FileContextMenuControllerListener>> m_listener;
    std::weak_ptr<ListsDiagram> m_listsDiagram;
    std::weak_ptr<ListsCollectionActions> m_doCollection;
    std::weak_ptr<ScanningInfoObserver> m_scanningState;
    bool m_isSourceEnable = true;
};
