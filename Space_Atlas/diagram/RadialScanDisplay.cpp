/*
 * Keeps the overlay, the background fade, the hint and the selection in step with a running scan
 * and with live resizes. The pulse flag says that a scan's pulse is wanted, not that the overlay
 * is moving now: suspending leaves it set, and resuming depends on it. Progress steps update the
 * scene first, then ask for a redraw, then move the pointed sector or its hint.
 */
#include "Space_Atlas/diagram/RadialScanDisplay.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialHint.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "VLCocoaPackage/IsMouseOver.h"

#include <QCursor>

RadialScanDisplay::RadialScanDisplay(
    RadialDiagramState& state, RadialSelection& selection, RadialHint& hint, RadialPointerInput& pointer)
    : m_state(state)
    , m_selection(selection)
    , m_hint(hint)
    , m_pointer(pointer)
    , m_background(state)
{
}

void RadialScanDisplay::StartAnimation()
{
    m_pulsing = true;
    m_state.scene().animController().initAnimation();
    if (AnimView* overlay = m_state.animView())
        overlay->StartAnimation();
    showPanelsForScanning(true);
}

void RadialScanDisplay::StopAnimation()
{
    if (AnimView* overlay = m_state.animView())
        overlay->StopAnimation();
    // The ring growth is stopped along with the pulse, and clearing the flag makes a later
    // ResumeAnimation() do nothing.
    m_state.scene().animController().stopAnimation();
    m_pulsing = false;
    showPanelsForScanning(false);
}

void RadialScanDisplay::SuspendAnimation()
{
    if (!m_pulsing)
        return;
    // The flag and the scene's animation controller stay as they are, unlike in StopAnimation(),
    // so the scan's ring growth is not reset by a resize.
    if (AnimView* overlay = m_state.animView())
        overlay->StopAnimation();
    showPanelsForScanning(false);
}

void RadialScanDisplay::ResumeAnimation()
{
    AnimView* overlay = m_state.animView();
    // The shown root may have changed while the pulse was suspended; a root not being scanned, or
    // a hidden overlay, leaves the pulse stopped and the background as it is.
    if (!m_pulsing || !overlay || overlay->isHidden() || !m_state.isSelectedScanningRoot())
        return;
    overlay->StartAnimation();
    showPanelsForScanning(true);
}

void RadialScanDisplay::showRootScanning(bool scanning)
{
    AnimView* overlay = m_state.animView();
    if (overlay)
        overlay->showScanningAnimation(scanning);
    showPanelsForScanning(scanning);
    if (overlay && scanning)
        overlay->RecalcAnimationParameters();
}

void RadialScanDisplay::hideSelectionDuringLiveResize()
{
    // Set before hiding the hint, since progress steps read this flag and would otherwise bring
    // the hint back.
    m_state.setLiveResizing(true);
    m_hint.hide();
    if (AnimView* overlay = m_state.animView())
        overlay->HideSel();
}

void RadialScanDisplay::showSelectionAfterLiveResize()
{
    m_state.setLiveResizing(false);
    m_selection.restoreHighlight();
    m_state.updateSelection();
}

bool RadialScanDisplay::isLiveResizing() const
{
    return m_state.isLiveResizing();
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
    VolumeFolderProtocol* root = m_state.rootItem();
    // The scan's root is matched with the object behind the shown root, not with the shown root's
    // own pointer; steps of another scan are ignored.
    if (!root || !scanRoot || root->getObject() != scanRoot)
        return;
    RadialScene& scene = m_state.scene();
    // The total never shrinks during a scan.
    scene.raiseTotalSize(scanRoot->calculateTotalSize());
    // Counted after the total is raised, because the count works from a geometry that carries that
    // total.
    scene.countSublevels();
    m_state.setNeedsDisplayRadialViewandSelection();
    // A live resize keeps the hint hidden until it ends.
    if (!m_state.isLiveResizing())
        followPointerDuringScan();
    VolumeFolderProtocol* object = root->getObject();
    // The listener gets the underlying object when it is a folder item, otherwise the shown root
    // itself.
    if (auto listener = m_state.rootListener())
        listener->diagramScanProgressed(dynamic_cast<FolderSystemItem*>(object) ? object : root);
}

void RadialScanDisplay::followPointerDuringScan()
{
    // The pointed item and its hint follow the growing rings.
    RadialView* radialView = m_state.view();
    // With the pointer elsewhere, the last pointed sector keeps its hint, moved to the sector's
    // new edge.
    if (radialView && IsMouseOver::isMouseOverView(radialView)) {
        const QPointF local = radialView->mapFromGlobal(QCursor::pos());
        if (QRectF(radialView->rect()).contains(local))
            m_pointer.OperateMousePoint(local, nullptr);
    } else if (const SectorItem& pointed = m_selection.pointedSector(); pointed.item()) {
        m_hint.showAtSectorEdge(pointed);
    }
}
