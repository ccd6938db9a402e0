/*
 * Passes the diagram calls of a scan on to a RadialController that is held only weakly. Each
 * method locks the pointer first, which keeps the controller alive until the call returns, and
 * does nothing when the controller is gone. No other state is kept, so calls arrive in the order
 * they were made.
 */
#include "Space_Atlas/app/RadialScanDiagram.h"

#include "Space_Atlas/diagram/RadialController.h"

RadialScanDiagram::RadialScanDiagram(std::weak_ptr<RadialController> controller)
    : m_controller(std::move(controller))
{
}

// Null once the controller is gone, so callers must check. The lock ends on return: the raw
// pointer owns nothing and is good only while something else keeps the item alive.
VolumeFolderProtocol* RadialScanDiagram::rootItem() const
{
    const std::shared_ptr<RadialController> controller = m_controller.lock();
    return controller ? controller->rootItem() : nullptr;
}

// Without a controller the root is not remembered; this reference to it is simply released.
void RadialScanDiagram::setRoot(std::shared_ptr<VolumeFolderProtocol> root, bool setAnyway, bool withRedraw)
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->setRoot(std::move(root), setAnyway, withRedraw);
}

void RadialScanDiagram::applyRootForLists()
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->applyRootForLists();
}

// Takes a raw pointer, unlike setRoot, so no ownership passes with the call.
void RadialScanDiagram::UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot)
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->UpdateRadialStructureDuringProcessByRoot(scanRoot);
}

void RadialScanDiagram::volumeWasRemoved(const QByteArray& path)
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->volumeWasRemoved(path);
}

// The four animation calls are passed on one for one, with no counting or pairing here; a call
// made after the controller is gone is lost.
void RadialScanDiagram::StartAnimation()
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->StartAnimation();
}

void RadialScanDiagram::StopAnimation()
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->StopAnimation();
}

void RadialScanDiagram::SuspendAnimation()
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->SuspendAnimation();
}

void RadialScanDiagram::ResumeAnimation()
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->ResumeAnimation();
}

void RadialScanDiagram::hideSelectionDuringLiveResize()
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->hideSelectionDuringLiveResize();
}

void RadialScanDiagram::showSelectionAfterLiveResize()
{
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->showSelectionAfterLiveResize();
}

// The only method here that calls a differently named one on the controller.
void RadialScanDiagram::updateRadialView()
{
    // Sizes may have changed: the rings are laid out again.
    if (const std::shared_ptr<RadialController> controller = m_controller.lock())
        controller->setNeedsDisplayRadialViewandSelection();
}
