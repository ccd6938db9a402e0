#pragma once

#include "VLCocoaPackage/WindowDraggableView.h"

#include <QLabel>

// An image view that moves its window when the window is movable by its background.
class NSImageViewDrable : public WindowDraggableView<QLabel> {
public:
    explicit NSImageViewDrable(QWidget* parent = nullptr)
        : WindowDraggableView(parent)
    {
    }
};
