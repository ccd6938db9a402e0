/*
 * Builds a titled, closable window and then applies its fixed look through WindowAppearance,
 * ending with a clear, movable background.
 */
#include "VLCommonCocoaControls/WindowWithCustomControlsCanBecomeKeyWindow.h"

#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCommonCocoaControls/WindowAppearance.h"

WindowWithCustomControlsCanBecomeKeyWindow::WindowWithCustomControlsCanBecomeKeyWindow(
    const QRect& contentRect, unsigned, QWidget* parent)
    : WindowWithCustomControls(Titled | Closable, parent)
{
    // The default empty rectangle is not valid, so the window then keeps the geometry it already
    // had.
    if (contentRect.isValid())
        setGeometry(contentRect);
    WindowAppearance::setHasShadow(this, true);
    WindowAppearance::setTitlebarAppearsTransparent(this, true);
    WindowAppearance::setTitleHidden(this, true);
    WindowAppearance::setOpaque(this, false);
    // Works together with the line before: not opaque and no fill, so undrawn areas show through.
    WindowAppearance::setBackgroundColor(this, Qt::transparent);
    WindowBackgroundMover::setMovableByWindowBackground(this, true);
}
