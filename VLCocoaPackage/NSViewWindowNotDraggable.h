#pragma once

#include "VLCocoaPackage/WindowMovingView.h"

#include <QWidget>

// A view that never moves its window, even inside a view that would.
class NSViewWindowNotDraggable : public QWidget, public WindowMovingView {
public:
    explicit NSViewWindowNotDraggable(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    bool mouseDownCanMoveWindow() const override { return false; }
};
