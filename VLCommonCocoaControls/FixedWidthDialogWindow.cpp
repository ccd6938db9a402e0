/*
 * Builds the shell of a dialog and returns both the window and its empty content widget, so the
 * caller can fill one and show the other.
 */
#include "VLCommonCocoaControls/FixedWidthDialogWindow.h"

#include "VLCocoaPackage/DisableTitledFor10_14.h"

#include <QWidget>

FixedWidthDialogWindow FixedWidthDialogWindow::make(int width)
{
    auto* window
        = new WindowWithCustomControls(WindowWithCustomControls::Titled | WindowWithCustomControls::Closable);
    Tabs::disableTitledFor10_14(window);
    auto* content = new QWidget();
    window->setContentView(content);
    window->setFixedWidth(width);
    return { window, content };
}
