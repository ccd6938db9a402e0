#pragma once

#include <QList>

#include <functional>

class QWidget;

// Sheets hung on a host window in the standard way: the sheet is a frameless, window-modal
// dialog centred on its host, and its handler learns the response when it ends. A dialog
// ends by its own buttons (its result is the response) or through `end`; a plain window
// that hides itself ends with `CancelResponse`. A sheet whose
// host or whose own window is destroyed ends with `CancelResponse`, so no handler is left
// waiting.
namespace WindowSheets {

constexpr int CancelResponse = 0; // a dialog's "rejected" result

using Handler = std::function<void(int response)>;

void begin(QWidget* host, QWidget* sheet, Handler handler);
// Ends a sheet hung with `begin` and runs its handler with `response`; answers false
// (and does nothing) for any other window.
bool end(QWidget* sheet, int response);
// The host the sheet hangs on, or null.
QWidget* sheetParent(const QWidget* sheet);
// The sheets hanging on `host`, oldest first.
QList<QWidget*> attachedSheets(const QWidget* host);

} // namespace WindowSheets
