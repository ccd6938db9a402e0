/*
 * Runs one drill at a time from start to root change. A start method fills the drill state and
 * starts an animation, whose value callback stores the progress and repaints, and whose stop
 * callback leads to stopDrillAnimation(). The drill kind in the state also guards against
 * re-entry: once it is cleared, late values and repeated stops do nothing. Painting reads the same
 * state, so it must be complete before the first frame.
 */
#include "Space_Atlas/diagram/RadialDrillAnimator.h"

#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/diagram/RadialColors.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialDrillPainter.h"
#include "Space_Atlas/diagram/RadialLevels.h"
#include "Space_Atlas/diagram/RadialPalette.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemAncestry.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "foundation/DisplayNameCacher.h"

#include <algorithm>

namespace {

// How a folder shows as the centre disc of its own diagram.
RadialRootLook lookOf(const FileSystemItem& folder)
{
    // The scan-related fields keep their defaults; only the marks and the name are taken from the
    // folder.
    RadialRootLook look;
    look.present = true;
    look.collected = folder.isTopCollected();
    look.trash = folder.isTopTrashFlag();
    look.hidden = folder.isTopHiddenFlag();
    look.name = DisplayNameCacher::fileManagerDisplayName(folder.displayPath());
    return look;
}

} // namespace

RadialDrillAnimator::RadialDrillAnimator(RadialDiagramState& state, RadialSelection& selection)
    : m_state(state)
    , m_selection(selection)
{
}

RadialDrillAnimator::~RadialDrillAnimator()
{
    // The callbacks capture `this`, so the animation must not outlive the animator. Deleting a
    // null pointer does nothing.
    delete m_RDAnimation.data();
}

bool RadialDrillAnimator::isRDAnimating() const
{
    // True as soon as the object exists, even before start(); isDrillAnimating() asks the drill
    // state instead.
    return m_RDAnimation != nullptr;
}

RDAnimation* RadialDrillAnimator::rdAnimation() const
{
    return m_RDAnimation;
}

void RadialDrillAnimator::releaseRDAnimation()
{
    // Dropped before it stops: its stop callback may release it again or start another.
    QPointer<RDAnimation> animation = m_RDAnimation;
    m_RDAnimation = nullptr;
    if (!animation)
        return;
    animation->stopAnimation();
    // Deferred, because the release can be reached from inside the animation's own stop callback.
    animation->deleteLater();
}

void RadialDrillAnimator::startRDAnimation()
{
    m_RDAnimation = new RDAnimation([this](double value) { updateDrillAnimationValue(value); },
        [this] { stopDrillAnimation(); }, &m_state);
}

void RadialDrillAnimator::startDrillInAnimation(FolderSystemItem* folder, int subLevel, double skAngle)
{
    // Stopping an earlier drill may set a new root, so the root is read only after this.
    releaseRDAnimation();
    VolumeFolderProtocol* root = m_state.rootItem();
    if (!folder || !root)
        return;
    startRDAnimation();
    m_drill.m_drillAnimating = RadialDrillState::drillIn;
    m_drill.m_drillAnimation = 0.0;
    m_drill.m_drillingRoot = folder->ref();
    // At least 1, since the painter makes this the divisor of the folder's own shares.
    m_drill.m_drTotalSize = std::max<std::int64_t>(folder->getTheSize(), 1);
    const RadialGeometry current = m_state.scene().geometry();
    m_drill.m_drSubLevels = RadialDrillPainter::ringCountOfFolder(*folder, current, m_drill.m_drTotalSize);
    // Ring 0 is the centre disc, so a drilled folder sits on ring 1 or further out.
    m_drill.m_drRootSubLevel = std::max(subLevel, 1);
    m_drill.m_drRootSkAngle = skAngle;
    // Middle of the folder's sector in the turn: with 0.2 of the root before it and 0.1 of its
    // own, 0.2 + 0.05 = 0.25.
    const double position = current.fractionOf(RadialLevels::getPrevSizesOfItem(*folder, root))
        + current.fractionOf(folder->getOccSize()) * 0.5;
    m_drill.m_drRootHueColor = RadialColors::mapHue(float(position));
    m_selection.cleanSector();
    m_selection.cleanSelectedItems();
    // Started only once the state is complete, as its callbacks and the painter read it.
    m_RDAnimation->start();
    if (RadialView* view = m_state.view())
        view->update();
}

void RadialDrillAnimator::startDrillOutAnimation(FolderSystemItem* target)
{
    releaseRDAnimation();
    if (!target)
        return;
    VolumeFolderProtocol* root = m_state.rootItem();
    auto* old = root ? dynamic_cast<FolderSystemItem*>(root->getObject()) : nullptr;
    const std::int64_t targetSize = target->getTheSize();
    // No ancestor of the shown folder, or nothing to move: the root changes at once.
    const int levels = old ? ItemAncestry::calcLevelsToParent(*old, target) : -1;
    // targetSize is a divisor below, so zero must not get past this test; levels becomes the
    // folder's ring, which has to lie outside the centre disc.
    if (targetSize <= 0 || !old || levels < 1) {
        m_state.setRoot(RadialDiagramState::makeRoot(target));
        return;
    }
    startRDAnimation();
    m_drill.m_drillAnimating = RadialDrillState::drillOut;
    // Keeps the old root's subtree alive for the painter after the scene has let go of it.
    m_drill.m_drillingRoot = old->ref();
    {
        // The folder left is the unit of its own diagram: never a zero share.
        m_drill.m_drTotalSize = std::max<std::int64_t>(old->getTheSize(), 1);
        // Read while the scene still has the old root; after setRoot() the scene's geometry
        // belongs to the target.
        m_drill.m_drSubLevels = m_state.scene().subLevels();
        m_drill.m_drRootSubLevel = levels;
        const double before = double(RadialLevels::getPrevSizesOfItem(*old, target));
        // Start and hue position as shares of the target: with 300 before the folder, 200 in it
        // and 1000 in all, the start is 0.3 and the middle 0.3 + 0.1 = 0.4.
        m_drill.m_drRootSkAngle = before / double(targetSize);
        m_drill.m_drRootHueColor = RadialColors::mapHue(
            float(m_drill.m_drRootSkAngle + double(m_drill.m_drTotalSize) * 0.5 / double(targetSize)));
    }
    // The outer diagram is the new root's from the first frame on.
    m_state.setRoot(RadialDiagramState::makeRoot(target), false, false);
    // Zero before the repaint: the first frame shows the old folder over the whole turn, with the
    // outer diagram at opacity 0.
    m_drill.m_drillAnimation = 0.0;
    if (RadialView* view = m_state.view())
        view->setNeedsDisplay();
    // The new root may have ended the drill (a listener set another root meanwhile).
    if (m_RDAnimation && isDrillAnimating())
        m_RDAnimation->start();
    else
        releaseRDAnimation();
}

void RadialDrillAnimator::updateDrillAnimationValue(double value)
{
    if (!isDrillAnimating())
        return;
    m_drill.m_drillAnimation = std::clamp(value, 0.0, 1.0);
    // A frame redraws the moving part over the cached outer diagram; the rings stay cached.
    if (RadialView* view = m_state.view())
        view->update();
}

void RadialDrillAnimator::stopDrillAnimation()
{
    const int kind = m_drill.m_drillAnimating;
    if (kind == RadialDrillState::none)
        return;
    // Cleared before the root changes and the animation is released, so a stop callback that leads
    // back here returns at the test above.
    m_drill.m_drillAnimating = RadialDrillState::none;
    ItemRef drilled = std::move(m_drill.m_drillingRoot);
    m_drill.m_drillingRoot.reset();
    // A drill-in changes the root only now. After a drill-out the new root is already in place and
    // needs just a full redraw.
    if (kind == RadialDrillState::drillIn && drilled && drilled->asFolder())
        m_state.setRoot(RadialDiagramState::makeRoot(drilled->asFolder()));
    else
        m_state.setNeedsDisplayRadialViewandSelection();
    releaseRDAnimation();
}

double RadialDrillAnimator::drillOuterAlpha() const
{
    const double t = std::clamp(m_drill.m_drillAnimation, 0.0, 1.0);
    // At progress 0.25 a drill-out gives 0.25 and a drill-in 0.75: the outer diagram fades in when
    // leaving a folder and out when entering one.
    return m_drill.m_drillAnimating == RadialDrillState::drillOut ? t : 1.0 - t;
}

void RadialDrillAnimator::drawDrillAnimation(QPainter& painter)
{
    if (!isDrillAnimating() || !m_drill.m_drillingRoot)
        return;
    const RadialGeometry current = m_state.scene().geometry();
    const RadialPalette palette = RadialPalette::current();
    const RadialRootLook folderLook = lookOf(*m_drill.m_drillingRoot);
    // Built anew for each frame, because the progress is read in the painter's constructor.
    RadialDrillPainter(current, m_drill, m_state.scene().colorTables(), palette, folderLook).paint(painter);
}
