#pragma once

#include "Space_Atlas/operations/ActionTypeContextMenuControllerListener.h"
#include "Space_Atlas/operations/CollectionAccessProtocol.h"
#include "Space_Atlas/operations/CollectionIndex.h"
#include "Space_Atlas/operations/CollectionProtocol.h"
#include "Space_Atlas/operations/DoCollectionViewState.h"
#include "Space_Atlas/operations/OperationsManager.h"

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QByteArrayList>
#include <QStringList>
#include <Qt>

#include <functional>
#include <memory>
#include <vector>

class ActionTypeContextMenuController;
class DestinationFolderChooser;
class DoCollectionCurrentOperationListener;
class DoCollectionDiagram;
class DoCollectionLists;
class DoCollectionScanControl;
class DoCollectionViewListener;
class QAction;
class QMimeData;
class QWidget;
class ReviewSheetPresenter;
class Scheduler;
class SelectionInfoState;
class VLAlert;
namespace platform {
class UserDefaults;
}

// The main window's "Selected" list: the items collected from the diagram, the lists or by
// dragging. It keeps them in the order they came, never twice (by object or full path) and
// never together with a folder above one of them, and every entry carries the collected
// flag in its tree. It holds items (and so their trees), never owns a tree, and tells the
// diagram, the lists and the views around it of every change.
//
// It runs the remove, move and copy commands on its items, one at a time, each through an
// operations manager that it keeps until the command and its sheet are over, and takes the
// results back into the list and the tree. Main thread only.
class DoCollectionController : public ActionTypeContextMenuControllerListener,
                               public CollectionAccessProtocol,
                               public CollectionProtocol,
                               public std::enable_shared_from_this<DoCollectionController> {
    struct Private { };

public:
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;
    // Makes the review sheet of a command; its footer shows `selectionInfo`.
    using ReviewSheetFactory = std::function<std::shared_ptr<ReviewSheetPresenter>(
        const std::shared_ptr<OperationsManager>& manager, ActionTypeContextMenuController& actionMenu,
        const std::shared_ptr<SelectionInfoState>& selectionInfo)>;

    // The collection's commands in the application menu.
    enum class MenuCommand { removeFiles, moveFiles, copyFiles, eraseCollection, other };

    // The user defaults keys under which a ticked suppression box silences an alert.
    static constexpr const char* suppressFileIsInCollectionKey = "suppressAlertFileIsInCol";
    static constexpr const char* suppressParentIsInCollectionKey = "suppressAlertParentIsInCol";
    static constexpr const char* suppressRemovedChildrenKey = "suppressAlertRemovedChildrenIsInCol";
    static constexpr const char* suppressAlertIsProcessingKey = "suppressAlertIsProcessing";
    // Posted by the settings after the hidden-files setting was stored.
    static constexpr const char* allowRemovingHiddenFilesChangedNotification
        = "allowRemovingHiddenFilesChanged";

    // A loaded collection: its action menu, its footer numbers and its observer of the
    // hidden-files setting. The footer numbers reach their listeners through `scheduler`
    // (the main queue when null), which must outlive the collection.
    static std::shared_ptr<DoCollectionController> create(AlertFactory alertFactory = {});
    static std::shared_ptr<DoCollectionController> create(
        platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler = nullptr);
    DoCollectionController(
        Private, platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler);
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
    void setScanControl(std::weak_ptr<DoCollectionScanControl> control)
    {
        m_scanControl = std::move(control);
    }
    void setReviewSheetFactory(ReviewSheetFactory factory) { m_reviewSheetFactory = std::move(factory); }
    // The destination question of move and copy; the desktop's folder dialog when none is set.
    void setFolderChooser(std::shared_ptr<DestinationFolderChooser> chooser)
    {
        m_folderChooser = std::move(chooser);
    }
    // What every command's manager is given (its performers, its report when done); its
    // alerts are the collection's.
    void setOperationsServices(OperationsManager::Services services)
    {
        m_operationsServices = std::move(services);
    }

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
    bool addItemsByFilePaths(const QByteArrayList& paths);

    // Removing.
    void removeFromCollectionItems(const std::vector<ItemRef>& items);
    void removeFromCollectionItem(const ItemRef& item) { removeFromCollectionItems({ item }); }
    void removeFromCollection(const std::vector<ItemRef>& items) { removeFromCollectionItems(items); }
    // `indexes` ascending, each below getCollectedCount().
    void removeFromCollectionItemAtIndexes(const std::vector<std::size_t>& indexes);
    // Every entry below `folder` (a volume row's previous root).
    void removeChildrenOfFolderItem(const FolderSystemItem* folder);
    // Entries at exactly these paths (after they were removed or moved); the diagram is not told.
    void cleanRemovedFilesFromCollection(const QByteArrayList& paths);
    void doEraseCollection();

    // Commands. The main button runs the chosen action on every entry with the review sheet,
    // or starts or stops a scan when the shown root is not scanned or is being scanned.
    void onMainActionButtonPressed();
    void onChooseActionTypeButtonPressed(QWidget* button);
    // The application menu, on every entry.
    void doRemoveFiles() { doMenuCommand(CollectionAction::remove); }
    void doMoveFiles() { doMenuCommand(CollectionAction::move); }
    void doCopyFiles() { doMenuCommand(CollectionAction::copy); }
    // The diagram's and the lists' own commands on their items, without the review sheet.
    void doDeleteItemsToTrash(const std::vector<ItemRef>& items);
    void doMoveFilesFromArray(const std::vector<ItemRef>& items);
    void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items);
    // With the sheet shown it follows the action and starts; else a new command with the sheet.
    void appMenuExecuteOperationWith(const std::vector<ItemRef>& items, CollectionAction action);
    // Nothing while a command exists.
    void performAction(CollectionAction action, const std::vector<ItemRef>& items, bool withUI);
    // The main button and the action box from the shown root and the scan.
    void updateState();

    // Menus: the collection's own commands, and the sheet's while it is shown.
    bool validateMenuItem(MenuCommand command) const;
    bool canPerformMainMenuAction(QAction* menuItem) const;
    void performMainMenuAction(QAction* menuItem);
    // Whether the program may quit now. The review sheet of a finished or unstarted command
    // closes; while a command runs the user is asked whether to stop it, and a stopped run
    // finishes only the item it is on (the program waits for it, PerformerQueues).
    bool applicationShouldTerminate();
    // A row of the sheet asks for the preview.
    void removeListPresenterWantsShowQuickLookFor(const QByteArray& path);

    // CollectionAccessProtocol.
    void setSelected(bool selected, FileSystemItem* item) override;
    std::optional<QUrl> askDestinationFolderForAction(CollectionAction action) override;
    void updateOnOperationComplete(const CreatedFiles& created, const QByteArrayList& removedPaths,
        const QByteArrayList& processedPaths) override;
    void operationModelShowUI(const std::shared_ptr<OperationsManager>& manager) override;
    void operationModelDidStartAction(CollectionAction action) override;
    void operationModelDidFinishWithUI(bool withUI) override;

    // Queries.
    std::int64_t getCollectedCount() const { return std::int64_t(m_items.size()); }
    const std::vector<ItemRef>& items() const { return m_items; }
    std::int64_t getTotalSize() const;
    // Appends every entry's full path; true when `paths` is then not empty.
    bool getPathsArray(QByteArrayList& paths) const;
    ItemRef getFileItemByPath(const QByteArray& path) const;
    // An entry at the path or a collected folder above it.
    bool isFilePathInCollection(const QByteArray& path) const;
    // A collected folder above the item, given back through `parent` when asked for.
    bool isParentOfItemInCollection(const FileSystemItem& item, ItemRef* parent = nullptr) const;
    // The entry's position (the same object, else an equal full path, searched from the
    // last entry), -1 when the item is not collected.
    std::int64_t getIndexOfFileInCollection(const FileSystemItem& item) const;
    // A folder that is an entry or lies inside one, also when either is reached through a
    // symbolic link: the real paths are compared too.
    bool isFolderInCollection(const QByteArray& path) const;
    // A command runs (not only its sheet is open).
    bool isProcessingFiles() const { return m_operationsManager && m_operationsManager->isBusy(); }
    bool isReviewWindowVisible() const;
    const std::shared_ptr<OperationsManager>& operationsManager() const { return m_operationsManager; }

    // Pasteboard: item paths of the diagram and the lists in; the collection's paths out.
    static QStringList readablePasteboardTypes();
    static QStringList writablePasteboardTypes();
    bool readSelectionFromPasteboard(const QMimeData& pasteboard);
    bool readSelectionFromPasteboard(const QMimeData& pasteboard, const QString& type);
    bool writeFilePaths(const QByteArrayList& paths, QMimeData& pasteboard) const;

    // Dragging over the drop area.
    Qt::DropAction draggingEntered(const QMimeData& pasteboard) override;
    void draggingExited() override { m_highlighted = false; }
    bool performDragOperation(const QMimeData& pasteboard) override;
    bool shouldDrawHighLite() const { return m_highlighted; }

    // State of the views around the list.
    void setIsDragging(bool dragging);
    bool isDragging() const { return m_dragging; }
    void updatePreviewsInCollection();
    void updateSelectionInfoAndDnDArea();
    const DoCollectionViewState& viewState() const { return m_viewState; }
    // The count and total size the footers below the list and in the review sheet show.
    const std::shared_ptr<SelectionInfoState>& selectionInfo() const { return m_selectionInfo; }

    // ActionTypeContextMenuControllerListener.
    void actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController& controller) override;

private:
    void load();
    void onAllowRemovingHiddenFilesChanged();
    // Runs the alert unless `suppressKey` is set; a ticked suppression box sets it.
    void runSuppressibleAlert(
        const char* suppressKey, const QString& message, const QString& informative, const QString& button);
    void runAlert(const QString& message, const QString& informative, const QString& button);
    void doMenuCommand(CollectionAction action);
    void alertIsProcessing(CollectionAction action);
    std::optional<QUrl> askFolderToOperation(CollectionAction action);
    void releaseOperation();
    // Removes the entries below `item` from the index and the tree flags; their number. The
    // list drops them at the next compactItems().
    std::size_t removeItemChildrenInCollection(const FileSystemItem& item);
    // Drops from the list the entries no longer in the index, keeping the order of the rest.
    void compactItems();
    // Removes the entries at these positions of the list (each once) from the list, the
    // index and the tree flags; their full paths in list order.
    QByteArrayList eraseEntriesAt(std::vector<std::size_t> positions);
    void onAddToCollection();
    void redrawDiagram();
    void reloadListContent();
    void publishViewState();

    platform::UserDefaults& m_defaults;
    AlertFactory m_alertFactory;
    std::vector<ItemRef> m_items;
    // The entries of m_items by identity and ancestry; m_items keeps their order.
    CollectionIndex m_index;
    std::unique_ptr<ActionTypeContextMenuController> m_actionTypeMenuController;
    std::weak_ptr<DoCollectionDiagram> m_diagram;
    std::weak_ptr<DoCollectionLists> m_lists;
    std::weak_ptr<DoCollectionViewListener> m_viewListener;
    std::weak_ptr<DoCollectionCurrentOperationListener> m_currentOperationListener;
    std::weak_ptr<DoCollectionScanControl> m_scanControl;
    std::shared_ptr<DestinationFolderChooser> m_folderChooser;
    ReviewSheetFactory m_reviewSheetFactory;
    OperationsManager::Services m_operationsServices;
    std::shared_ptr<OperationsManager> m_operationsManager;
    std::shared_ptr<ReviewSheetPresenter> m_removeListPresenter;
    DoCollectionViewState m_viewState;
    std::shared_ptr<SelectionInfoState> m_selectionInfo;
    bool m_highlighted = false;
    bool m_dragging = false;
};
