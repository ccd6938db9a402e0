#pragma once

#include "VLCommonCocoaControls/WindowWithCustomControlsCanBecomeKeyWindow.h"

// The preferences window: the kit's key-capable window with its own title-bar buttons.
class PreferencesWindow : public WindowWithCustomControlsCanBecomeKeyWindow {
public:
    explicit PreferencesWindow(const QRect& contentRect = {}, QWidget* parent = nullptr)
        : WindowWithCustomControlsCanBecomeKeyWindow(contentRect, 0, parent)
    {
    }
};
