/*
 * Reduces an error or a warning to its text and shows that in a new popover at a rectangle of the
 * anchor widget; the typed overloads both end in the one that takes a string.
 */
#include "Space_Atlas/operations/RemoveErrorPopover.h"

#include "Space_Atlas/controls/Popover.h"
#include "Space_Atlas/operations/OperationError.h"
#include "Space_Atlas/operations/RemoveErrorController.h"
#include "Space_Atlas/operations/WarningMessage.h"

Popover* RemoveErrorPopover::show(const OperationError& error, QWidget* anchor, const QRect& rect)
{
    return show(error.localizedDescription(), anchor, rect);
}

Popover* RemoveErrorPopover::show(const WarningMessage& warning, QWidget* anchor, const QRect& rect)
{
    return show(warning.message(), anchor, rect);
}

Popover* RemoveErrorPopover::show(const QString& text, QWidget* anchor, const QRect& rect)
{
    auto* popover = new Popover(anchor);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    auto* controller = new RemoveErrorController;
    // Set before the popover is shown, so the content already has its final width.
    controller->setDescriptionText(text);
    popover->setContentView(controller);
    popover->showRelativeToRect(rect, anchor);
    return popover;
}
