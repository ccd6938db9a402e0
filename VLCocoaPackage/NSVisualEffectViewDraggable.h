#pragma once

#include "VLCocoaPackage/VisualEffectView.h"
#include "VLCocoaPackage/WindowDraggableView.h"

// A background material that moves its window when the window is movable by its background.
class NSVisualEffectViewDraggable : public WindowDraggableView<VisualEffectView> {
public:
    explicit NSVisualEffectViewDraggable(QWidget* parent = nullptr)
        : WindowDraggableView(parent)
    {
    }
};
