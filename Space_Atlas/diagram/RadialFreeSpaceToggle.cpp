/*
 * Flips the free-space display of the root and moves the occupied share of the turn between the
 * full turn and the root's occupied ratio. A flip writes the flag to the scene and the root,
 * resets selection and hint, and starts an animation. Its frames arrive in
 * updateFreeSectorAnimationValue and its end in stopFreeSectorAnimation. The scene's flag gives
 * each frame its direction, so it has to be flipped before the start.
 */
#include "Space_Atlas/diagram/RadialFreeSpaceToggle.h"

#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/diagram/RadialAnimations.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialHint.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>
#include <cmath>

RadialFreeSpaceToggle::RadialFreeSpaceToggle(RadialDiagramState& state, RadialSelection& selection,
    RadialHint& hint, RadialPointerInput& pointer, RadialAnimations& animations)
    : m_state(state)
    , m_selection(selection)
    , m_hint(hint)
    , m_pointer(pointer)
    , m_animations(animations)
{
}

// Defined here because the unique_ptr can delete an RDAnimation only where that type is complete;
// the header just forward-declares it.
RadialFreeSpaceToggle::~RadialFreeSpaceToggle() = default;

void RadialFreeSpaceToggle::setDrawFreeSector()
{
    RadialScene& scene = m_state.scene();
    VolumeFolderProtocol* root = scene.root();
    if (!root)
        return;
    scene.setDrawFreeSector(!scene.drawFreeSector());
    root->setUseFreeSector(scene.drawFreeSector());
    m_selection.cleanSector();
    m_selection.recalcSelItemsParameters();
    m_hint.hide();
    m_animations.releaseRDAnimation();
    // The animation goes with this object, and its frames with it.
    m_animation
        = std::make_unique<RDAnimation>([this](double value) { updateFreeSectorAnimationValue(value); },
            [this] { stopFreeSectorAnimation(); });
    // The assignment above has already destroyed an earlier animation of this toggle, so a second
    // flip in mid-run leaves one animation, not two.
    m_animation->start();
}

bool RadialFreeSpaceToggle::isAnimating() const
{
    return m_animation && m_animation->isAnimating();
}

void RadialFreeSpaceToggle::updateFreeSectorAnimationValue(double value)
{
    RadialScene& scene = m_state.scene();
    VolumeFolderProtocol* root = scene.root();
    if (!root)
        return;
    // A value that is not finite counts as 1, so a bad frame shows the final share.
    const double p = std::clamp(std::isfinite(value) ? value : 1.0, 0.0, 1.0);
    // The occupied share of the volume; an unknown capacity or an empty volume keeps the
    // full turn rather than dividing by zero.
    double f = root->getFullRatio();
    if (!std::isfinite(f) || !(f > 0.0))
        f = 1.0;
    f = std::min(f, 1.0);
    // With f = 0.6, opening runs from 1.0 at p = 0 over 0.8 at p = 0.5 to 0.6 at p = 1; hiding
    // runs the same way back.
    scene.setOccupiedShare(scene.drawFreeSector() ? f + (1.0 - p) * (1.0 - f) : f + (1.0 - f) * p);
    m_pointer.refreshPointerAtCursor();
    m_state.setNeedsDisplayRadialViewandSelection();
}

void RadialFreeSpaceToggle::stopFreeSectorAnimation()
{
    if (VolumeFolderProtocol* root = m_state.rootItem())
        root->setUseFreeSector(m_state.scene().drawFreeSector());
    m_state.ReinitRootParams();
    m_pointer.refreshPointerAtCursor();
    m_state.setNeedsDisplayRadialViewandSelection();
    // The animation ends inside its own stop callback: it goes once that has returned.
    if (m_animation)
        m_animation.release()->deleteLater();
}

// Deletes at once, where the stop callback defers with deleteLater, so it must not be called from
// inside one of the animation's own callbacks.
void RadialFreeSpaceToggle::drop()
{
    m_animation.reset();
}
