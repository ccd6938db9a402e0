/*
 * Gives tests direct references to the parts held inside a RadialController. The struct is the one
 * place here that names the controller's members, and the free functions below forward to it, so a
 * renamed member needs a change only in the struct. Nothing is copied: what a test does through a
 * returned reference acts on the controller's own part.
 */
#pragma once

#include "Space_Atlas/diagram/RadialController.h"

// The diagram's parts as its controller joins them, for the cases that drive one part
// directly; the window reaches them only through the controller's operations.
struct RadialControllerParts {
    // The accessors are static, so no RadialControllerParts object is needed, and they take a
    // non-const controller because the reference they return allows changes.
    static RadialSelection& selection(RadialController& c) { return c.m_selection; }
    static RadialCollecting& collecting(RadialController& c) { return c.m_collecting; }
    static RadialHint& hint(RadialController& c) { return c.m_hint; }
    static RadialPointerInput& pointer(RadialController& c) { return c.m_pointer; }
    static RadialDrillAnimator& drill(RadialController& c) { return c.m_drillAnimator; }
    static RadialFreeSpaceToggle& freeSpace(RadialController& c) { return c.m_freeSpace; }
    static RadialFileUpdates& fileUpdates(RadialController& c) { return c.m_fileUpdates; }
    static RadialScanDisplay& scanDisplay(RadialController& c) { return c.m_scanDisplay; }
    static RadialCommands& commands(RadialController& c) { return c.m_commands; }
    static RadialContextMenu& contextMenu(RadialController& c) { return c.m_contextMenu; }
    // This one has no free function below; a test calls RadialControllerParts::state(c) itself.
    static RadialDiagramState& state(RadialController& c) { return c.m_state; }
};

// These functions are inline because several test sources may include this header, and plain
// definitions would then clash at link time.
inline RadialSelection& selectionOf(RadialController& c)
{
    return RadialControllerParts::selection(c);
}
inline RadialCollecting& collectingOf(RadialController& c)
{
    return RadialControllerParts::collecting(c);
}
inline RadialHint& hintOf(RadialController& c)
{
    return RadialControllerParts::hint(c);
}
inline RadialPointerInput& pointerOf(RadialController& c)
{
    return RadialControllerParts::pointer(c);
}
inline RadialDrillAnimator& drillOf(RadialController& c)
{
    return RadialControllerParts::drill(c);
}
inline RadialFreeSpaceToggle& freeSpaceOf(RadialController& c)
{
    return RadialControllerParts::freeSpace(c);
}
inline RadialFileUpdates& fileUpdatesOf(RadialController& c)
{
    return RadialControllerParts::fileUpdates(c);
}
inline RadialScanDisplay& scanDisplayOf(RadialController& c)
{
    return RadialControllerParts::scanDisplay(c);
}
inline RadialCommands& commandsOf(RadialController& c)
{
    return RadialControllerParts::commands(c);
}
inline RadialContextMenu& contextMenuOf(RadialController& c)
{
    return RadialControllerParts::contextMenu(c);
}
