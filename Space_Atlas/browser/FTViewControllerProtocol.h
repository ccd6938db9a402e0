#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QList>
#include <QMimeData>

#include <memory>
#include <vector>

class FilesTableView;

// The list controller behind a FilesTableView: told when the hovered row changes, asked
// about the items of rows, and the source of the table's drags.
class FTViewControllerProtocol {
public:
    virtual ~FTViewControllerProtocol() = default;

    virtual void setHiliteOnRadial(FilesTableView& table) = 0;
    virtual bool isCollectedItem(int row) const = 0;
    virtual bool isHiddenOrTrashed(int row) const = 0;
    virtual bool availableForDrag(int row) const = 0;

    // The pasteboard of a drag of these rows, or null when the drag is refused.
    virtual std::unique_ptr<QMimeData> writeRowsToPasteboard(const QList<int>& rows)
    {
        (void)rows;
        return nullptr;
    }
    // The items of these rows, taken when a drag starts: the list may reload during the drag.
    virtual std::vector<ItemRef> itemsForRows(const QList<int>& rows) const
    {
        (void)rows;
        return {};
    }
    // A drag of the table's rows began (true) or ended (false).
    virtual void draggingSessionChanged(bool dragging) { (void)dragging; }
    // A drag ended on a Trash target: `draggedItems` are the items taken when it started.
    virtual bool removeByDraggedImageInFTView(FilesTableView& table, const std::vector<ItemRef>& draggedItems)
    {
        (void)table;
        (void)draggedItems;
        return false;
    }

protected:
    FTViewControllerProtocol() = default;
};
