#pragma once

#include "VLCocoaPackage/WindowWithCustomControls.h"

class QWidget;

// The frame the package's dialogs are built in: a titled, closable window of our own
// controls, of a fixed width, holding an empty content view.
struct FixedWidthDialogWindow {
    WindowWithCustomControls* window;
    QWidget* content;

    static FixedWidthDialogWindow make(int width);
};
