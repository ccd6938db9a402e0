/*
 * Creates a frameless, shadowless window that ignores the requested flags and is placed only when
 * the given rectangle is valid.
 */
#include "VLCocoaPackage/TransparentWindow.h"

TransparentWindow::TransparentWindow(const QRect& contentRect, Qt::WindowFlags, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    if (contentRect.isValid())
        setGeometry(contentRect);
}
