#pragma once

#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCocoaPackage/WindowMovingView.h"

#include <QMouseEvent>

// A view of kind `Base` whose presses move its window when the window is movable by its
// background; the presses and drags the move does not take go to `Base`.
template <class Base> class WindowDraggableView : public Base, public WindowMovingView {
public:
    using Base::Base;

    bool mouseDownCanMoveWindow() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!m_mover.mousePress(this, event))
            Base::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_mover.mouseMove(event))
            Base::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!m_mover.mouseRelease(event))
            Base::mouseReleaseEvent(event);
    }

private:
    WindowBackgroundMover m_mover;
};
