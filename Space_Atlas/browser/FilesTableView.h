#pragma once

#include "Space_Atlas/browser/FTViewControllerProtocol.h"
#include "foundation/WeakReference.h"

#include <QMimeData>
#include <QTableView>

#include <memory>
#include <optional>
#include <vector>

// A table of one column of painted cells that frames the row under the pointer and tells
// its controller about it. It paints no background and no selection of its own: its cells
// do. Its rows can be dragged out; a drop on a Trash target (a widget of this program with
// the trashTargetProperty set) hands the dragged items to the controller. A right click
// leaves the selection as it is: the context menu acts on the clicked row alone when that
// row is not selected. Superclass of the biggest-files table.
class FilesTableView : public QTableView {
public:
    static constexpr const char* trashTargetProperty = "trashTarget";

    explicit FilesTableView(QWidget* parent = nullptr);

    void setFTController(std::optional<WeakReference<FTViewControllerProtocol>> controller)
    {
        m_FTController = std::move(controller);
    }

    int getHilitedRow() const { return m_mnHilited; }
    // Stores the row, tells the controller and redraws; answers the previous row.
    int hiliteRow(int row);
    void clearHilite() { hiliteRow(-1); }

    // A drag of `rows` starts: the controller writes the pasteboard and the rows' items are
    // kept as they are now. Null when the controller refuses the drag.
    std::unique_ptr<QMimeData> beginDrag(const QList<int>& rows);
    // The drag ended; `droppedOnTrash`: on a Trash target. Acts on the items kept at its start.
    void endDrag(bool droppedOnTrash);
    const std::vector<ItemRef>& draggedItems() const { return m_draggedItems; }
    static bool isTrashTarget(const QObject* target);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    std::shared_ptr<FTViewControllerProtocol> controller() const;
    void hiliteRowAtPointer(QPoint viewportPosition);

    std::optional<WeakReference<FTViewControllerProtocol>> m_FTController;
    int m_mnHilited = -1;
    std::vector<ItemRef> m_draggedItems;
    bool m_dragging = false;
};
