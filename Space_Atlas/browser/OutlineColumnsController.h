#pragma once

#include "Space_Atlas/browser/ColumnAvailability.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/ListProxyOutline.h"
#include "Space_Atlas/browser/OutlineColumnLinks.h"
#include "Space_Atlas/browser/OutlineColumnStrip.h"
#include "Space_Atlas/browser/OutlineColumnsBrowsingState.h"
#include "Space_Atlas/browser/OutlineColumnsPreview.h"
#include "Space_Atlas/browser/OutlineListControllerListener.h"
#include "Space_Atlas/browser/OverviewOutlineBrowser.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActiveListProxy;
class FolderSystemItem;
class ListsCollection;
class ListsCollectionActions;
class ListsDiagram;
class OutlineListController;
class OutlineListControllerDelegate;
class Scheduler;
class ScanningInfoObserver;
class VolumeStateObject;

// The column browser of the lower pane: the scanned tree as a row of columns side by side,
// one per folder level from the top of the tree down to the folder being looked at, then a
// preview column for the selected items. It keeps the columns in step with the diagram's
// root (the column that lists the root is marked, the ones left of it are disabled), mirrors
// the selection to the diagram, scrolls the row of columns sideways, and saves and restores
// where the user was in each scan result through its browsing state. The collaborators each
// column gets, the preview slot and the browsing state are parts of their own.
//
// Wiring: set the collaborators, then setWithRoot() whenever the diagram's root changes;
// updateDuringTheScanWithItem() at each scan progress step; reloadAllColumns() after a file
// operation. The preview column is a slot: setPreviewView() puts a widget there and the
// configurator is handed the items to preview.
class OutlineColumnsController : public QWidget,
                                 public OutlineListControllerListener,
                                 public OverviewOutlineBrowser,
                                 public ListProxyOutline {
    Q_OBJECT
public:
    // Called with a column's folder when the user presses a column that is not available:
    // that folder is proposed as the diagram's root.
    using ProposeRootBlock = std::function<void(FileSystemItem* folder)>;
    using PreviewConfigurator = OutlineColumnsPreview::PreviewConfigurator;
    using ContextMenuPresenter = OutlineColumnLinks::ContextMenuPresenter;

    explicit OutlineColumnsController(Scheduler& scheduler, QWidget* parent = nullptr);
    // A browser for holders that share it while the container it is put in owns the widget:
    // the last holder deletes it only if the container has not already.
    static std::shared_ptr<OutlineColumnsController> createShared(Scheduler& scheduler);
    ~OutlineColumnsController() override;

    // Collaborators. The scan controller, the diagram and the collection are held weakly and
    // handed on to every column; the list proxy reaches the first column only.
    void setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate);
    void setListsDiagram(std::weak_ptr<ListsDiagram> diagram);
    void setCollection(std::optional<WeakReference<ListsCollectionActions>> collection);
    void setSelectionRules(std::optional<WeakReference<ListsCollection>> rules);
    void setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy);
    void setListProxyController(const std::weak_ptr<ListProxyController>& proxy) override
    {
        setListProxyController(WeakReference<ActiveListProxy>(proxy));
    }
    void setScanningState(std::shared_ptr<ScanningInfoObserver> state);
    void setProposeRootBlock(ProposeRootBlock block) override { m_proposeRootBlock = std::move(block); }
    // Opens the rows' context menu of a column.
    void setContextMenuPresenter(ContextMenuPresenter presenter);
    // What the columns' information popovers offer for a hidden item.
    void setShowGeneralPreferences(std::function<void()> showGeneralPreferences);
    // The preview column's widget (the browser takes it over) and what shows items in it.
    void setPreviewView(QWidget* view, PreviewConfigurator configure);

    QWidget* view() override { return this; }
    // Shows the browser for the diagram's root (null: none) with the root's saved browsing
    // state: the deepest opened folder and its selection come back.
    void setWithRoot(FolderSystemItem* root, const std::shared_ptr<VolumeStateObject>& stateObject) override;
    // Focus goes back to the column of the saved active folder (with makeActive, the keyboard
    // focus too).
    void restoreActiveColumnWithMakeActive(bool makeActive) override;
    // A scan progress step for `item` (the browser's root): each column refreshes, at most
    // once per 0.7 s.
    void updateDuringTheScanWithItem(FileSystemItem* item) override;
    void reload(bool keepSelection) override;
    // Checks every column against the tree and the root: columns whose folder left the tree
    // go, with every column right of them.
    void reloadAllColumns() override;

    // The row of columns and the preview slot at its end.
    const OutlineColumnStrip& strip() const { return *m_strip; }
    int numberOfColumns() const override { return m_strip->count(); }
    bool isFirstResponder() const override { return m_strip->activeColumn() != nullptr; }
    // For the active-list proxy: the focused column's selection as the collection takes it
    // (none without a focused column or a selection), and the state of the first column.
    std::optional<std::vector<ItemRef>> activeColumnSelectedItemsForCollection() const override;
    bool rootHasRows() const override;
    bool firstColumnHasSelection() const override;
    const OutlineColumnsBrowsingState& browsingState() const { return m_browsingState; }

    // Puts the browser into `container` filling it, or takes it out.
    void addTo(QWidget* container);
    void removeFromContainer();

    // The main menu's file commands, for the focused column.
    bool canPerformMainMenuAction(int action) const;
    void performMainMenuAction(int action);

    void outlineListControllerDidSelect(
        OutlineListController& column, const std::vector<ItemRef>& items) override;
    void outlineListControllerDidBecomeFirstResponder(OutlineListController& column) override;
    void outlineListControllerDidPressDisabled(OutlineListController& column) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FolderSystemItem* rootFolder() const;
    void rebuildColumns(const std::vector<ItemRef>& items, bool restoring);
    void removeAllColumns();
    void showPreview(const std::vector<ItemRef>& items);
    // `selected`, when given, is what the column's selection holds now (it saves asking again).
    void updatePreviewAfterSelection(
        OutlineListController& column, const std::vector<ItemRef>* selected = nullptr);
    void saveState(OutlineListController& column, const std::vector<ItemRef>* selected = nullptr);
    void onFocusChanged(QWidget* now);

    ProposeRootBlock m_proposeRootBlock;
    OutlineColumnLinks m_links;
    std::unique_ptr<OutlineColumnStrip> m_strip;
    std::weak_ptr<FileSystemItem> m_rootItem;
    OutlineColumnsBrowsingState m_browsingState { m_links };
};
