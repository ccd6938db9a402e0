/*
 * Forwards the collection's start and stop requests to the scan controller, which is held weakly,
 * so both do nothing once it is gone. Previews don't need it and go to the shared Quick Look
 * controller.
 */
#include "Space_Atlas/app/MainWindowCollectionScanControl.h"

#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/scanning/CSTreeController.h"

MainWindowCollectionScanControl::MainWindowCollectionScanControl(std::weak_ptr<CSTreeController> trees)
    : m_trees(std::move(trees))
{
}

void MainWindowCollectionScanControl::startAction()
{
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->startAction();
}

void MainWindowCollectionScanControl::stopAction()
{
    if (const std::shared_ptr<CSTreeController> trees = m_trees.lock())
        trees->stopAction();
}

void MainWindowCollectionScanControl::showPreviewForPath(const QByteArray& path)
{
    QuickLookController& quickLook = QuickLookController::sharedQuickLookController();
    // The path is set whether or not the panel is open: an open panel is handed the new path and
    // isn't closed from here.
    quickLook.setFileItemByPath(path);
    if (!QuickLookController::isVisible())
        quickLook.showPreviewPanel();
}
