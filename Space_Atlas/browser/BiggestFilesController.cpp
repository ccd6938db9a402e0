/*
 * Joins the list of biggest files to its table, its context menu, the diagram and the lists'
 * proxy. A walk's changes arrive as listener calls and a newly shown item through
 * updateWithItem(); both end in reloadTableWithSaveSelection(), which empties the table's
 * selection and then restores what it can. A selection change goes to the proxy at once and to the
 * diagram through the scheduler. The selection is kept by file across a walk's insertions and by
 * row number otherwise, so the file must be noted before the walk touches the list.
 */
#include "Space_Atlas/browser/BiggestFilesController.h"

#include "Space_Atlas/browser/BiggestFilesContextMenu.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesModel.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/BiggestFilesTableAdapter.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ScanningInfoObserver.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "foundation/Scheduler.h"

#include <QItemSelectionModel>
#include <QPointer>

BiggestFilesController::BiggestFilesController(Scheduler* scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_list(std::make_shared<BiggestFilesList>(scheduler))
    , m_pane(std::make_unique<BiggestFilesPane>(*m_list))
    , m_table(std::make_unique<BiggestFilesTableAdapter>(*m_list, *m_pane))
    , m_contextMenu(std::make_unique<BiggestFilesContextMenu>(*m_list, *m_pane))
{
    m_list->setListener(WeakReference<BiggestFilesListListener>(this));
    connect(m_pane->tableView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { tableViewSelectionDidChange(); });
    updateEmptyLabel();
}

BiggestFilesController::~BiggestFilesController()
{
    if (m_scanningState)
        m_scanningState->remove(this);
    // The view goes with the pane; its last signals find no one here.
    disconnect(m_pane->tableView()->selectionModel(), nullptr, this, nullptr);
    // The context menu and the table adapter were given references to the pane, so they go before
    // it.
    m_contextMenu.reset();
    m_table.reset();
    m_pane.reset();
}

QWidget* BiggestFilesController::view() const
{
    return m_pane->view();
}

Scheduler& BiggestFilesController::scheduler() const
{
    return m_scheduler ? *m_scheduler : Scheduler::mainQueue();
}

// MARK: collaborators

void BiggestFilesController::setListsDiagram(std::weak_ptr<ListsDiagram> diagram)
{
    // The diagram goes to three holders; the last call moves the argument, so the copies have to
    // be made first.
    m_listsDiagram = diagram;
    m_table->setDiagram(diagram);
    m_contextMenu->menuController().setListsDiagram(std::move(diagram));
}

void BiggestFilesController::setDoCollectionController(std::weak_ptr<ListsCollectionActions> collection)
{
    m_table->setCollection(collection);
    m_contextMenu->menuController().setDoCollection(std::move(collection));
}

void BiggestFilesController::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    m_pane->setSelectionRules(std::move(rules));
}

void BiggestFilesController::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_pane->setShowGeneralPreferences(std::move(showGeneralPreferences));
}

void BiggestFilesController::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    // Leaves the old state before taking the new one, so that this object listens to one state at
    // a time. A null state is accepted and leaves the label at its empty-folder text.
    if (m_scanningState)
        m_scanningState->remove(this);
    m_scanningState = std::move(state);
    m_contextMenu->menuController().setScanningState(m_scanningState);
    if (m_scanningState)
        m_scanningState->add(WeakReference<ScanningStateObserverListener>(this));
    updateEmptyLabel();
}

void BiggestFilesController::scanningStateChanged(ScanningStateObserver&)
{
    updateEmptyLabel();
}

// MARK: the walk's list

bool BiggestFilesController::biggestFilesListIsShown() const
{
    return m_pane->isInstalled();
}

void BiggestFilesController::biggestFilesListWillChange()
{
    // The list calls this for each file offered, but the first file noted stands until the next
    // reload. Later insertions shift the entries while the table still shows the old rows, so a
    // second look could name another file.
    if (m_selectedBeforeUpdate)
        return;
    const QList<int> rows = m_pane->selectedRows();
    if (!rows.isEmpty())
        m_selectedBeforeUpdate = m_list->itemAt(rows.first());
}

void BiggestFilesController::biggestFilesListDidChange()
{
    reloadTableWithSaveSelection(true);
}

void BiggestFilesController::biggestFilesListDidStopScanning()
{
    m_pane->setScanning(false);
}

// MARK: showing

void BiggestFilesController::updateWithItem(FolderSystemItem* item)
{
    BiggestFilesModel& model = m_pane->model();
    // showItem() has already changed the list when it returns, so the model has to be told in both
    // changed cases. A result of none covers null shown twice and the root of a running walk,
    // whose rows are refreshed by the walk's own reports.
    switch (m_list->showItem(item)) {
    case BiggestFilesList::Change::none:
        return;
    case BiggestFilesList::Change::refilled:
        // The model keeps reading the same list object, and so keeps the selected rows.
        if (model.files() != m_list->files())
            model.setFiles(m_list->files());
        reloadTableWithSaveSelection(true);
        return;
    case BiggestFilesList::Change::replaced:
        // The rows now belong to another list object, so the old row numbers mean nothing and are
        // not kept.
        model.setFiles(m_list->files());
        reloadTableWithSaveSelection(false);
        return;
    }
}

void BiggestFilesController::setViewNeedsDisplay()
{
    m_pane->redraw();
}

void BiggestFilesController::reloadTableWithSaveSelection(bool keep)
{
    // Read before reloadRows(), which clears the selection and takes the row count anew.
    const QList<int> saved = m_pane->selectedRows();
    const int before = m_pane->model().rowCount();
    // The walk's own list has its checkboxes disabled.
    m_pane->reloadRows(m_list->isDisplayScanning());
    m_table->updateHilitedItem();
    const int after = m_pane->model().rowCount();

    // A file noted before the walk's change goes first, whatever `keep` says. If it was in row 0
    // and a bigger file came in above it, rowOf() gives 1 and row 1 is selected. Only this one
    // file is selected again, even if several rows were.
    if (m_selectedBeforeUpdate) {
        if (const int row = m_list->rowOf(m_selectedBeforeUpdate); row >= 0)
            m_pane->selectRows({ row });
    } else if (keep && !saved.isEmpty() && after >= 1) {
        // Rows past the new end are dropped. With 5 rows left, a saved selection of 1, 4, 6
        // becomes 1, 4, while 6, 7 leaves nothing and falls back to the last row, 4.
        QList<int> kept;
        for (const int row : saved) {
            if (row < after)
                kept.append(row);
        }
        m_pane->selectRows(kept.isEmpty() ? QList<int> { after - 1 } : kept);
    }
    // Cleared even if the file was not found, so that the next walk change notes a fresh one.
    m_selectedBeforeUpdate.reset();

    // A model reset empties the selection without emitting selectionChanged, so the proxy and the
    // preview are told here when another list is shown or the last rows have gone.
    if (!keep || (before >= 1 && after == 0)) {
        tellProxySelectionChanged();
        m_pane->updatePreview();
    }
    updateEmptyLabel();
}

void BiggestFilesController::didBecomeVisible(bool shown)
{
    if (shown) {
        m_pane->tableView()->setFocus(Qt::OtherFocusReason);
        // Row 0 is selected only if nothing is, so coming back to the list keeps the user's own
        // selection.
        if (m_pane->selectedRows().isEmpty() && hasItems())
            m_pane->selectRows({ 0 });
    }
    // Reports directly rather than through the queue, and also when the list is being left.
    setSelectionOnRadial();
}

bool BiggestFilesController::isFirstResponder() const
{
    return m_pane->isFirstResponder();
}

bool BiggestFilesController::hasItems() const
{
    return m_list->hasItems();
}

bool BiggestFilesController::hasSelectedItems() const
{
    return m_pane->hasSelection();
}

std::vector<ItemRef> BiggestFilesController::getSelectedItemsToCollection() const
{
    std::vector<ItemRef> items;
    for (const int row : m_pane->selectedRows()) {
        const ItemRef item = m_list->itemAt(row);
        if (item && !item->isHidden() && !item->isTopHiddenFlag() && !item->isParentCollected())
            items.push_back(item);
    }
    return items;
}

std::vector<ItemRef> BiggestFilesController::getSelectedItems() const
{
    std::vector<ItemRef> items;
    for (const int row : m_pane->selectedRows()) {
        const ItemRef item = m_list->itemAt(row);
        if (item && !item->isHidden())
            items.push_back(item);
    }
    return items;
}

// MARK: selection

void BiggestFilesController::tellProxySelectionChanged()
{
    if (const std::shared_ptr<ListProxyController> proxy = m_listProxyController.lock())
        proxy->tableViewSelectionDidChange();
}

void BiggestFilesController::tableViewSelectionDidChange()
{
    // The proxy is told of every change at once; only the report to the diagram is put off.
    tellProxySelectionChanged();
    // Several changes in one turn of the event loop make one report to the diagram.
    const std::uint64_t generation = ++m_selectionReportGeneration;
    const QPointer<BiggestFilesController> guard = this;
    // Three changes in a row queue reports 1, 2 and 3. When they run the counter stands at 3, so
    // the first two do nothing and the third reports the final selection. The guard is null if the
    // controller went away in the meantime.
    scheduler().async([guard, generation] {
        if (guard && guard->m_selectionReportGeneration == generation)
            guard->setSelectionOnRadial();
    });
    // An emptied selection takes the preview away now instead of leaving it up until the queued
    // report runs.
    if (!hasSelectedItems())
        m_pane->updatePreview();
}

void BiggestFilesController::setSelectionOnRadial()
{
    const QList<int> rows = m_pane->selectedRows();
    if (const std::shared_ptr<ListsDiagram> radial = m_listsDiagram.lock()) {
        // Hidden files are left out of the diagram's selection, yet the quick look below follows
        // the first selected row even if its file is hidden.
        radial->selectItems(getSelectedItems());
        if (const ItemRef first = rows.isEmpty() ? nullptr : m_list->itemAt(rows.first()))
            radial->openQuickLookInFinderIfVisible(first);
    }
    // Stands outside the diagram's block, so the preview follows the selection without a diagram
    // too.
    m_pane->updatePreview();
}

void BiggestFilesController::updateEmptyLabel()
{
    const bool scanningSelected
        = m_scanningState && m_scanningState->state() == ScanningStateObserverState::scanningSelectedPath;
    // The text is set each time, while the pane decides from the list whether the label shows at
    // all.
    m_pane->showEmptyLabel(scanningSelected ? VolumeContentContainerLocalizable::scanningFolderLabel()
                                            : VolumeContentContainerLocalizable::emptyFolderLabel());
}

// MARK: main menu

bool BiggestFilesController::canPerformMainMenuAction(int action) const
{
    return action >= 0 && action <= 2 && isFirstResponder();
}

void BiggestFilesController::performMainMenuAction(int action)
{
    const std::shared_ptr<ListsDiagram> radial = m_listsDiagram.lock();
    if (!radial || !canPerformMainMenuAction(action))
        return;
    const QList<int> rows = m_pane->selectedRows();
    QByteArrayList paths;
    for (const int row : rows) {
        if (const ItemRef item = m_list->itemAt(row))
            paths.append(item->getFullPath());
    }
    switch (action) {
    case 0:
        if (!paths.isEmpty())
            radial->openFileItemsInFinder(paths);
        break;
    case 1:
        // The preview takes the topmost selected row only, whereas the other two commands take the
        // paths of the whole selection.
        if (const ItemRef item = rows.isEmpty() ? nullptr : m_list->itemAt(rows.first()))
            radial->openQuickLookInFinder(item, item->getFullPath());
        break;
    // This is action 2, since canPerformMainMenuAction() has turned away everything outside 0 to
    // 2.
    default:
        if (!paths.isEmpty())
            radial->openItemInfoInFinder(paths);
        break;
    }
}
