#pragma once

#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCocoaPackage/WindowMovingView.h"

#include <QWidget>

// A view whose background moves its window when the window is movable by its background.
class NSViewWindowDraggable : public QWidget, public WindowMovingView {
    Q_OBJECT
public:
    explicit NSViewWindowDraggable(QWidget* parent = nullptr);

    bool mouseDownCanMoveWindow() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WindowBackgroundMover m_mover;
};
