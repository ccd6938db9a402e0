#include "Space_Atlas/diagram/RadialScanDisplay.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialHint.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "VLCocoaPackage/IsMouseOver.h"

#include <QCursor>

RadialScanDisplay::RadialScanDisplay(RadialController& controller)
    : m_controller(controller)
    , m_background(controller)
{
}

void RadialScanDisplay::StartAnimation()
{
    m_pulsing = true;
    m_controller.scene().animController().initAnimation();
    if (AnimView* overlay = m_controller.animView())
        overlay->StartAnimation();
    showPanelsForScanning(true);
}

void RadialScanDisplay::StopAnimation()
{
    if (AnimView* overlay = m_controller.animView())
        overlay->StopAnimation();
    m_controller.scene().animController().stopAnimation();
    m_pulsing = false;
    showPanelsForScanning(false);
}

void RadialScanDisplay::SuspendAnimation()
{
    if (!m_pulsing)
        return;
    if (AnimView* overlay = m_controller.animView())
        overlay->StopAnimation();
    showPanelsForScanning(false);
}

void RadialScanDisplay::ResumeAnimation()
{
    AnimView* overlay = m_controller.animView();
    if (!m_pulsing || !overlay || overlay->isHidden() || !m_controller.isSelectedScanningRoot())
        return;
    overlay->StartAnimation();
    showPanelsForScanning(true);
}

void RadialScanDisplay::showRootScanning(bool scanning)
{
    AnimView* overlay = m_controller.animView();
    if (overlay)
        overlay->showScanningAnimation(scanning);
    showPanelsForScanning(scanning);
    if (overlay && scanning)
        overlay->RecalcAnimationParameters();
}

void RadialScanDisplay::hideSelectionDuringLiveResize()
{
    m_liveResizing = true;
    m_controller.hint().hide();
    if (AnimView* overlay = m_controller.animView())
        overlay->HideSel();
}

void RadialScanDisplay::showSelectionAfterLiveResize()
{
    m_liveResizing = false;
    m_controller.selection().restoreHighlight();
    m_controller.updateSelection();
}

void RadialScanDisplay::resizePanelViewWillResize(QWidget&)
{
    hideSelectionDuringLiveResize();
}

void RadialScanDisplay::resizePanelViewDidResize(QWidget&)
{
    showSelectionAfterLiveResize();
}

void RadialScanDisplay::UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot)
{
    VolumeFolderProtocol* root = m_controller.rootItem();
    if (!root || !scanRoot || root->getObject() != scanRoot)
        return;
    RadialScene& scene = m_controller.scene();
    // The total never shrinks during a scan.
    scene.raiseTotalSize(scanRoot->calculateTotalSize());
    scene.countSublevels();
    m_controller.setNeedsDisplayRadialViewandSelection();
    // A live resize keeps the hint hidden until it ends.
    if (!m_liveResizing)
        followPointerDuringScan();
    VolumeFolderProtocol* object = root->getObject();
    if (auto listener = m_controller.rootListener())
        listener->diagramScanProgressed(dynamic_cast<FolderSystemItem*>(object) ? object : root);
}

void RadialScanDisplay::followPointerDuringScan()
{
    // The pointed item and its hint follow the growing rings.
    RadialView* radialView = m_controller.view();
    if (radialView && IsMouseOver::isMouseOverView(radialView)) {
        const QPointF local = radialView->mapFromGlobal(QCursor::pos());
        if (QRectF(radialView->rect()).contains(local))
            m_controller.pointer().OperateMousePoint(local, nullptr);
    } else if (const SectorItem& pointed = m_controller.selection().pointedSector(); pointed.item()) {
        m_controller.hint().showAtSectorEdge(pointed);
    }
}
