#pragma once

#include <functional>

class QFileDialog;
class QMessageBox;
class QWidget;

// Alerts and file dialogs as sheets on a window, queued with the window's other sheets.
// The handler receives the dialog's result.
namespace VLCocoaPackage {

void vl_beginSheetModalForWindow(
    QMessageBox* alert, QWidget* window, std::function<void(int response)> completionHandler);
// The platform's own file chooser cannot hang on a window, so the dialog is Qt's.
void vl_beginSheetModalForWindow(
    QFileDialog* panel, QWidget* window, std::function<void(int response)> completionHandler);

} // namespace VLCocoaPackage
