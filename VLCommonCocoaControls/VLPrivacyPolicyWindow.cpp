/*
 * Creates a frameless top-level window and strips its native look through WindowAppearance.
 */
#include "VLCommonCocoaControls/VLPrivacyPolicyWindow.h"

#include "VLCommonCocoaControls/WindowAppearance.h"

VLPrivacyPolicyWindow::VLPrivacyPolicyWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    WindowAppearance::setHasShadow(this, true);
    WindowAppearance::setTitlebarAppearsTransparent(this, true);
    WindowAppearance::setTitleHidden(this, true);
    // Both the non-opaque flag and the clear background are needed for rounded content to show the
    // desktop at its corners.
    WindowAppearance::setOpaque(this, false);
    WindowAppearance::setBackgroundColor(this, Qt::transparent);
}
