/*
 * Declares a table that serves as its controller's delegate and holds its listener weakly, locking
 * it for each key press or row change it passes on.
 */
#pragma once

#include "Space_Atlas/browser/HighlightedRowChangesListener.h"
#include "Space_Atlas/browser/TableViewHighlightController.h"
#include "Space_Atlas/browser/TableViewHighlightControllerDelegate.h"
#include "foundation/WeakReference.h"

#include <QTableView>

#include <memory>
#include <optional>

// A table whose hover frame comes from a TableViewHighlightController; keys and hovered-row
// changes go to its listener.
class TableViewWithHighlight : public QTableView, public TableViewHighlightControllerDelegate {
public:
    explicit TableViewWithHighlight(QWidget* parent = nullptr);

    void setListener(std::optional<WeakReference<HighlightedRowChangesListener>> listener)
    {
        m_listener = std::move(listener);
    }
    // Creates the controller on the first call and returns the same one afterwards, which is why
    // highlightedRow() is not const.
    TableViewHighlightController& highlightController();
    int highlightedRow() { return highlightController().higlightedRow(); }

    void didChangeHighlightedRow(TableViewHighlightController& controller, int row) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Null when no listener was set or it can no longer be locked; the returned pointer keeps it
    // alive during the call.
    std::shared_ptr<HighlightedRowChangesListener> listener() const;

    std::optional<WeakReference<HighlightedRowChangesListener>> m_listener;
    std::unique_ptr<TableViewHighlightController> m_highlightController;
};
