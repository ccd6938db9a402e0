#pragma once

#include "Space_Atlas/operations/ActionTypeContextMenuControllerListener.h"
#include "Space_Atlas/operations/DoCollectionViewState.h"

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <memory>
#include <vector>

class ActionTypeContextMenuController;
class DoCollectionCurrentOperationListener;
class DoCollectionDiagram;
class DoCollectionLists;
class DoCollectionViewListener;
class QMimeData;
class VLAlert;
namespace platform {
class UserDefaults;
}

// The main window's "Selected" list: the items collected from the diagram, the lists or by
// dragging. It keeps them in the order they came, never twice (by object or full path) and
// never together with a folder above one of them, and every entry carries the collected
// flag in its tree. It holds items (and so their trees), never owns a tree, and tells the
// diagram, the lists and the views around it of every change. Main thread only.
class DoCollectionController : public ActionTypeContextMenuControllerListener,
                               public std::enable_shared_from_this<DoCollectionController> {
    struct Private { };

public:
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;

    // The user defaults keys under which a ticked suppression box silences an alert.
    static constexpr const char* suppressFileIsInCollectionKey = "suppressAlertFileIsInCol";
    static constexpr const char* suppressParentIsInCollectionKey = "suppressAlertParentIsInCol";
    static constexpr const char* suppressRemovedChildrenKey = "suppressAlertRemovedChildrenIsInCol";
    // Posted by the settings after the hidden-files setting was stored.
    static constexpr const char* allowRemovingHiddenFilesChangedNotification
        = "allowRemovingHiddenFilesChanged";

    // A loaded collection: its action menu, and its observer of the hidden-files setting.
    static std::shared_ptr<DoCollectionController> create(AlertFactory alertFactory = {});
    static std::shared_ptr<DoCollectionController> create(
        platform::UserDefaults& defaults, AlertFactory alertFactory);
    DoCollectionController(Private, platform::UserDefaults& defaults, AlertFactory alertFactory);
    // Empties the list without telling anyone.
    ~DoCollectionController() override;
    DoCollectionController(const DoCollectionController&) = delete;
    DoCollectionController& operator=(const DoCollectionController&) = delete;

    void setDiagram(std::weak_ptr<DoCollectionDiagram> diagram) { m_diagram = std::move(diagram); }
    void setLists(std::weak_ptr<DoCollectionLists> lists) { m_lists = std::move(lists); }
    void setViewListener(std::weak_ptr<DoCollectionViewListener> listener);
    void setCurrentOperationListener(std::weak_ptr<DoCollectionCurrentOperationListener> listener)
    {
        m_currentOperationListener = std::move(listener);
    }
    std::shared_ptr<DoCollectionCurrentOperationListener> currentOperationListener() const
    {
        return m_currentOperationListener.lock();
    }
    ActionTypeContextMenuController& actionTypeMenuController() { return *m_actionTypeMenuController; }

    // Adding. An item already in the list, or below a collected folder, is refused with an
    // alert; a folder that holds collected items takes their place, with an alert. Each
    // alert runs modally in turn unless its suppression box was once ticked. True when at
    // least one item was added.
    bool addItemsToCollection(const std::vector<ItemRef>& items);
    bool addToCollection(const std::vector<ItemRef>& items) { return addItemsToCollection(items); }
    void setSelected(bool selected, const ItemRef& item);
    // Paths are looked up in the diagram's tree; a path that is gone, a volume root, an item
    // already collected or inside a collected folder, or one the selection rule refuses is
    // skipped without a word. True when at least one item was added.
    bool addItemsByFilePaths(const QStringList& paths);

    // Removing.
    void removeFromCollectionItems(const std::vector<ItemRef>& items);
    void removeFromCollectionItem(const ItemRef& item) { removeFromCollectionItems({ item }); }
    void removeFromCollection(const std::vector<ItemRef>& items) { removeFromCollectionItems(items); }
    // `indexes` ascending, each below getCollectedCount().
    void removeFromCollectionItemAtIndexes(const std::vector<std::size_t>& indexes);
    // Every entry below `folder` (a volume row's previous root).
    void removeChildrenOfFolderItem(const FolderSystemItem* folder);
    // Entries at exactly these paths (after they were removed or moved); the diagram is not told.
    void cleanRemovedFilesFromCollection(const QStringList& paths);
    void doEraseCollection();

    // Queries.
    std::int64_t getCollectedCount() const { return std::int64_t(m_items.size()); }
    const std::vector<ItemRef>& items() const { return m_items; }
    std::int64_t getTotalSize() const;
    // Appends every entry's full path; true when `paths` is then not empty.
    bool getPathsArray(QStringList& paths) const;
    ItemRef getFileItemByPath(const QString& path) const;
    // An entry at the path or a collected folder above it.
    bool isFilePathInCollection(const QString& path) const;
    // A collected folder above the item, given back through `parent` when asked for.
    bool isParentOfItemInCollection(const FileSystemItem& item, ItemRef* parent = nullptr) const;
    // The entry's position (the same object, else an equal full path, searched from the
    // last entry), -1 when the item is not collected.
    std::int64_t getIndexOfFileInCollection(const FileSystemItem& item) const;

    // Pasteboard: item paths of the diagram and the lists in; the collection's paths out.
    static QStringList readablePasteboardTypes();
    static QStringList writablePasteboardTypes();
    bool readSelectionFromPasteboard(const QMimeData& pasteboard);
    bool readSelectionFromPasteboard(const QMimeData& pasteboard, const QString& type);
    bool writeFilePaths(const QStringList& paths, QMimeData& pasteboard) const;

    // Dragging over the drop area.
    Qt::DropAction draggingEntered(const QMimeData& pasteboard);
    void draggingExited() { m_highlighted = false; }
    bool performDragOperation(const QMimeData& pasteboard);
    bool shouldDrawHighLite() const { return m_highlighted; }

    // State of the views around the list.
    void setIsDragging(bool dragging);
    bool isDragging() const { return m_dragging; }
    void updatePreviewsInCollection();
    void updateSelectionInfoAndDnDArea();
    const DoCollectionViewState& viewState() const { return m_viewState; }

    // ActionTypeContextMenuControllerListener.
    void actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController& controller) override;

private:
    void load();
    void onAllowRemovingHiddenFilesChanged();
    // Runs the alert unless `suppressKey` is set; a ticked suppression box sets it.
    void runSuppressibleAlert(
        const char* suppressKey, const QString& message, const QString& informative, const QString& button);
    // Removes the entries below `item`; their number.
    std::size_t removeItemChildrenInCollection(const FileSystemItem& item);
    void onAddToCollection();
    void redrawDiagram();
    void reloadListContent();
    void publishViewState();

    platform::UserDefaults& m_defaults;
    AlertFactory m_alertFactory;
    std::vector<ItemRef> m_items;
    std::unique_ptr<ActionTypeContextMenuController> m_actionTypeMenuController;
    std::weak_ptr<DoCollectionDiagram> m_diagram;
    std::weak_ptr<DoCollectionLists> m_lists;
    std::weak_ptr<DoCollectionViewListener> m_viewListener;
    std::weak_ptr<DoCollectionCurrentOperationListener> m_currentOperationListener;
    DoCollectionViewState m_viewState;
    bool m_highlighted = false;
    bool m_dragging = false;
};
