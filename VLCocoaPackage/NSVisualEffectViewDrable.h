#pragma once

#include "VLCocoaPackage/VisualEffectView.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCocoaPackage/WindowMovingView.h"

// A background material that moves its window when the window is movable by its background.
class NSVisualEffectViewDrable : public VisualEffectView, public WindowMovingView {
    Q_OBJECT
public:
    explicit NSVisualEffectViewDrable(QWidget* parent = nullptr);

    bool mouseDownCanMoveWindow() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WindowBackgroundMover m_mover;
};
