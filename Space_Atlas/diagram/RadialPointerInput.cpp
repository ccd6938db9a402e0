/*
 * Turns mouse and key events on the diagram into drags, rotation, drilling, rescans and
 * collecting. A press stores its point, a move first tries to drag an item and otherwise turns the
 * rings, and the click at the end acts only if neither happened. Hovering goes through
 * OperateMousePoint, which replaces the selection's pointed sector and reports the area to
 * repaint. Clicks, drags and hover moves are ignored while an animation runs.
 */
#include "Space_Atlas/diagram/RadialPointerInput.h"

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramItemCommands.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialAnimations.h"
#include "Space_Atlas/diagram/RadialCollecting.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialFocusPainter.h"
#include "Space_Atlas/diagram/RadialHint.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSectorPlaces.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/diagram/SectorItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "platform/Sound.h"

#include <QCursor>
#include <QKeyEvent>

#include <cmath>

namespace {

// A volume this full has no free space worth a sector.
constexpr double fullVolumeRatio = 0.99;

} // namespace

RadialPointerInput::RadialPointerInput(RadialDiagramState& state, RadialSelection& selection,
    RadialHint& hint, RadialCollecting& collecting, RadialCommands& commands, RadialAnimations& animations)
    : m_state(state)
    , m_selection(selection)
    , m_hint(hint)
    , m_collecting(collecting)
    , m_commands(commands)
    , m_animations(animations)
{
}

bool RadialPointerInput::LMouseDown(QPointF point)
{
    // The press point is the base both for naming the dragged item and for the first rotation
    // step. Clearing the flag here also drops one left over from an earlier gesture.
    m_overDiagram = true;
    mPrevMouse = point;
    m_wasDragging = false;
    return true;
}

bool RadialPointerInput::LMouseDragged(QPointF point)
{
    if (m_animations.isRDAnimating())
        return false;
    // An item drag is tried until a gesture has begun. Once the rings turn, the flag is set and
    // mPrevMouse has left the press point, so the gesture stays a rotation.
    if (!m_wasDragging && dragFromDiagramByPoint(point)) {
        m_wasDragging = true;
        return true;
    }
    if (point != mPrevMouse) {
        // The rings turn by the angle the pointer swept around the centre (y pointing up).
        RadialScene& scene = m_state.scene();
        const QPointF centre = scene.center();
        // Screen y grows downwards, hence centre minus point. Around a centre of (100, 100),
        // moving from (150, 100) to (100, 50) goes from angle 0 to a quarter turn, and the rings
        // turn anticlockwise with the pointer. Crossing the left side makes atan2 jump by a full
        // turn, which still names the same direction.
        const double now = std::atan2(centre.y() - point.y(), point.x() - centre.x());
        const double before = std::atan2(centre.y() - mPrevMouse.y(), mPrevMouse.x() - centre.x());
        scene.setRotation(scene.rotationRadians() + now - before);
        mPrevMouse = point;
        m_wasDragging = true;
        // The layout does not depend on the rotation: only the picture is painted again.
        if (RadialView* view = m_state.view())
            view->setNeedsDisplay();
        m_state.updateSelection();
    }
    return true;
}

bool RadialPointerInput::dragFromDiagramByPoint(QPointF point)
{
    // The press's own point names the item: the drag carries what was pressed on.
    (void)point;
    return m_commands.dragFromDiagramByPoint(mPrevMouse);
}

// Returns true only when a drill-out starts; the other outcomes, handled or not, return false.
bool RadialPointerInput::LMouseClick(QPointF point, Qt::KeyboardModifiers modifiers)
{
    const bool processing = m_state.isProcessingVolume();
    if (m_state.isSelectedScanningRoot())
        return false;
    // This release ends a drag or a rotation. The flag is used up here, so that the next click
    // counts.
    if (m_wasDragging) {
        m_wasDragging = false;
        return false;
    }
    if (m_animations.isRDAnimating())
        return false;
    const SectorItem hit = m_state.sectorAtPoint(point, m_selection.pointedSector());
    if (hit.isEmpty() || hit.marker() == SectorMarker::Free)
        return false;

    FileSystemItem* item = hit.item().get();
    const bool special = item && item->kind() == FileSystemItemKind::Special;
    // Modifier clicks apply to real items alone, not to marked sectors or special items. With
    // several keys held, Control goes before Shift and Shift before Alt, and the return keeps the
    // click from drilling as well.
    if (hit.marker() == SectorMarker::None && !special) {
        // Control reveals, Shift previews, Alt shows the item's properties.
        if (auto commands = m_commands.itemCommands()) {
            if (modifiers & Qt::ControlModifier) {
                commands->openFileItemsInFinder({ hit });
                return false;
            }
            if (modifiers & Qt::ShiftModifier) {
                commands->openQuickLookInFinder(hit);
                return false;
            }
            if (modifiers & Qt::AltModifier) {
                commands->openItemInfoInFinder({ hit });
                return false;
            }
        } else if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) {
            // Without item commands a modified click does nothing, instead of falling through to a
            // plain click.
            return false;
        }
    }

    // Tested before the null check on the item, because a row or an occupied sector may come
    // without one.
    if (hit.row() || hit.marker() == SectorMarker::Occupied || (item && item->isUnscanned())) {
        // Unscanned space: scan the selected row again.
        if (processing)
            return false;
        hidePanel();
        if (auto treeController = m_state.treeController()) {
            // Stopping first makes this a restart of the action; while a volume is being processed
            // the click never gets this far.
            treeController->stopAction();
            treeController->startAction();
        }
        return false;
    }
    if (!item)
        return false;

    FolderSystemItem* folder = item->asFolder();
    VolumeFolderProtocol* root = m_state.rootItem();
    // A click on the root goes up to its parent. At the top there is nowhere to go, so it toggles
    // the free space instead, except on a volume that is nearly full or whose counted total
    // already reaches its whole size.
    if (folder && root && root->isMe(folder)) {
        if (FolderSystemItem* parent = root->getParent()) {
            m_animations.startDrillOutAnimation(parent);
            return true;
        }
        if (root->isVol()) {
            const bool full = root->getFullRatio() >= fullVolumeRatio
                || root->calculateTotalSize() >= root->getWholeItemSize();
            if (full)
                return false;
        }
        m_animations.toggleFreeSpace();
        return false;
    }
    // A pack is a directory too, but it counts as a single item and is not opened.
    if (item->isDir() && !item->isPack())
        m_animations.startDrillInAnimation(folder, hit.subLevel(), hit.skAngle());
    return false;
}

bool RadialPointerInput::OperateMousePoint(QPointF point, QRectF* drawRect)
{
    const SectorItem hit = m_state.sectorAtPoint(point, m_selection.pointedSector());
    SectorItem& pointed = m_selection.pointedSector();
    const RadialSectorPlaces places(m_state.scene());
    bool changed = false;
    // The angle is compared as well as the object, since the same item can lie elsewhere after a
    // new layout and its overlay must then move.
    if (!(hit.hasSameObject(pointed) && hit.skAngle() == pointed.skAngle())) {
        // The old sector's bounds have to be read before `pointed` is overwritten, as it refers to
        // the selection's own sector.
        QRectF area;
        if (!pointed.isEmpty())
            area = places.getBoundsOfItem(pointed);
        // Moving off a sector changes the overlay as much as moving onto one.
        changed = !hit.isEmpty() || !pointed.isEmpty();
        if (!hit.isEmpty()) {
            const QRectF hitArea = places.getBoundsOfItem(hit);
            area = area.isEmpty() ? hitArea : area.united(hitArea);
        }
        pointed = hit;
        // Written only when the sector changed; otherwise the caller's rectangle keeps its value.
        // An empty area is passed on as it is, because the margin would turn it into a 0.5 by 0.5
        // rectangle.
        if (drawRect)
            *drawRect = area.isEmpty() ? area : area.adjusted(-0.25, -0.25, 0.25, 0.25);
    }
    // Called even when the sector is the same, so that the hint can follow the pointer inside it.
    m_hint.showAtPointer(pointed);
    return changed;
}

bool RadialPointerInput::OperateMouseMoveByPoint(QPointF point, QRectF* drawRect)
{
    if (auto collection = m_collecting.collection(); collection && collection->isReviewWindowVisible())
        return false;
    // A copy, because OperateMousePoint overwrites the pointed sector. The sound needs a different
    // object: the same item at a new angle stays silent, and so does moving off the sectors.
    const SectorItem before = m_selection.pointedSector();
    const bool changed = OperateMousePoint(point, drawRect);
    const SectorItem& pointed = m_selection.pointedSector();
    if (changed && !pointed.isEmpty() && !pointed.hasSameObject(before))
        playFocusSound(pointed);
    return changed;
}

void RadialPointerInput::playFocusSound(const SectorItem& sector) const
{
    if (!m_hint.playsSoundBySelection())
        return;
    platform::Sound::play(isItemClickable(sector) ? QStringLiteral("Pop") : QStringLiteral("Tink"));
}

void RadialPointerInput::operateMouseMoveFromRadialView(QPointF point)
{
    // Set before the animation check, so the flag is right even when the move itself is ignored.
    m_overDiagram = true;
    if (m_animations.isRDAnimating())
        return;
    moveFocusTo(point);
}

void RadialPointerInput::refreshAfterRootChange()
{
    RadialView* view = m_state.view();
    if (!view || !view->isVisible())
        return;
    // The cursor may lie outside the view here; the hit test then decides what is pointed at. This
    // way also plays the focus sound.
    moveFocusTo(view->mapFromGlobal(QCursor::pos()));
}

void RadialPointerInput::moveFocusTo(QPointF point)
{
    QRectF changed;
    if (OperateMouseMoveByPoint(point, &changed))
        m_state.updateSelection(RadialFocusPainter::overlayRect(changed));
}

void RadialPointerInput::refreshPointerAtCursor()
{
    RadialView* view = m_state.view();
    if (!view || !view->isVisible())
        return;
    const QPointF local = view->mapFromGlobal(QCursor::pos());
    // Unlike the refresh after a root change, this one leaves the focus alone when the cursor is
    // outside the view, and it makes no sound.
    if (!QRectF(view->rect()).contains(local))
        return;
    QRectF changed;
    if (OperateMousePoint(local, &changed))
        m_state.updateSelection(RadialFocusPainter::overlayRect(changed));
}

void RadialPointerInput::mouseExited()
{
    m_overDiagram = false;
    hidePanel();
}

void RadialPointerInput::hidePanel()
{
    m_hint.hide();
}

void RadialPointerInput::didChangeDraggingState(bool dragging)
{
    if (auto collection = m_collecting.collection())
        collection->setIsDragging(dragging);
}

bool RadialPointerInput::isItemClickable(const SectorItem& sector) const
{
    // Follows what a plain click acts on: rows, occupied space and unscanned items start a rescan,
    // open folders are drilled into.
    if (sector.row() || sector.marker() == SectorMarker::Occupied)
        return true;
    const FileSystemItem* item = sector.item().get();
    return item && ((item->isDir() && !item->isPack()) || item->isUnscanned());
}

bool RadialPointerInput::appMainWindowWithHandle(QKeyEvent& event)
{
    // Qt reports the keypad's Enter apart from Return, so both are accepted. False leaves the key
    // to other handlers, also when there is nothing to collect.
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    if (m_collecting.itemsToChangeSelection().empty())
        return false;
    m_collecting.moveToCollection();
    return true;
}
