#pragma once

#include "Space_Atlas/browser/ColumnAvailability.h"
#include "Space_Atlas/browser/FolderOutlineDragSource.h"
#include "Space_Atlas/browser/GuidedScrollRule.h"
#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/browser/OutlineCellViewListener.h"
#include "Space_Atlas/browser/TableViewSelectionOrderSaver.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/ScanningStateObserverListener.h"
#include "foundation/WeakReference.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActiveListProxy;
class AttributedTextLabel;
class FolderContentModel;
class FolderContentStructure;
class FolderOutlineView;
class ListsCollection;
class ListsCollectionActions;
class ListsDiagram;
class OutlineListCellDelegate;
class OutlineListControllerListener;
class OutlineListControllerDelegate;
class OutlineListItem;
class OutlineListRowView;
class QMimeData;
class Scheduler;
class ScanningInfoObserver;

// One column of the column browser: the children of one folder in a list of 31-point rows,
// biggest first. It keeps its selection across refreshes (by row identity, else the nearest
// row), refreshes at most once per 0.7 s while a scan runs, reports its selection once per
// turn of the event loop, mirrors the hovered row to the diagram, shows "Empty folder" or
// "Scanning..." when it has no rows, and turns keys, double clicks, checkboxes, drags and
// the file commands into actions on the tree items of its rows.
class OutlineListController : public QWidget,
                              public HighlightedRowChangesListener,
                              public OutlineCellViewListener,
                              public ScanningStateObserverListener,
                              public FolderOutlineDragSource {
public:
    static constexpr int columnWidth = 257;
    // A refresh during a scan comes only when more than this has passed since the last one.
    static constexpr qint64 scanRefreshIntervalMilliseconds = 700;
    // A double action within this time of the last accepted one is ignored.
    static constexpr qint64 doubleActionIntervalMilliseconds = 1000;

    // Main-menu file commands.
    enum MainMenuAction { revealInFileManager = 0, quickLook = 1, getInfo = 2 };

    explicit OutlineListController(Scheduler& scheduler, QWidget* parent = nullptr);
    ~OutlineListController() override;

    // Collaborators, all held weakly except the scan state.
    void setListener(std::optional<WeakReference<OutlineListControllerListener>> listener);
    void setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate);
    void setRadialController(std::optional<WeakReference<ListsDiagram>> diagram);
    void setCollection(std::optional<WeakReference<ListsCollectionActions>> collection);
    // The selection rules the rows and their checkboxes follow; the rows are rebuilt.
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    void setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy);
    void setScanningState(std::shared_ptr<ScanningInfoObserver> state);
    const std::shared_ptr<ScanningInfoObserver>& scanningState() const { return m_scanningState; }
    // Wheel gestures mainly across the column go to this widget (the browser's scroll area).
    void setHorizontalScrollTarget(QWidget* target) { m_horizontalScrollTarget = target; }

    // Neighbours: this column's next is `next`, and `next`'s previous is this column.
    void setNextColumn(OutlineListController* next);
    OutlineListController* nextColumn() const { return m_nextColumn; }
    OutlineListController* prevColumn() const { return m_prevColumn; }
    int column() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    // The folder shown; null when none or its tree is gone.
    FileSystemItem* item() const;
    const ColumnAvailability& columnAvailability() const { return m_columnAvailability; }
    // A blank column (0) keeps its place in the row of columns but shows nothing.
    void setAlphaValue(double alpha);
    double alphaValue() const { return m_alphaValue; }
    // Whether the context menu may act on the rows (only in an available column).
    bool isContextMenuSourceEnabled() const { return m_columnAvailability.isAvailable(); }

    // Content. This show() hides QWidget::show(): the column is made visible with setVisible().
    void show(FileSystemItem* item, ColumnAvailability availability, bool keepSelection);
    void updateAvailability(ColumnAvailability availability);
    void reload(bool keepSelection);
    // The throttled refresh while a scan runs (the browser passes the column's own folder).
    void updateDuringTheScanWithItem(FileSystemItem* item);
    void scanningStateChanged(ScanningStateObserver& observer) override;
    void updateEmptyLabel();
    std::int64_t countOfUnscannedFolders() const;
    std::int64_t countOfUnscannedFiles() const;
    bool hasRows() const;
    int rowCount() const;

    // Selection.
    void select(const std::vector<ItemRef>& items);
    void clearSelection();
    // Only in an available column: takes the keyboard focus and, when asked, selects the
    // first row if none is selected.
    void activate(bool selectFirstRowIfNone);
    // The items of the selected rows, most recently picked first.
    std::vector<ItemRef> selectedItems() const;
    // The items of the selected rows in row order; filtered for the collection, without
    // hidden items (unless the setting allows removing them) and items under a collected folder.
    std::vector<ItemRef> selectedItems(bool filteredForCollection) const;
    bool hasSelection() const;
    QList<int> selectedRows() const;
    bool isFirstResponder() const;
    void didBecomeVisible() { selectedRowsChanged(); }
    void selectedRowsChanged();

    // Commands.
    bool processKeyDownWith(QKeyEvent& event) override;
    void performDoubleActionForSelectedItem(int clickedRow);
    void performDoubleAction(const std::shared_ptr<OutlineListItem>& row);
    void outlineCellDidChangeSelection(const std::shared_ptr<OutlineListItem>& item, bool on) override;
    bool canPerformMainMenuAction(int action) const;
    void performMainMenuAction(int action);

    // Opens the rows' context menu for a press at `globalPosition` over `clickedRow` (-1:
    // outside the rows); the menu asks the file-context-menu operations below what it acts on.
    using ContextMenuPresenter = std::function<void(int clickedRow, QPoint globalPosition)>;
    void setContextMenuPresenter(ContextMenuPresenter presenter)
    {
        m_contextMenuPresenter = std::move(presenter);
    }
    void openContextMenu(QPoint viewportPosition);
    // The rows' information buttons explain in a popover why a row cannot be ticked; for a
    // hidden item it offers `showGeneralPreferences`.
    void setShowGeneralPreferences(std::function<void()> showGeneralPreferences);

    // What the rows' context menu acts on, for a menu opened over `clickedRow` (-1: outside
    // the rows): the selection when the clicked row is part of it, else that row alone.
    QList<int> menuRows(int clickedRow) const;
    std::vector<ItemRef> fileContextMenuControllerGetSelectedItems(int clickedRow) const;
    QByteArrayList fileContextMenuControllerGetSelectedItemsPaths(int clickedRow) const;
    ItemRef fileContextMenuControllerGetLastSelectedItem(int clickedRow) const;
    std::optional<QByteArray> fileContextMenuControllerGetPathForLastSelectedItem(int clickedRow) const;
    void fileContextMenuControllerWantsToOpenFolder(int clickedRow);
    void fileContextMenuControllerWillOpenMenu();
    bool fileContextMenuControllerCanOpenMenu() const { return isVisible(); }

    // Drags: the dragged items are taken when the drag starts.
    std::unique_ptr<QMimeData> outlineViewBeginDrag(const QList<int>& rows) override;
    void outlineViewDragEnded() override;
    const std::vector<ItemRef>& draggedItems() const { return m_draggedItems; }

    // Hover, focus and presses from the list.
    void outlineViewDidChange(int row) override;
    void outlineBecomeFirstResponderOnMouseDownEvent() override;
    void onDisabledOutlinePressed() override;

    FolderOutlineView& outlineView() const { return *m_outlineView; }
    AttributedTextLabel& emptyFolderLabel() const { return *m_emptyFolderLabel; }
    std::shared_ptr<OutlineListItem> rowItem(int row) const;
    FileSystemItem* highlightedSystemItem() const { return m_highlightedSystemItem.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RememberedSelection {
        std::vector<std::shared_ptr<OutlineListItem>> rows;
        int largestRow = -1;
    };

    void installModel(std::optional<WeakReference<ListsCollection>> rules);
    void applyAvailability(ColumnAvailability availability);
    bool configureRow(
        int row, const std::shared_ptr<OutlineListItem>& item, OutlineListRowView& rowView) const;
    RememberedSelection rememberSelection() const;
    void restoreSelection(const RememberedSelection& remembered);
    // Replaces the selection without reporting it.
    void selectRowsSilently(const QList<int>& rows);
    void selectRows(const QList<int>& rows);
    void onSelectionChanged();
    void scheduleSelectionReport();
    void refreshHoveredItem();
    void listChanged();
    bool isScanningSelectedVolume() const;
    std::shared_ptr<OutlineListControllerListener> listener() const;
    std::shared_ptr<ListsDiagram> diagram() const;

    Scheduler& m_scheduler;
    FolderOutlineView* m_outlineView = nullptr;
    AttributedTextLabel* m_emptyFolderLabel = nullptr;
    FolderContentModel* m_model = nullptr;
    OutlineListCellDelegate* m_cellDelegate = nullptr;
    std::optional<WeakReference<OutlineListControllerListener>> m_listener;
    std::optional<WeakReference<OutlineListControllerDelegate>> m_delegate;
    std::optional<WeakReference<ListsDiagram>> m_radialController;
    std::optional<WeakReference<ListsCollectionActions>> m_collection;
    std::optional<WeakReference<ActiveListProxy>> m_listProxyController;
    std::shared_ptr<ScanningInfoObserver> m_scanningState;
    QPointer<OutlineListController> m_prevColumn;
    QPointer<OutlineListController> m_nextColumn;
    QPointer<QWidget> m_horizontalScrollTarget;
    int m_column = 0;
    double m_alphaValue = 1.0;
    // Set while the column changes its own selection, which is then not reported.
    bool m_ignoreChangeSelectionNotification = false;
    qint64 m_doubleActionTime;
    qint64 m_lastUpdate;
    std::weak_ptr<FileSystemItem> m_item;
    ColumnAvailability m_columnAvailability = ColumnAvailability::available();
    TableViewSelectionOrderSaver m_selectionOrderSaver;
    int m_highlightedRow = -1;
    ItemRef m_highlightedSystemItem;
    quint64 m_selectionReportGeneration = 0;
    std::vector<ItemRef> m_draggedItems;
    ContextMenuPresenter m_contextMenuPresenter;
    GuidedScrollRule m_scrollRule { GuidedScrollRule::Direction::vertical };
};
