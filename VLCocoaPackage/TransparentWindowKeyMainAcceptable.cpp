/*
 * Clears the no-focus flag set by the base constructor, so that this window can be activated.
 */
#include "VLCocoaPackage/TransparentWindowKeyMainAcceptable.h"

TransparentWindowKeyMainAcceptable::TransparentWindowKeyMainAcceptable(
    const QRect& contentRect, Qt::WindowFlags requestedFlags, QWidget* parent)
    : TransparentWindow(contentRect, requestedFlags, parent)
{
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
}
