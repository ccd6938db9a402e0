/*
 * Queues message boxes and file dialogs as sheets on a window. Both overloads end in `enqueue`,
 * which wraps the dialog and its handler in a presentable sheet and gives it to the shared sheets
 * manager.
 */
#include "VLCocoaPackage/VLCocoaPackageSheets.h"

#include "VLCocoaPackage/PresentableSheetFactory.h"
#include "VLCocoaPackage/SheetsManager.h"
#include "VLCocoaPackage/WindowSimplePresentableSheet.h"

#include <QFileDialog>
#include <QMessageBox>

namespace VLCocoaPackage {

namespace {

void enqueue(QWidget* dialog, QWidget* window, std::function<void(int response)> completionHandler)
{
    SheetsManager::shared().enqueue(
        PresentableSheetFactory::presentableSheetFor(
            std::make_shared<WindowSimplePresentableSheet>(dialog), std::move(completionHandler)),
        window);
}

} // namespace

void vl_beginSheetModalForWindow(
    QMessageBox* alert, QWidget* window, std::function<void(int response)> completionHandler)
{
    enqueue(alert, window, std::move(completionHandler));
}

void vl_beginSheetModalForWindow(
    QFileDialog* panel, QWidget* window, std::function<void(int response)> completionHandler)
{
    // The option is set before queueing because Qt needs it before the dialog is shown. A null
    // panel skips it and is still queued.
    if (panel)
        panel->setOption(QFileDialog::DontUseNativeDialog);
    enqueue(panel, window, std::move(completionHandler));
}

} // namespace VLCocoaPackage
