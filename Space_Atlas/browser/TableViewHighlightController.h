#pragma once

#include <QPoint>
#include <QRect>

class QAbstractItemView;
class QEvent;
class QPainter;
class TableViewHighlightControllerDelegate;

// Tracks the row under the pointer of a list view and paints a thin white frame around it.
// The view forwards its viewport's enter, leave and move events; the controller answers
// whether an event was its own. The view and the delegate outlive the controller.
class TableViewHighlightController {
public:
    TableViewHighlightController(
        QAbstractItemView& tableView, TableViewHighlightControllerDelegate& delegate);

    // Makes the viewport report pointer moves without a pressed button.
    void updateTrackingArea();

    int higlightedRow() const { return m_higlightedRow; }
    // A different value redraws the view and tells the delegate.
    void setHighlightedRow(int row);

    bool handleMouseEntered(const QEvent& event);
    bool handleMouseExited(const QEvent& event);
    bool handleMouseMoved(const QEvent& event);

    // Paints the frame of the hovered row, if any, after the view's own drawing.
    void drawHighlight(QPainter& painter) const;
    void clearHighlight() { setHighlightedRow(-1); }

    // The row at a viewport position: -1 outside the visible rectangle or below the last row.
    static int rowAtPoint(const QAbstractItemView& view, QPoint viewportPosition);
    // The frame around a row's rectangle: it starts at x = 0.5 whatever the row's x.
    static QRectF frameForRowRect(const QRect& rowRect);
    // A row's rectangle across the whole list, in viewport coordinates; empty for no row.
    static QRect rowRect(const QAbstractItemView& view, int row);
    // The hover frame of a row of the list: white, 0.5 wide, corner radius 2.
    static void drawHoverFrame(QPainter& painter, const QAbstractItemView& view, int row);

private:
    QAbstractItemView& m_tableView;
    TableViewHighlightControllerDelegate& m_delegate;
    int m_higlightedRow = -1;
};
