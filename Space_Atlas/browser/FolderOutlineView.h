#pragma once

#include "Space_Atlas/browser/FolderOutlineDragSource.h"
#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/browser/TableViewHighlightController.h"
#include "Space_Atlas/browser/TableViewHighlightControllerDelegate.h"
#include "foundation/WeakReference.h"

#include <QListView>

#include <memory>
#include <optional>

// The list of one browser column: a flat list of uniform rows that frames the row under
// the pointer, hands keys, hover changes and presses on a disabled column to its listener,
// and can ignore the mouse (a column that holds the diagram's root or lies left of it):
// then a press neither selects nor takes the focus, and the pointer is a pointing hand.
class FolderOutlineView : public QListView, public TableViewHighlightControllerDelegate {
    Q_OBJECT
public:
    explicit FolderOutlineView(QWidget* parent = nullptr);

    void setListener(std::optional<WeakReference<HighlightedRowChangesListener>> listener)
    {
        m_listener = std::move(listener);
    }
    // Rows can be dragged out only with a source, which gives the data.
    void setDragSource(std::optional<WeakReference<FolderOutlineDragSource>> source);
    TableViewHighlightController& highlightController();
    bool ignoreMouseEvents() const { return m_ignoreMouseEvents; }
    // Turning it on removes the hover frame at once.
    void setIgnoreMouseEvents(bool ignore);

    void didChangeHighlightedRow(TableViewHighlightController& controller, int row) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    std::shared_ptr<HighlightedRowChangesListener> listener() const;
    void updateCursor();

    std::optional<WeakReference<HighlightedRowChangesListener>> m_listener;
    std::optional<WeakReference<FolderOutlineDragSource>> m_dragSource;
    std::unique_ptr<TableViewHighlightController> m_highlightController;
    bool m_ignoreMouseEvents = false;
};
