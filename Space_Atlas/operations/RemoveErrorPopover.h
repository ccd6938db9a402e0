#pragma once

#include <QRect>
#include <QString>

class OperationError;
class Popover;
class QWidget;
class WarningMessage;

// Opens the popover that explains an item's result next to the button that was pressed.
// It closes on a click outside it or with its own close button. The caller keeps the
// returned popover to know whether it is still shown; it deletes itself once closed.
class RemoveErrorPopover {
public:
    RemoveErrorPopover() = delete;

    static Popover* show(const OperationError& error, QWidget* anchor, const QRect& rect);
    // Only the warning's message is shown, never its title.
    static Popover* show(const WarningMessage& warning, QWidget* anchor, const QRect& rect);
    static Popover* show(const QString& text, QWidget* anchor, const QRect& rect);
};
