#pragma once

class TableViewHighlightController;

// Told whenever the row under the pointer changes (-1: none).
class TableViewHighlightControllerDelegate {
public:
    virtual ~TableViewHighlightControllerDelegate() = default;
    virtual void didChangeHighlightedRow(TableViewHighlightController& controller, int row) = 0;

protected:
    TableViewHighlightControllerDelegate() = default;
};
