/*
 * Coordinates three animation owners behind one interface, holding references only, so they must
 * outlive it. Both drill directions drop the free-space animation before handing over to the drill
 * animator.
 */
#include "Space_Atlas/diagram/RadialAnimations.h"

#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialDrillAnimator.h"
#include "Space_Atlas/diagram/RadialFileUpdates.h"
#include "Space_Atlas/diagram/RadialFreeSpaceToggle.h"
#include "Space_Atlas/diagram/RadialSectorPlaces.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

RadialAnimations::RadialAnimations(RadialDiagramState& state, RadialDrillAnimator& drill,
    RadialFreeSpaceToggle& freeSpace, RadialFileUpdates& fileUpdates)
    : m_state(state)
    , m_drill(drill)
    , m_freeSpace(freeSpace)
    , m_fileUpdates(fileUpdates)
{
}

bool RadialAnimations::isRDAnimating() const
{
    return m_drill.isRDAnimating() || m_fileUpdates.isAnimating() || m_freeSpace.isAnimating();
}

// File updates are not released here, although isRDAnimating counts them.
void RadialAnimations::releaseRDAnimation()
{
    m_drill.releaseRDAnimation();
    m_freeSpace.drop();
}

void RadialAnimations::startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle)
{
    m_freeSpace.drop();
    m_drill.startDrillInAnimation(folder, subLevel, skAngle);
}

void RadialAnimations::startDrillInAnimation(FolderSystemItem* folder)
{
    // A null folder is ignored. The angle is read from the scene before the call, hence before the
    // free-space animation is dropped; 1 is the ring of the root's children.
    if (folder)
        startDrillInAnimation(folder, 1, RadialSectorPlaces(m_state.scene()).angleForItem(*folder));
}

void RadialAnimations::startDrillOutAnimation(FolderSystemItem* target)
{
    m_freeSpace.drop();
    m_drill.startDrillOutAnimation(target);
}

void RadialAnimations::toggleFreeSpace()
{
    m_freeSpace.setDrawFreeSector();
}
