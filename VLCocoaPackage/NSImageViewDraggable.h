#pragma once

#include "VLCocoaPackage/WindowDraggableView.h"

#include <QLabel>

// An image view that moves its window when the window is movable by its background.
class NSImageViewDraggable : public WindowDraggableView<QLabel> {
public:
    explicit NSImageViewDraggable(QWidget* parent = nullptr)
        : WindowDraggableView(parent)
    {
    }
};
