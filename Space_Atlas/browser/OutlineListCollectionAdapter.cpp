/*
 * Passes checkbox changes and row drags from a column on to the collection, which is held weakly
 * and looked up for each call. A drag has two halves: the begin call stores the dragged items and
 * raises the collection's dragging flag, and the end call undoes both.
 */
#include "Space_Atlas/browser/OutlineListCollectionAdapter.h"

#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListRows.h"
#include "Space_Atlas/browser/OutlineListSelection.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QMimeData>

OutlineListCollectionAdapter::OutlineListCollectionAdapter(
    FolderOutlineView& view, OutlineListRows& rows, OutlineListSelection& selection, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_rows(rows)
    , m_selection(selection)
{
}

void OutlineListCollectionAdapter::setCollection(
    std::optional<WeakReference<ListsCollectionActions>> collection)
{
    m_collection = std::move(collection);
}

std::shared_ptr<ListsCollectionActions> OutlineListCollectionAdapter::collection() const
{
    return m_collection ? m_collection->lock() : nullptr;
}

void OutlineListCollectionAdapter::outlineCellDidChangeSelection(
    const std::shared_ptr<OutlineListItem>& rowObject, bool on)
{
    // A row object no longer in the list, or one without a file system item, is ignored.
    if (m_rows.rowOf(rowObject) < 0 || !rowObject->systemItem())
        return;
    // Taken before the collection changes and restored last, so whatever the change does to the
    // rows, the selection is put back.
    const OutlineListSelection::Remembered remembered = m_selection.remember();
    if (const auto target = collection()) {
        if (on)
            target->addItemsToCollection({ rowObject->systemItem() });
        else
            target->removeFromCollectionItems({ rowObject->systemItem() });
    }
    // Repainting makes the visible rows read their collected state again.
    m_view.viewport()->update();
    m_selection.restore(remembered);
}

std::unique_ptr<QMimeData> OutlineListCollectionAdapter::outlineViewBeginDrag(const QList<int>& rows)
{
    if (m_rows.isScanningSelectedVolume())
        return nullptr;
    std::vector<ItemRef> items = m_rows.itemsOf(rows);
    QByteArrayList paths;
    for (const ItemRef& item : items)
        paths.append(item->getFullPath());
    const QByteArray data = ItemPathsPasteboard::encode(paths);
    // This check comes before any state changes, so a refused drag leaves neither stored items nor
    // a raised flag.
    if (data.isEmpty())
        return nullptr;
    auto mimeData = std::make_unique<QMimeData>();
    mimeData->setData(QString::fromLatin1(ItemPathsPasteboard::itemDataType), data);
    // Moved only after the paths have been encoded from them.
    m_draggedItems = std::move(items);
    if (const auto target = collection())
        target->setIsDragging(true);
    return mimeData;
}

void OutlineListCollectionAdapter::outlineViewDragEnded()
{
    // The items are gone before the collection hears that the drag ended, so they have to be read
    // earlier.
    m_draggedItems.clear();
    if (const auto target = collection())
        target->setIsDragging(false);
}
