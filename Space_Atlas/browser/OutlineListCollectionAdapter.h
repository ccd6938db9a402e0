#pragma once

#include "Space_Atlas/browser/FolderOutlineDragSource.h"
#include "Space_Atlas/browser/OutlineCellViewListener.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "foundation/WeakReference.h"

#include <QObject>

#include <optional>
#include <vector>

class FolderOutlineView;
class ListsCollectionActions;
class OutlineListRows;
class OutlineListSelection;

// What a browser column hands the collection: a ticked or unticked row's item, and the
// items of a drag of its rows (the collection knows a drag runs, to take the drop).
class OutlineListCollectionAdapter : public QObject,
                                     public OutlineCellViewListener,
                                     public FolderOutlineDragSource {
public:
    OutlineListCollectionAdapter(FolderOutlineView& view, OutlineListRows& rows,
        OutlineListSelection& selection, QObject* parent = nullptr);

    void setCollection(std::optional<WeakReference<ListsCollectionActions>> collection);

    // A row's checkbox: the collection takes or gives back its item; the selection stays.
    void outlineCellDidChangeSelection(const std::shared_ptr<OutlineListItem>& item, bool on) override;

    // Drags: the dragged items are taken when the drag starts.
    std::unique_ptr<QMimeData> outlineViewBeginDrag(const QList<int>& rows) override;
    void outlineViewDragEnded() override;
    const std::vector<ItemRef>& draggedItems() const { return m_draggedItems; }

private:
    std::shared_ptr<ListsCollectionActions> collection() const;

    FolderOutlineView& m_view;
    OutlineListRows& m_rows;
    OutlineListSelection& m_selection;
    std::optional<WeakReference<ListsCollectionActions>> m_collection;
    std::vector<ItemRef> m_draggedItems;
};
