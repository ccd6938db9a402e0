/*
 * Turns the table's row numbers and events into lookups in the list and calls on the diagram or
 * the collection. The constructor registers the adapter with the pane's table and cell, and from
 * then on control arrives through those callbacks. Rows are resolved through m_list at the moment
 * of each call, and what is kept between calls is the item under the pointer, not its row. The
 * diagram and the collection are locked afresh for each use; when one is gone, its part of the
 * work is skipped.
 */
#include "Space_Atlas/browser/BiggestFilesTableAdapter.h"

#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileCellDelegate.h"
#include "Space_Atlas/browser/FileCellView.h"
#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QKeyEvent>

BiggestFilesTableAdapter::BiggestFilesTableAdapter(
    const BiggestFilesList& list, BiggestFilesPane& pane, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_pane(pane)
{
    pane.tableView()->setListener(WeakReference<HighlightedRowChangesListener>(this));
    pane.tableView()->setFTController(WeakReference<FTViewControllerProtocol>(this));
    pane.cells().cell().setListener(WeakReference<FileCellViewListener>(this));
}

ItemRef BiggestFilesTableAdapter::firstSelectedItem() const
{
    const QList<int> rows = m_pane.selectedRows();
    return rows.isEmpty() ? nullptr : m_list.itemAt(rows.first());
}

// MARK: hover

void BiggestFilesTableAdapter::setHiliteOnRadial(FilesTableView&)
{
    updateHilitedItem();
}

void BiggestFilesTableAdapter::updateHilitedItem()
{
    const ItemRef item = m_list.itemAt(m_pane.tableView()->getHilitedRow());
    // Items are compared, not rows: after a reload the same row may hold another file, and the
    // diagram must then be told, while moving the pointer within one row tells it nothing.
    if (item == m_hilitedItem)
        return;
    m_hilitedItem = item;
    if (const std::shared_ptr<ListsDiagram> diagram = m_diagram.lock())
        diagram->setHiliteOnRadial(item);
}

// MARK: keys

bool BiggestFilesTableAdapter::processKeyDownWith(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Space) {
        const ItemRef item = firstSelectedItem();
        // Without a selected item the key counts as not handled, so BiggestTableView passes it on
        // to the base table.
        if (!item)
            return false;
        if (const std::shared_ptr<ListsDiagram> diagram = m_diagram.lock())
            diagram->openQuickLookInFinder(item, item->getFullPath());
        return true;
    }
    if (event.key() == Qt::Key_Tab) {
        if (const std::shared_ptr<ListsDiagram> diagram = m_diagram.lock())
            diagram->moveFocusToMenu();
        return true;
    }
    return false;
}

// MARK: checkboxes

void BiggestFilesTableAdapter::fileCellViewDidChangeSelection(FileCellView& cell, bool selected)
{
    // The cell names its item: the row it was painted for may have moved since.
    const ItemRef item = cell.item();
    // An item that has left the list since the cell was painted is ignored, so a late click cannot
    // change the collection for it.
    if (m_list.rowOf(item) < 0)
        return;
    const std::shared_ptr<ListsCollectionActions> collection = m_collection.lock();
    if (!collection)
        return;
    if (selected)
        collection->addItemsToCollection({ item });
    else
        collection->removeFromCollectionItems({ item });
}

// MARK: drag and drop

bool BiggestFilesTableAdapter::isCollectedItem(int row) const
{
    const ItemRef item = m_list.itemAt(row);
    return item && item->isTopCollected();
}

bool BiggestFilesTableAdapter::isHiddenOrTrashed(int row) const
{
    const ItemRef item = m_list.itemAt(row);
    return item && (item->isTopHiddenFlag() || item->isTopTrashFlag());
}

// A collected, hidden or trashed item cannot be dragged, nor can a row without an item.
bool BiggestFilesTableAdapter::availableForDrag(int row) const
{
    const ItemRef item = m_list.itemAt(row);
    return item && !item->isTopHiddenFlag() && !item->isTopTrashFlag() && !item->isTopCollected();
}

// Rows without an item are left out, so the result can be shorter than `rows` and its positions
// need not match: rows 2 and 9 with nothing at 9 give one item.
std::vector<ItemRef> BiggestFilesTableAdapter::itemsForRows(const QList<int>& rows) const
{
    std::vector<ItemRef> items;
    for (const int row : rows) {
        if (const ItemRef item = m_list.itemAt(row))
            items.push_back(item);
    }
    return items;
}

std::unique_ptr<QMimeData> BiggestFilesTableAdapter::writeRowsToPasteboard(const QList<int>& rows)
{
    if (const std::shared_ptr<ListsDiagram> diagram = m_diagram.lock();
        diagram && diagram->isSelectedScanningRoot())
        return nullptr;
    QByteArrayList paths;
    for (const ItemRef& item : itemsForRows(rows)) {
        // Hidden items are dropped one by one, so a mixed selection still drags the rest: three
        // rows with one hidden give two paths. Only when none is left is the drag refused with
        // null.
        if (!item->isHiddenFlag())
            paths.append(item->getFullPath());
    }
    if (paths.isEmpty())
        return nullptr;
    auto pasteboard = std::make_unique<QMimeData>();
    if (!ItemPathsPasteboard::write(*pasteboard, ItemPathsPasteboard::itemDataType, paths))
        return nullptr;
    return pasteboard;
}

void BiggestFilesTableAdapter::draggingSessionChanged(bool dragging)
{
    if (const std::shared_ptr<ListsCollectionActions> collection = m_collection.lock())
        collection->setIsDragging(dragging);
}

bool BiggestFilesTableAdapter::removeByDraggedImageInFTView(
    FilesTableView& table, const std::vector<ItemRef>& draggedItems)
{
    if (&table != m_pane.tableView())
        return false;
    std::vector<ItemRef> items;
    for (const ItemRef& item : draggedItems) {
        // The items were taken when the drag started, so their flags are read again here, at the
        // drop.
        if (item && !item->isHidden() && !item->isTopHiddenFlag())
            items.push_back(item);
    }
    const std::shared_ptr<ListsCollectionActions> collection = m_collection.lock();
    // False tells the caller that nothing was handed over, be it for want of items or of a
    // collection.
    if (items.empty() || !collection)
        return false;
    collection->doDeleteItemsToTrash(items);
    return true;
}
