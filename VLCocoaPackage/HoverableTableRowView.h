#pragma once

#include "VLCocoaPackage/TrackingArea.h"

#include <QWidget>

#include <memory>

// A table row that knows whether the pointer is over it, and redraws on every change of
// that flag. Its tracking area follows the row's visible part, and each tracking update
// (on resize, move and show, which is how a reused row comes back) re-reads the pointer,
// so a row that appears under a resting pointer is hovered without any entering.
class HoverableTableRowView : public QWidget {
public:
    explicit HoverableTableRowView(QWidget* parent = nullptr);

    bool isHovered() const { return m_isHovered; }
    // Every write asks for a redraw, also when the value does not change.
    virtual void setHovered(bool hovered);

    const std::shared_ptr<TrackingArea>& hoverTrackingArea() const { return m_hoverTrackingArea; }

    virtual void updateTrackingAreas();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_isHovered = false;
    std::shared_ptr<TrackingArea> m_hoverTrackingArea;
};
