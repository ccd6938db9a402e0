#pragma once

#include <QList>

#include <memory>

class QMimeData;

// Gives a browser column's list the data of a drag of its rows. The data are taken once,
// when the drag starts, from the rows' items: rows that move while the drag runs (the list
// reloads during a scan) change nothing.
class FolderOutlineDragSource {
public:
    virtual ~FolderOutlineDragSource() = default;

    // The data for the dragged rows; null refuses the drag.
    virtual std::unique_ptr<QMimeData> outlineViewBeginDrag(const QList<int>& rows) = 0;
    virtual void outlineViewDragEnded() = 0;

protected:
    FolderOutlineDragSource() = default;
};
