/*
 * Follows a view's selection model and turns its changes into reports to a listener, a list proxy
 * and a diagram. A change arrives in onSelectionChanged, which counts it and, unless m_silenced is
 * set, tells the proxy at once and schedules reportNow through the scheduler. reportNow updates
 * the picking order first and then sends the items in that order. Changes that should not be
 * reported run while m_silenced is held. Nothing is followed until attach has run, and a new
 * selection model needs another attach.
 */
#include "Space_Atlas/browser/OutlineListSelection.h"

#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/browser/FolderContentModel.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineListControllerListener.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "foundation/Scheduler.h"

#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <functional>
#include <unordered_set>

OutlineListSelection::OutlineListSelection(OutlineListController& column, FolderOutlineView& view,
    OutlineListRows& rows, Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_column(column)
    , m_view(view)
    , m_rows(rows)
    , m_scheduler(scheduler)
{
}

void OutlineListSelection::setListener(std::optional<WeakReference<OutlineListControllerListener>> listener)
{
    m_listener = std::move(listener);
}

void OutlineListSelection::setDiagram(std::weak_ptr<ListsDiagram> diagram)
{
    m_diagram = std::move(diagram);
}

void OutlineListSelection::setListProxy(std::optional<WeakReference<ActiveListProxy>> proxy)
{
    m_listProxy = std::move(proxy);
}

void OutlineListSelection::attach()
{
    connect(m_view.selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { onSelectionChanged(); });
}

QList<int> OutlineListSelection::selectedRows() const
{
    // From the selection's ranges: the model's own answer tests every row against every range.
    const QItemSelection selection = m_view.selectionModel()->selection();
    QList<int> rows;
    qsizetype count = 0;
    for (const QItemSelectionRange& range : selection)
        count += range.bottom() - range.top() + 1;
    rows.reserve(count);
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // A selection of one range (Select All) is in order already.
    if (std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<int>()) != rows.end()) {
        // Ranges 5-6 and 2-3 arrive as 5, 6, 2, 3 and become 2, 3, 5, 6. The greater_equal test
        // also finds equal neighbours, so a row covered by two ranges is reduced to one. Other
        // methods rely on this result being ascending and without repeats.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    }
    return rows;
}

bool OutlineListSelection::hasSelection() const
{
    return m_view.selectionModel()->hasSelection();
}

int OutlineListSelection::currentSelectedRow() const
{
    // The current row and the selection are separate in Qt: a row can stay current after it was
    // deselected. Without a current index, row() is -1.
    const int current = m_view.currentIndex().row();
    return current >= 0 && m_view.selectionModel()->isRowSelected(current, QModelIndex()) ? current : -1;
}

std::vector<ItemRef> OutlineListSelection::selectedItems() const
{
    // Ascending, so back() is the largest row and gives the size of the lookup table below.
    const QList<int> selected = selectedRows();
    // Selected rows not yet taken, by row number.
    std::vector<bool> open(std::size_t(selected.isEmpty() ? 0 : selected.back() + 1), false);
    for (const int row : selected)
        open[std::size_t(row)] = true;
    QList<int> ordered;
    ordered.reserve(selected.size());
    // Accepts a row once, and only if it is selected, because the saved order may still name rows
    // that have since been deselected. With 2, 4 and 7 selected and a saved order of 7, 9, 2, the
    // first pass takes 7 and 2, and the second adds 4.
    const auto take = [&](int row) {
        if (row >= 0 && std::size_t(row) < open.size() && open[std::size_t(row)]) {
            open[std::size_t(row)] = false;
            ordered.append(row);
        }
    };
    for (const int row : m_orderSaver.indexesForPreview())
        take(row);
    // Rows the order does not know yet (the report is still pending) follow in row order.
    for (const int row : selected)
        take(row);
    return m_rows.itemsOf(ordered);
}

std::vector<ItemRef> OutlineListSelection::selectedItems(bool filteredForCollection) const
{
    const bool allowHidden = !filteredForCollection || SelectionRule::allowRemovingHiddenFiles();
    std::vector<ItemRef> items;
    for (const ItemRef& selected : m_rows.itemsOf(selectedRows())) {
        if (filteredForCollection
            && ((!allowHidden && selected->isTopHiddenFlag()) || selected->isParentCollected()))
            continue;
        items.push_back(selected);
    }
    return items;
}

void OutlineListSelection::select(const std::vector<ItemRef>& items)
{
    std::vector<FileSystemItem*> wanted;
    for (const ItemRef& wantedItem : items)
        wanted.push_back(wantedItem.get());
    const auto rowObjects = m_rows.model().structure().displayItems(wanted);
    // A set, so that each row of a long list costs one lookup instead of a search through all
    // wanted rows.
    const std::unordered_set<std::shared_ptr<OutlineListItem>> wantedRows(rowObjects.begin(), rowObjects.end());
    QList<int> rows;
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (wantedRows.count(m_rows.rowItem(row)))
            rows.append(row);
    }
    m_orderSaver.updateWithSortedRowIndexes(rows); // found in row order
    // Both lists are ascending, so equal lists mean the same selection. The order saver has been
    // updated by then even if nothing else changes.
    if (rows == selectedRows())
        return;
    // Some rows are still selected at this point, otherwise the comparison above would have
    // returned.
    if (rows.isEmpty())
        selectRows(rows); // Emptying the selection is reported.
    else
        selectRowsSilently(rows);
}

void OutlineListSelection::clear()
{
    m_orderSaver.reset();
    selectRowsSilently({});
}

void OutlineListSelection::selectRows(const QList<int>& rows)
{
    // One range for each run of neighbouring rows: the selection model compares selections
    // range by range, so one range for every row would make each later step quadratic.
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    // Rows 7, 2, 3, 3, 4 are sorted to 2, 3, 3, 4, 7 and give the ranges 2-4 and 7-7. The <= in
    // the inner loop lets a repeated row join its run.
    for (qsizetype first = 0; first < sorted.size();) {
        qsizetype last = first;
        while (last + 1 < sorted.size() && sorted[last + 1] <= sorted[last] + 1)
            ++last;
        selection.select(m_rows.model().index(sorted[first]), m_rows.model().index(sorted[last]));
        first = last + 1;
    }
    QItemSelectionModel* model = m_view.selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    // Uses the caller's order, not the sorted one: for 7, 2 the current row becomes 2. NoUpdate
    // moves the current index without touching the selection just made. An empty list leaves the
    // current index to the selection model.
    if (!rows.isEmpty())
        model->setCurrentIndex(m_rows.model().index(rows.back()), QItemSelectionModel::NoUpdate);
}

void OutlineListSelection::selectRowsSilently(const QList<int>& rows)
{
    // The selection model emits its signal during the call, so the flag covers it. The guard puts
    // back the previous value instead of false, so a silent change nested in another does not end
    // the outer silence.
    QScopedValueRollback guard(m_silenced, true);
    selectRows(rows);
}

void OutlineListSelection::changeSilently(const std::function<void()>& change)
{
    QScopedValueRollback guard(m_silenced, true);
    change();
}

OutlineListSelection::Remembered OutlineListSelection::remember() const
{
    // The shared pointers keep the row objects alive while the rows are rebuilt, which lets
    // restore() match them by identity. largestRow is the fallback when none of them is found.
    Remembered remembered;
    for (const int row : selectedRows()) {
        if (auto rowObject = m_rows.rowItem(row))
            remembered.rows.push_back(std::move(rowObject));
        remembered.largestRow = std::max(remembered.largestRow, row);
    }
    return remembered;
}

void OutlineListSelection::restore(const Remembered& remembered)
{
    // Nothing was selected when this was remembered, so the present selection is left alone.
    if (remembered.largestRow < 0)
        return;
    const std::unordered_set<std::shared_ptr<OutlineListItem>> rememberedRows(
        remembered.rows.begin(), remembered.rows.end());
    QList<int> found;
    for (int row = 0; row < m_rows.rowCount(); ++row) {
        if (rememberedRows.count(m_rows.rowItem(row)))
            found.append(row);
    }
    if (!found.isEmpty()) {
        // Finding even one remembered row is enough; those that are gone are dropped without a
        // report.
        selectRowsSilently(found);
        return;
    }
    if (!m_rows.hasRows()) {
        selectRowsSilently({});
        return;
    }
    // The selected rows left the folder: the nearest row takes their place, and that is news.
    selectRowsSilently({ std::min(remembered.largestRow, m_rows.rowCount() - 1) });
    // The silent selection above skipped these two steps of onSelectionChanged, so they are made
    // here. If the largest remembered row was 9 and 6 rows are left, row 5 has been selected.
    listChanged();
    scheduleReport();
}

void OutlineListSelection::onSelectionChanged()
{
    // Counted before the silence test, so changeCount() also moves for changes nobody is told
    // about.
    ++m_changeCount;
    if (m_silenced)
        return;
    listChanged();
    scheduleReport();
}

void OutlineListSelection::scheduleReport()
{
    // Several changes in one turn of the event loop give one report: a newer request
    // replaces the pending one.
    const quint64 generation = ++m_reportGeneration;
    // The scheduled call may run after this object is gone, and the QPointer is null by then.
    // Three changes in a row take generations 1, 2 and 3; the first two calls find 3 and do
    // nothing, and the third reports.
    QPointer<OutlineListSelection> self(this);
    m_scheduler.async([self, generation] {
        if (self && self->m_reportGeneration == generation)
            self->reportNow();
    });
}

void OutlineListSelection::reportNow()
{
    // Makes the generation held by a pending call out of date, so it does not report a second
    // time.
    ++m_reportGeneration;
    const QList<int> selected = selectedRows();
    // Must come before selectedItems(), which reads the picking order from the saver.
    m_orderSaver.updateWithSortedRowIndexes(selected);
    const std::vector<ItemRef> items = selectedItems();
    if (const auto target = m_listener ? m_listener->lock() : nullptr)
        target->outlineListControllerDidSelect(m_column, items);
    const int current = m_view.currentIndex().row();
    const auto diagram = m_diagram.lock();
    // The quick look follows the current row only while that row is selected; deselecting it
    // leaves the quick look as it was.
    if (diagram && selected.contains(current)) {
        if (const auto rowObject = m_rows.rowItem(current))
            diagram->openQuickLookInFinderIfVisible(rowObject->systemItem());
    }
}

// Sends an empty list and nothing more: the selection, the picking order and a pending report stay
// as they are, so that report can still follow.
void OutlineListSelection::reportNothingSelected()
{
    if (const auto target = m_listener ? m_listener->lock() : nullptr)
        target->outlineListControllerDidSelect(m_column, {});
}

void OutlineListSelection::listChanged()
{
    if (const auto proxy = m_listProxy ? m_listProxy->lock() : nullptr)
        proxy->tableViewSelectionDidChange();
}
