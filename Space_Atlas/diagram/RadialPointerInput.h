#pragma once

#include "Space_Atlas/diagram/AppMainWindowListener.h"

#include <QPointF>
#include <QRectF>
#include <Qt>

class QKeyEvent;
class RadialAnimations;
class RadialCollecting;
class RadialCommands;
class RadialDiagramState;
class RadialHint;
class RadialSelection;
class SectorItem;

// Turns the diagram view's pointer events and the main window's keys into the diagram's
// direct manipulation: pointing at a sector (focus, hint, sound), clicking (drill in or out,
// the free-space sector, a new scan, or with a modifier reveal, preview or inspect),
// dragging (turning the rings) and Return (collecting the list's selection). Holds the state
// of a press and whether the pointer is over the diagram.
class RadialPointerInput : public AppMainWindowListener {
public:
    RadialPointerInput(RadialDiagramState& state, RadialSelection& selection, RadialHint& hint,
        RadialCollecting& collecting, RadialCommands& commands, RadialAnimations& animations);
    RadialPointerInput(const RadialPointerInput&) = delete;
    RadialPointerInput& operator=(const RadialPointerInput&) = delete;

    // Points in the view's coordinates.
    bool LMouseDown(QPointF point);
    bool LMouseDragged(QPointF point);
    // True only when a drill-out was started.
    bool LMouseClick(QPointF point, Qt::KeyboardModifiers modifiers);
    void operateMouseMoveFromRadialView(QPointF point);
    // The pointing step at the pointer's place after the root changed under it.
    void refreshAfterRootChange();
    void mouseExited();
    void hidePanel();
    void didChangeDraggingState(bool dragging);
    // The sector under the point becomes the pointed one and the hint follows; true when the
    // area to redraw changed (`drawRect` receives it).
    bool OperateMousePoint(QPointF point, QRectF* drawRect);
    // The same for a real pointer move, with the focus sound.
    bool OperateMouseMoveByPoint(QPointF point, QRectF* drawRect);
    // The pointing step at the pointer's current place, without sound, after the sizes changed.
    void refreshPointerAtCursor();
    // The pointer is over the diagram view: only then does the pointed sector count for
    // the main menu's commands.
    bool isPointerOverDiagram() const { return m_overDiagram; }
    bool isItemClickable(const SectorItem& sector) const;
    // Return and Enter collect the items selected in the visible list. True when handled.
    bool appMainWindowWithHandle(QKeyEvent& event) override;

private:
    // Starts a drag of the item under the point out of the diagram; true when one started.
    bool dragFromDiagramByPoint(QPointF point);
    void playFocusSound(const SectorItem& sector) const;
    // A pointing step with the sound, redrawing the overlay where the focus changed.
    void moveFocusTo(QPointF point);

    RadialDiagramState& m_state;
    RadialSelection& m_selection;
    RadialHint& m_hint;
    RadialCollecting& m_collecting;
    RadialCommands& m_commands;
    RadialAnimations& m_animations;
    QPointF mPrevMouse;
    bool m_wasDragging = false;
    bool m_overDiagram = false;
};
