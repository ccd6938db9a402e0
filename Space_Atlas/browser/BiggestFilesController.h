#pragma once

#include "Space_Atlas/browser/BiggestFilesListListener.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/ScanningStateObserverListener.h"
#include "foundation/WeakReference.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BiggestFilesContextMenu;
class BiggestFilesList;
class BiggestFilesPane;
class BiggestFilesTableAdapter;
class FolderSystemItem;
class ListProxyController;
class ListsCollection;
class ListsCollectionActions;
class ListsDiagram;
class QWidget;
class ScanningInfoObserver;
class Scheduler;

// The biggest-files list of the browsing lists: the list that follows the walk (`list()`),
// its view (`pane()`), what its table asks about rows (`table()`) and its context menu
// (`contextMenu()`), put together. It keeps the selection across reloads, mirrors it in
// the diagram once per turn of the event loop and tells the lists' proxy, and answers the
// main menu's item commands. Main thread only.
class BiggestFilesController : public QObject,
                               public BiggestFilesListListener,
                               public ScanningStateObserverListener {
public:
    // `scheduler`: where the coalesced reloads and selection reports run; the main queue
    // when null.
    explicit BiggestFilesController(Scheduler* scheduler = nullptr, QObject* parent = nullptr);
    ~BiggestFilesController() override;

    // The list the walk feeds and the table shows.
    const std::shared_ptr<BiggestFilesList>& list() const { return m_list; }
    BiggestFilesPane& pane() const { return *m_pane; }
    BiggestFilesTableAdapter& table() const { return *m_table; }
    BiggestFilesContextMenu& contextMenu() const { return *m_contextMenu; }
    QWidget* view() const;

    // Collaborators, held weakly.
    void setListsDiagram(std::weak_ptr<ListsDiagram> diagram);
    void setDoCollectionController(std::weak_ptr<ListsCollectionActions> collection);
    // The selection rules the cells show (checkbox or lock).
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    void setScanningState(std::shared_ptr<ScanningInfoObserver> state);
    // For a hidden file the rows' information buttons offer `showGeneralPreferences`.
    void setShowGeneralPreferences(std::function<void()> showGeneralPreferences);
    void setListProxyController(std::weak_ptr<ListProxyController> proxy)
    {
        m_listProxyController = std::move(proxy);
    }

    // Showing an item (null: nothing).
    void updateWithItem(FolderSystemItem* item);
    void reloadTableWithSaveSelection(bool keep);
    // Redraws the rows as they stand (their checkboxes after collection changes).
    void setViewNeedsDisplay();
    // `shown`: the list takes the keyboard focus and a selection.
    void didBecomeVisible(bool shown);
    bool isFirstResponder() const;
    bool hasItems() const;
    bool hasSelectedItems() const;
    // The selected rows' items the collection may take (none hidden, in a hidden folder or
    // under a collected folder).
    std::vector<ItemRef> getSelectedItemsToCollection() const;
    // The selected rows' items that are not hidden, in row order.
    std::vector<ItemRef> getSelectedItems() const;

    // The main menu's item commands (0 show in the file manager, 1 preview, 2 properties),
    // while the table has its window's keyboard focus.
    bool canPerformMainMenuAction(int action) const;
    void performMainMenuAction(int action);

    // BiggestFilesListListener.
    bool biggestFilesListIsShown() const override;
    void biggestFilesListWillChange() override;
    void biggestFilesListDidChange() override;
    void biggestFilesListDidStopScanning() override;

    // ScanningStateObserverListener.
    void scanningStateChanged(ScanningStateObserver& observer) override;

private:
    Scheduler& scheduler() const;
    void tellProxySelectionChanged();
    void tableViewSelectionDidChange();
    void setSelectionOnRadial();
    void updateEmptyLabel();

    Scheduler* m_scheduler;
    std::shared_ptr<BiggestFilesList> m_list;
    std::unique_ptr<BiggestFilesPane> m_pane;
    std::unique_ptr<BiggestFilesTableAdapter> m_table;
    std::unique_ptr<BiggestFilesContextMenu> m_contextMenu;
    std::shared_ptr<ScanningInfoObserver> m_scanningState;
    std::weak_ptr<ListsDiagram> m_listsDiagram;
    std::weak_ptr<ListProxyController> m_listProxyController;
    // The first selected file when a walk began changing the list, selected again after
    // the reload wherever it moved.
    ItemRef m_selectedBeforeUpdate;
    // Each selection change cancels the pending report by moving the generation on.
    std::uint64_t m_selectionReportGeneration = 0;
};
