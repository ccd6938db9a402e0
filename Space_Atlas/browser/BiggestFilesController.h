#pragma once

#include "Space_Atlas/browser/FTViewControllerProtocol.h"
#include "Space_Atlas/browser/FileCellViewListener.h"
#include "Space_Atlas/browser/FileContextMenuControllerListener.h"
#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/browser/TableViewSelectionOrderSaver.h"
#include "Space_Atlas/scan/BiggestFilesScanList.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/ScanningStateObserverListener.h"
#include "foundation/WeakReference.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BiggestFilesModel;
class PreviewViewController;
class QBoxLayout;
class BiggestTableView;
class FileCellDelegate;
class FileContextMenuController;
class FolderSystemItem;
class ListProxyController;
class ListsCollection;
class ListsCollectionActions;
class ListsDiagram;
class QLabel;
class QMenu;
class ScanningInfoObserver;
class Scheduler;

// The list of the biggest files under the item the user looks at, biggest first, at most
// maxBiggestFiles entries. While a walk runs, its linking passes offer each new file to a
// list of the walk's own, which is the list shown while the walk's root is displayed, and
// the table is reloaded at most once per turn of the event loop; any other item, and the
// walk's root after the walk, is listed from the tree. The selection is mirrored in the
// diagram once per turn, checkboxes add files to the collection or take them out, rows can
// be dragged out (also onto a Trash target, which hands them to the collection). Lists hold
// their items (and so the tree) strongly. Main thread only.
class BiggestFilesController : public QObject,
                               public BiggestFilesScanList,
                               public FileCellViewListener,
                               public FileContextMenuControllerListener,
                               public HighlightedRowChangesListener,
                               public ScanningStateObserverListener,
                               public FTViewControllerProtocol {
public:
    static constexpr int rowHeight = 43;
    // The table is as wide as a browser column; the preview shows beside it when the pane
    // has room for both, else under it at least this high, while this many rows still show.
    static constexpr int tableWidth = 257;
    static constexpr int stackedPreviewHeight = 257;
    static constexpr int rowsBesidePreview = 5;

    // `scheduler`: where the coalesced reloads and selection reports run; the main queue
    // when null.
    explicit BiggestFilesController(Scheduler* scheduler = nullptr, QObject* parent = nullptr);
    ~BiggestFilesController() override;

    QWidget* view() const { return m_view; }
    BiggestTableView* tableView() const { return m_tableView; }
    QLabel* emptyLabel() const { return m_emptyLabel; }
    QWidget* previewContainer() const { return m_previewContainer; }
    // The preview of the selected files, made when the list first has a selection to show.
    PreviewViewController* previewVC() const { return m_previewVC; }
    FileContextMenuController& menuController() const { return *m_menuController; }

    // Collaborators, held weakly.
    void setRadialController(std::weak_ptr<ListsDiagram> diagram);
    void setDoCollectionController(std::weak_ptr<ListsCollectionActions> collection);
    // The selection rules the cells show (checkbox or lock).
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    void setScanningState(std::shared_ptr<ScanningInfoObserver> state);
    // The rows' information buttons explain in a popover why a row cannot be ticked; for a
    // hidden file it offers `showGeneralPreferences`.
    void setShowGeneralPreferences(std::function<void()> showGeneralPreferences);
    void setListProxyController(std::weak_ptr<ListProxyController> proxy)
    {
        m_listProxyController = std::move(proxy);
    }

    // The walk's feed.
    void InitScanning(const std::shared_ptr<FolderSystemItem>& root) override;
    std::int64_t getThresholdforScan() override;
    bool tryAddtoScanArray(FileSystemItem* item, std::int64_t threshold, bool bCheckforExist) override;
    void tryUpdateTableByScanning() override;
    void StopScanning() override;
    bool isDisplayScanning() const;

    // Showing an item (null: nothing).
    void updateWithItem(FolderSystemItem* item);
    void reloadTableWithSaveSelection(bool keep);
    // Redraws the rows as they stand (their checkboxes after collection changes).
    void setViewNeedsDisplay();
    // `shown`: the list takes the keyboard focus and a selection.
    void didBecomeVisible(bool shown);
    bool isFirstResponder() const;
    bool hasItems() const { return m_displayFiles && !m_displayFiles->empty(); }
    bool hasSelectedItems() const;
    // The selected rows' items the collection may take (none hidden, in a hidden folder or
    // under a collected folder).
    std::vector<ItemRef> getSelectedItemsToCollection() const;
    // The selected rows' items that are not hidden, in row order.
    std::vector<ItemRef> getSelectedItems() const;
    const BiggestFilesArray* displayFiles() const { return m_displayFiles.get(); }
    FolderSystemItem* displayRoot() const { return m_displayRoot.get(); }
    QList<int> selectedRows() const;
    void selectRows(const QList<int>& rows);
    ItemRef itemAt(int row) const;
    // The rows of the selection, most recent first, for the preview.
    const QList<int>& selectionOrder() const { return m_selectionStateSaver.indexesForPreview(); }

    // The context menu for a right click on a row (-1: below the rows); null when none opens.
    QMenu* contextMenuForRow(int row);

    // The main menu's item commands (0 show in the file manager, 1 preview, 2 properties),
    // while the table has its window's keyboard focus.
    bool canPerformMainMenuAction(int action) const;
    void performMainMenuAction(int action);

    // FTViewControllerProtocol.
    void setHiliteOnRadial(FilesTableView& table) override;
    bool isCollectedItem(int row) const override;
    bool isHiddenOrTrashed(int row) const override;
    bool availableForDrag(int row) const override;
    std::unique_ptr<QMimeData> writeRowsToPasteboard(const QList<int>& rows) override;
    std::vector<ItemRef> itemsForRows(const QList<int>& rows) const override;
    void draggingSessionChanged(bool dragging) override;
    bool removeByDraggedImageInFTView(
        FilesTableView& table, const std::vector<ItemRef>& draggedItems) override;

    // HighlightedRowChangesListener.
    void outlineViewDidChange(int row) override { (void)row; }
    bool processKeyDownWith(QKeyEvent& event) override;

    // FileCellViewListener.
    void fileCellViewDidChangeSelection(FileCellView& cell, bool selected) override;

    // FileContextMenuControllerListener.
    std::optional<std::vector<ItemRef>> fileContextMenuControllerGetSelectedItems() override;
    ItemRef fileContextMenuControllerGetLastSelectedItem() override;
    std::optional<QByteArrayList> fileContextMenuControllerGetSelectedItemsPaths() override;
    std::optional<QByteArray> fileContextMenuControllerGetPathForLastSelectedItem() override;
    void fileContextMenuControllerWantsToOpenFolder() override { }
    void fileContextMenuControllerWillOpenMenu() override;
    bool fileContextMenuControllerCanOpenMenu() override;

    // ScanningStateObserverListener.
    void scanningStateChanged(ScanningStateObserver& observer) override;

    ItemRef hilitedItem() const { return m_hilitedItem; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays the preview out for the view's size, then hides it or shows it again.
    void placePreview();
    void layOutPreview();
    Scheduler& scheduler() const;
    std::shared_ptr<ListsDiagram> diagram() const { return m_radialController.lock(); }
    std::shared_ptr<ListsCollectionActions> collection() const { return m_doCollectionController.lock(); }
    void tellProxySelectionChanged();
    void tableViewSelectionDidChange();
    void setSelectionOnRadial();
    void updateHilitedItem();
    void setHilitedItem(const ItemRef& item);
    void updatePreview();
    void updateEmptyLabel();
    void doUpdateTableByScanning();
    // Drops a list; its object is emptied only when the other list does not share it.
    void cleanDisplayList();
    void cleanScanningList();
    bool isInList(int row) const;
    std::vector<ItemRef> clickedItems() const;
    int clickedRow() const { return m_clickedRow; }

    Scheduler* m_scheduler;
    std::shared_ptr<BiggestFilesArray> m_displayFiles;
    std::shared_ptr<FolderSystemItem> m_displayRoot;
    std::shared_ptr<BiggestFilesArray> m_scanningFiles;
    std::shared_ptr<FolderSystemItem> m_scanningRoot;
    bool m_waitUpdate = false;
    ItemRef m_mpselBeforeUpdate;
    QList<int> m_saveSelectedIndexes;
    ItemRef m_hilitedItem;
    std::unique_ptr<FileContextMenuController> m_menuController;
    std::shared_ptr<ScanningInfoObserver> m_scanningState;
    std::weak_ptr<ListsCollectionActions> m_doCollectionController;
    std::weak_ptr<ListsDiagram> m_radialController;
    std::weak_ptr<ListProxyController> m_listProxyController;
    TableViewSelectionOrderSaver m_selectionStateSaver;
    int m_clickedRow = -1;
    // Each selection change cancels the pending report by moving the generation on.
    std::uint64_t m_selectionReportGeneration = 0;

    QPointer<QWidget> m_view;
    BiggestTableView* m_tableView = nullptr;
    BiggestFilesModel* m_model = nullptr;
    FileCellDelegate* m_cellDelegate = nullptr;
    QLabel* m_emptyLabel = nullptr;
    QWidget* m_previewContainer = nullptr;
    QBoxLayout* m_viewLayout = nullptr;
    QWidget* m_tableHolder = nullptr;
    PreviewViewController* m_previewVC = nullptr;
    // Whether the pane has room for the preview with the rows.
    bool m_previewFits = true;
};
