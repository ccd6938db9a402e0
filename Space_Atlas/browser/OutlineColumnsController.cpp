/*
 * Turns a selection, a new diagram root or a focus change into a matching row of folder columns. A
 * selection reported by a column goes to the diagram, then rebuildColumns() climbs from the first
 * selected item to the top of the tree and fits the strip to that chain; the preview and the saved
 * state follow. setWithRoot() reaches the same rebuild from the saved deepest folder. Columns can
 * be dropped or refocused while these steps run, so they are looked up again by index or held by
 * guarded pointers.
 */
#include "Space_Atlas/browser/OutlineColumnsController.h"

#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineColumnStrip.h"
#include "Space_Atlas/browser/OutlineListCommands.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListInput.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/viewstate/VolumeStateObject.h"

#include <QApplication>
#include <QScrollArea>

#include <deque>

OutlineColumnsController::OutlineColumnsController(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent)
{
    // The listener goes in before the strip is made, because the strip's constructor makes and
    // joins the first column from these links at once.
    m_links.setListener(WeakReference<OutlineListControllerListener>(this));
    m_strip = std::make_unique<OutlineColumnStrip>(*this, scheduler, m_links);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

std::shared_ptr<OutlineColumnsController> OutlineColumnsController::createShared(Scheduler& scheduler)
{
    auto* browser = new OutlineColumnsController(scheduler);
    return std::shared_ptr<OutlineColumnsController>(
        browser, [guard = QPointer<OutlineColumnsController>(browser)](OutlineColumnsController*) {
            // The guard reads null once a parent widget has destroyed the browser, and deleting
            // null does nothing; the raw pointer handed to the deleter would dangle by then.
            delete guard.data();
        });
}

OutlineColumnsController::~OutlineColumnsController()
{
    // Deleting the columns moves the focus; this browser no longer listens by then.
    disconnect(qApp, nullptr, this, nullptr);
}

// Wiring

void OutlineColumnsController::setDelegate(
    std::optional<WeakReference<OutlineListControllerDelegate>> delegate)
{
    // The links keep a copy for columns made later, while the first column exists since the
    // constructor and is told directly. Other open columns are not touched here, so the call
    // belongs before setWithRoot(). The copy has to come before the move, which gives the argument
    // away.
    m_links.setDelegate(delegate);
    m_strip->rootColumn()->setDelegate(std::move(delegate));
}

void OutlineColumnsController::setListsDiagram(std::weak_ptr<ListsDiagram> diagram)
{
    m_links.setListsDiagram(diagram);
    m_strip->rootColumn()->setListsDiagram(std::move(diagram));
}

void OutlineColumnsController::setCollection(std::optional<WeakReference<ListsCollectionActions>> collection)
{
    m_links.setCollection(collection);
    m_strip->rootColumn()->setCollection(std::move(collection));
}

void OutlineColumnsController::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    m_links.setSelectionRules(rules);
    // These rules reach every open column, so they can change while the browser is in use. An
    // entry reads null once its column has been deleted.
    for (const auto& column : m_strip->columns()) {
        if (column)
            column->setSelectionRules(rules);
    }
}

void OutlineColumnsController::setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy)
{
    m_links.setListProxyController(proxy);
    m_strip->rootColumn()->setListProxyController(std::move(proxy));
}

void OutlineColumnsController::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    m_links.setScanningState(state);
    m_strip->rootColumn()->setScanningState(std::move(state));
}

void OutlineColumnsController::setContextMenuPresenter(ContextMenuPresenter presenter)
{
    m_links.setContextMenuPresenter(std::move(presenter));
    for (const auto& column : m_strip->columns()) {
        if (column)
            m_links.handOnContextMenuPresenter(*column);
    }
}

void OutlineColumnsController::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_links.setShowGeneralPreferences(std::move(showGeneralPreferences));
    for (const auto& column : m_strip->columns()) {
        if (column)
            m_links.handOnShowGeneralPreferences(*column);
    }
}

void OutlineColumnsController::setPreviewView(QWidget* view, PreviewConfigurator configure)
{
    m_strip->preview().setPreviewView(view, std::move(configure));
}

FolderSystemItem* OutlineColumnsController::rootFolder() const
{
    // Null when no root was set and also when the item has been freed, as it is held weakly. The
    // lock ends on return, so the result does not keep the folder alive.
    const ItemRef root = m_rootItem.lock();
    return root ? root->asFolder() : nullptr;
}

// Columns

void OutlineColumnsController::removeAllColumns()
{
    // The first column leaves the row too, but the strip only hides it. rootColumn() stays valid,
    // and ensureColumn(0) puts the same column back.
    m_strip->dropColumnsFrom(0);
    m_strip->preview().hidePreview();
}

// Makes column i list chain[i], reusing the columns already there. In a tree T/B/C, selecting
// folder C gives the columns T, B and C; selecting a file in B gives T and B.
void OutlineColumnsController::rebuildColumns(const std::vector<ItemRef>& items, bool restoring)
{
    // The chain of folders from the top of the tree down to the deepest one to list.
    std::deque<FolderSystemItem*> chain;
    if (!items.empty()) {
        FileSystemItem* first = items.front().get();
        // Only a single folder that is not a package gets a column of its own. Otherwise the last
        // column is that of the first item's parent, which stands for the whole selection.
        FolderSystemItem* start = items.size() == 1 && first->asFolder() && !first->isPack()
            ? first->asFolder()
            : first->getParent();
        const ItemRef root = m_rootItem.lock();
        // Without a live root this is null, and the climb below ends at the folder that has no
        // parent.
        FolderSystemItem* top = root ? root->getTopParent() : nullptr;
        for (FolderSystemItem* folder = start; folder; folder = folder->getParent()) {
            chain.push_front(folder);
            if (folder == top)
                break;
        }
    }

    FolderSystemItem* root = rootFolder();
    // Stays empty when there is no root or it is not in the chain. With the chain T, B, C and root
    // B it becomes 1.
    std::optional<int> rootIndex;
    for (std::size_t i = 0; root && i < chain.size(); ++i) {
        if (chain[i] == root)
            rootIndex = int(i);
    }

    OutlineListController* previous = nullptr;
    for (int i = 0; i < int(chain.size()); ++i) {
        OutlineListController* column = &m_strip->ensureColumn(i);
        column->setAlphaValue(1.0);
        column->setColumn(i);
        if (previous)
            previous->setNextColumn(column);
        previous = column;

        const ColumnAvailability availability = ColumnAvailability::forColumn(i, rootIndex, root);
        // With the root at index 1 or deeper, selections are set even outside a restore, so the
        // columns left of it show the way down to it. With the root at index 0, or not in the
        // chain, only a restore sets them.
        const bool selectFlag = rootIndex && *rootIndex > 0 ? true : restoring;
        std::vector<ItemRef> toSelect;
        // Each column but the last selects the folder that the next one lists: T selects B and B
        // selects C. The last one takes the saved selection.
        if (i + 1 < int(chain.size()))
            toSelect.push_back(chain[i + 1]->ref());
        else
            toSelect = m_browsingState.selectedFiles();

        // A column that already lists the right folder is not shown anew, and a selection it has
        // is left alone. This keeps the user's click in the column that reported it.
        if (column->rows().item() != chain[i]) {
            column->show(chain[i], availability, false);
            if (selectFlag)
                column->selection().select(toSelect);
        } else {
            column->updateAvailability(availability);
            if (selectFlag && !column->selection().hasSelection())
                column->selection().select(toSelect);
        }
    }

    if (restoring)
        showPreview(m_browsingState.selectedFiles());

    // The keyboard focus follows the root from the column that lists it to its own column.
    if (rootIndex && *rootIndex >= 1) {
        OutlineListController* holder = m_strip->columnAt(*rootIndex - 1);
        OutlineListController* rootColumn = m_strip->columnAt(*rootIndex);
        // The focus moves only if the column that lists the root has it, so it is not taken from
        // another column or from elsewhere in the window.
        if (holder && rootColumn && holder->isFirstResponder())
            rootColumn->activate(true);
    }

    // With five columns open and a chain of three, the columns at 3 and 4 go. An empty chain takes
    // out all of them.
    m_strip->dropColumnsFrom(int(chain.size()));
}

// Restoring

void OutlineColumnsController::setWithRoot(
    FolderSystemItem* folder, const std::shared_ptr<VolumeStateObject>& stateObject)
{
    const ItemRef root = folder ? folder->ref() : nullptr;
    const ItemRef current = m_rootItem.lock();
    // Compared before m_rootItem is replaced. Null after a former root that has been freed also
    // counts as the same.
    const bool sameRoot = root.get() == current.get();
    m_rootItem = root;
    // Set before deepestFolder() and the rebuild, which both read the saved place from it.
    m_browsingState.setStateObject(stateObject);
    if (sameRoot) {
        reloadAllColumns();
        return;
    }
    if (FolderSystemItem* deepest = m_browsingState.deepestFolder(folder)) {
        rebuildColumns({ deepest->ref() }, true);
        return;
    }
    if (folder) {
        rebuildColumns({ root }, false);
        m_strip->preview().hidePreview();
        return;
    }
    removeAllColumns();
}

void OutlineColumnsController::reloadAllColumns()
{
    // The root's column is found first, because the availability of each column depends on its
    // place relative to that index.
    FolderSystemItem* root = rootFolder();
    std::optional<int> rootIndex;
    for (int i = 0; root && i < m_strip->count(); ++i) {
        if (m_strip->columnAt(i) && m_strip->columnAt(i)->rows().item() == root) {
            rootIndex = i;
            break;
        }
    }
    for (int i = 0; i < m_strip->count(); ++i) {
        OutlineListController* column = m_strip->columnAt(i);
        FileSystemItem* folder = column ? column->rows().item() : nullptr;
        FolderSystemItem* parent = folder ? folder->getParent() : nullptr;
        // A folder without a parent passes, being the top of its tree. The first stale column ends
        // the loop, since the ones right of it list folders further down the same path and go with
        // it.
        if (!folder || !folder->asFolder() || (parent && !parent->containsObject(folder))) {
            m_strip->dropColumnsFrom(i);
            m_strip->preview().hidePreview();
            return;
        }
        column->show(folder, ColumnAvailability::forColumn(i, rootIndex, root), true);
    }
}

void OutlineColumnsController::restoreActiveColumnWithMakeActive(bool makeActive)
{
    bool found = false;
    if (FileSystemItem* target = m_browsingState.activeFolder(rootFolder())) {
        for (int i = 0; i < m_strip->count(); ++i) {
            if (m_strip->columnAt(i) && m_strip->columnAt(i)->rows().item() == target) {
                m_browsingState.setActiveColumn(i, m_strip->columnAt(i));
                if (makeActive)
                    m_strip->columnAt(i)->activate(true);
                found = true;
                break;
            }
        }
    }
    if (!found) {
        // No column lists the saved folder, so the first one becomes active. In an empty strip
        // columnAt(0) is null, which clears the saved active item, while rootColumn() still
        // exists.
        m_browsingState.setActiveColumn(0, m_strip->columnAt(0));
        if (makeActive)
            m_strip->rootColumn()->activate(false);
    }
    m_strip->scrollToColumn(m_browsingState.activeColumnIndex());
}

void OutlineColumnsController::updateDuringTheScanWithItem(FileSystemItem* item)
{
    // Outside a container the browser is not shown.
    if (!parentWidget() || item != m_rootItem.lock().get())
        return;
    for (const auto& column : m_strip->columns()) {
        if (column && column->rows().item())
            column->updateDuringTheScanWithItem(column->rows().item());
    }
}

void OutlineColumnsController::reload(bool keepSelection)
{
    for (const auto& column : m_strip->columns()) {
        if (column)
            column->reload(keepSelection);
    }
}

std::optional<std::vector<ItemRef>> OutlineColumnsController::activeColumnSelectedItemsForCollection() const
{
    const OutlineListController* column = m_strip->activeColumn();
    if (!column || !column->selection().hasSelection())
        return std::nullopt;
    return column->selection().selectedItems(true);
}

bool OutlineColumnsController::rootHasRows() const
{
    return m_strip->rootColumn()->rows().hasRows();
}

bool OutlineColumnsController::firstColumnHasSelection() const
{
    return m_strip->rootColumn()->selection().hasSelection();
}

void OutlineColumnsController::addTo(QWidget* container)
{
    if (!container)
        return;
    // Qt hides a widget when its parent changes, hence the show at the end. In a container without
    // a layout the size is set once here and does not follow later resizes.
    setParent(container);
    if (QLayout* layout = container->layout())
        layout->addWidget(this);
    else
        setGeometry(container->rect());
    QWidget::show();
}

void OutlineColumnsController::removeFromContainer()
{
    if (QWidget* container = parentWidget(); container && container->layout())
        container->layout()->removeWidget(this);
    // Hidden before it loses its parent, since a widget without one is a window of its own. From
    // here on no container deletes the browser; its holder must.
    hide();
    setParent(nullptr);
}

bool OutlineColumnsController::canPerformMainMenuAction(int action) const
{
    const OutlineListController* column = m_strip->activeColumn();
    return column && column->commands().canPerformMainMenuAction(action);
}

void OutlineColumnsController::performMainMenuAction(int action)
{
    if (OutlineListController* column = m_strip->activeColumn())
        column->commands().performMainMenuAction(action);
}

// Callbacks of the columns

void OutlineColumnsController::outlineListControllerDidSelect(
    OutlineListController& column, const std::vector<ItemRef>& items)
{
    if (const auto diagram = m_links.diagram())
        diagram->selectItems(items);
    // The rebuild drops columns and can move the focus, so the reporting column might go. This
    // guard is tested before `column` is used again.
    QPointer<OutlineListController> reporting(&column);
    // The reported items stand for the column's selection while it lists the same folder and
    // its selection has not changed since.
    const quint64 reportedChange = column.selection().changeCount();
    // Kept only to compare addresses and not dereferenced, so it does no harm if the folder goes
    // away during the rebuild.
    const FileSystemItem* reportedFolder = column.rows().item();
    const auto unchanged = [&] {
        return !items.empty() && column.selection().changeCount() == reportedChange
                && column.rows().item() == reportedFolder
            ? &items
            : nullptr;
    };
    // An empty selection leaves the open columns in place. unchanged() then gives null, so saving
    // asks the target column for its selection.
    if (items.empty()) {
        m_strip->preview().hidePreview();
    } else {
        rebuildColumns(items, false);
        if (!reporting)
            return;
        updatePreviewAfterSelection(column, unchanged());
    }
    // unchanged() is evaluated anew, as the preview update ran since the last check.
    saveState(column, unchanged());
}

void OutlineColumnsController::outlineListControllerDidBecomeFirstResponder(OutlineListController& column)
{
    const std::vector<ItemRef> selection = column.selection().selectedItems(false);
    if (const auto diagram = m_links.diagram())
        diagram->selectItems(selection);
    // This must come before saveState(), which overwrites the active index. With four columns,
    // going from 3 to 1 clears the selection of column 2 and blanks column 3.
    if (column.column() < m_browsingState.activeColumnIndex()) {
        // Focus moved left: what lay right of the column goes blank but keeps its place.
        m_strip->scrollView().ensureWidgetVisible(&column, 0, 0);
        for (int i = column.column() + 1; i < m_strip->count(); ++i) {
            OutlineListController* right = m_strip->columnAt(i);
            if (!right)
                continue;
            if (i == column.column() + 1) {
                right->selection().clear();
            } else {
                // rebuildColumns() sets the opacity back to 1.0 when it uses the column again.
                right->setAlphaValue(0.0);
                right->show(nullptr, ColumnAvailability::available(), false);
            }
        }
        m_strip->preview().hidePreview();
        saveState(column);
        return;
    }
    if (!selection.empty())
        updatePreviewAfterSelection(column);
    else
        m_strip->preview().hidePreview();
    saveState(column);
}

void OutlineColumnsController::outlineListControllerDidPressDisabled(OutlineListController& column)
{
    if (m_proposeRootBlock)
        m_proposeRootBlock(column.rows().item());
}

// Preview

void OutlineColumnsController::updatePreviewAfterSelection(
    OutlineListController& column, const std::vector<ItemRef>* selected)
{
    // The last column need not be the one that reported: after a click on a folder it is the
    // column just opened for it. If that other column has items to preview, the slot is left as it
    // is.
    OutlineListController* last = m_strip->lastColumn();
    const std::vector<ItemRef> items = selected && last == &column
        ? OutlineColumnsPreview::previewItems(*selected)
        : OutlineColumnsPreview::previewItems(*last);
    if (last == &column || items.empty())
        showPreview(items);
    m_strip->scrollToColumnAfterClick(column.column());
}

void OutlineColumnsController::showPreview(const std::vector<ItemRef>& items)
{
    m_strip->preview().showPreview(items, m_strip->count() == 1);
}

void OutlineColumnsController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_strip->preview().updatePreviewWidth();
}

// State

void OutlineColumnsController::saveState(OutlineListController& column, const std::vector<ItemRef>* selected)
{
    // The column is looked up by index, so the one now in the strip counts; if none is there, the
    // saved active item is cleared.
    m_browsingState.setActiveColumn(column.column(), m_strip->columnAt(column.column()));
    m_browsingState.save(column, selected);
}

void OutlineColumnsController::onFocusChanged(QWidget* now)
{
    // The signal covers the whole application. The cast gives null when the focus goes to nothing
    // or to another kind of widget, and the ancestor test turns away lists of other browsers. A
    // dropped column still awaiting deletion passes both, but columnOfList() no longer finds it.
    auto* list = qobject_cast<FolderOutlineView*>(now);
    if (!list || !isAncestorOf(list))
        return;
    if (OutlineListController* column = m_strip->columnOfList(list))
        column->input().outlineBecomeFirstResponderOnMouseDownEvent();
}
