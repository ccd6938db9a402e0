#pragma once

#include "VLCocoaPackage/WindowDraggableView.h"

#include <QWidget>

// A view whose background moves its window when the window is movable by its background.
class NSViewWindowDraggable : public WindowDraggableView<QWidget> {
public:
    explicit NSViewWindowDraggable(QWidget* parent = nullptr)
        : WindowDraggableView(parent)
    {
    }
};
