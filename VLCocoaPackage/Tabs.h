#pragma once

#include <QString>

#include <functional>

class QWidget;

// Sheets on a window. Every request goes through the parent window's queue in the
// `SheetsManager`: it is shown at once when nothing else is queued on that parent,
// otherwise after every earlier request on it has ended. All of them run on the main
// thread and return at once; the sheet ends later.
namespace Tabs {

// Posted (object: the sheet window) to close a window shown with `vl_beginSheet`.
inline const QString shouldBeClosedNotification = QStringLiteral("vl_shouldBeClosedNotification");

// Shows `sheet` as a child-window sheet over `parent`; ended with `vl_endSheet`, after
// which `completion` runs.
void vl_beginSheet(QWidget* parent, QWidget* sheet, std::function<void()> completion = {});
// Hangs `sheet` as a standard sheet on a clear host over `parent`; the handler receives
// the response it ends with (its own result for a dialog, or `vl_endSheet`'s code).
void vl_beginSheet(QWidget* parent, QWidget* sheet, std::function<void(int response)> completionHandler);

// Ends a sheet window: a standard sheet ends with the code (a cancel response when none
// is given); any other window is asked to close through "vl_shouldBeClosedNotification",
// which carries no code.
void vl_endSheet(QWidget* sheet);
void vl_endSheet(QWidget* sheet, int returnCode);
// Takes a sheet window that still waits for its turn out of its parent's queue: it is
// never shown, and its request ends at once (its completion runs; a handler receives a
// cancel response). False when the window is not waiting: `vl_endSheet` ends a shown one,
// while on a waiting one it has no effect until the window's turn has come.
bool vl_withdrawSheet(QWidget* sheet);

// The topmost sheet of the window: its hanging sheet's own top sheet, else the last of
// its child windows (or that child's top sheet); null when there is none.
QWidget* vl_topSheet(const QWidget* window);
QWidget* vl_topSheetSelfIfNoSheets(QWidget* window);
bool vl_hasAnySheet(const QWidget* window);

// Begins `sheet` on `host` as a standard sheet at once, without queueing.
void baseBeginCustomSheetModalFor(QWidget* sheet, QWidget* host, std::function<void(int response)> handler);

} // namespace Tabs
