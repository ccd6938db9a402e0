#pragma once

#include "VLCocoaPackage/WindowWithCustomControls.h"

#include <QRect>

// The kit window with drawn title-bar buttons, made to take the keyboard: whatever style
// is asked for it is titled and closable, has a shadow, a transparent title bar without
// title text, a clear background, and can be moved by its background.
class WindowWithCustomControlsCanBecomeKeyWindow : public WindowWithCustomControls {
public:
    // `styleMask` is ignored: the window is always titled and closable.
    explicit WindowWithCustomControlsCanBecomeKeyWindow(
        const QRect& contentRect = {}, unsigned styleMask = 0, QWidget* parent = nullptr);

    bool canBecomeKeyWindow() const { return true; }
};
