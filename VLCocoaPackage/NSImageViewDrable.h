#pragma once

#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCocoaPackage/WindowMovingView.h"

#include <QLabel>

// An image view that moves its window when the window is movable by its background.
class NSImageViewDrable : public QLabel, public WindowMovingView {
    Q_OBJECT
public:
    explicit NSImageViewDrable(QWidget* parent = nullptr);

    bool mouseDownCanMoveWindow() const override { return true; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WindowBackgroundMover m_mover;
};
