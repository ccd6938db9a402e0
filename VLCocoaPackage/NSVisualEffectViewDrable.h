#pragma once

#include "VLCocoaPackage/VisualEffectView.h"
#include "VLCocoaPackage/WindowDraggableView.h"

// A background material that moves its window when the window is movable by its background.
class NSVisualEffectViewDrable : public WindowDraggableView<VisualEffectView> {
public:
    explicit NSVisualEffectViewDrable(QWidget* parent = nullptr)
        : WindowDraggableView(parent)
    {
    }
};
