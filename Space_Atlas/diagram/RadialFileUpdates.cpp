/*
 * Carries file changes into the folder tree, then into the diagram through one shared cut
 * animation. Removed and created items collect in two lists that the tree controller receives;
 * each frame rescales the items and corrects their parents' totals, and the end callback settles
 * the tree and empties both lists. A running animation has to be finished before new items or a
 * new recovery result are stored, because its end callback consumes whatever those fields hold.
 * The purgeable-space callbacks use the same animation and share the status label with the
 * collection's commands.
 */
#include "Space_Atlas/diagram/RadialFileUpdates.h"

#include "Space_Atlas/controls/FlashingLabel.h"
#include "Space_Atlas/diagram/DiagramCollectionActions.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RDAnimation.h"
#include "Space_Atlas/diagram/RadialAnimations.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/scan/CutItems.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/scan/RecoveryResultObject.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The collection's state while purgeable space is freed.
constexpr DoCollectionCurrentOperationState freeingUpOperationState
    = DoCollectionCurrentOperationState::freeingUp;

} // namespace

// The five collaborators are held by reference, so they must outlive this object.
RadialFileUpdates::RadialFileUpdates(RadialDiagramState& state, RadialSelection& selection,
    RadialPointerInput& pointer, RadialCommands& commands, RadialAnimations& animations)
    : m_state(state)
    , m_selection(selection)
    , m_pointer(pointer)
    , m_commands(commands)
    , m_animations(animations)
{
}

void RadialFileUpdates::setPurgeableSpaceCleaner(
    std::weak_ptr<PurgeableSpaceCleaner> cleaner, std::weak_ptr<PurgeableSpaceCleanerListener> self)
{
    m_purgeableCleaner = std::move(cleaner);
    // The cleaner is held weakly, so one that is already gone simply gets no listener.
    if (const std::shared_ptr<PurgeableSpaceCleaner> purgeable = m_purgeableCleaner.lock())
        purgeable->setListener(std::move(self));
}

void RadialFileUpdates::setFreeingUpPurgeableSpaceLabel(FlashingLabel* label)
{
    m_freeingUpLabel = label;
}

FlashingLabel* RadialFileUpdates::freeingUpPurgeableSpaceLabel() const
{
    return m_freeingUpLabel;
}

bool RadialFileUpdates::updateAllAfterRemovingFiles(const QByteArrayList& paths)
{
    // An empty list returns before anything is touched, so a running animation plays on.
    if (paths.isEmpty())
        return false;
    // A change still shrinking away ends first: its cut items must leave the tree.
    finishCutAnimation();
    auto treeController = m_state.treeController();
    bool rootRemoved = false;
    if (VolumeFolderProtocol* root = m_state.rootItem()) {
        FolderSystemItem* top = root->getTopParent();
        const QByteArray topPath = top ? top->getFullPath() : root->getFullPath();
        // This comparison needs the exact path. When the root has no top parent, its own path
        // stands for the top.
        if (paths.contains(topPath)) {
            // The whole scanned tree goes: the diagram and the lists let go of it first, so
            // nothing keeps pointing into it.
            rootRemoved = true;
            // The highlight is forgotten while the old root is still set, before the tree
            // controller changes the tree.
            m_selection.forgetHighlight();
            m_state.setRoot(nullptr);
        } else if (auto* object = dynamic_cast<FolderSystemItem*>(root->getObject());
                   object && object != top) {
            // The parent of the highest removed folder on the root's branch becomes the root.
            FolderSystemItem* newRoot = nullptr;
            // The walk goes upward and the last match wins. With top /a and root /a/b/c, removing
            // both /a/b/c and /a/b first picks b and then a, so the new root is not itself about
            // to be removed.
            for (FolderSystemItem* folder = object; folder && folder != top; folder = folder->getParent()) {
                if (paths.contains(folder->getFullPath()))
                    newRoot = folder->getParent();
            }
            if (newRoot)
                m_state.setRoot(RadialDiagramState::makeRoot(newRoot));
        }
    }
    m_removingItems.clear();
    // The list is emptied first, so the coming frames cannot touch items of an earlier change.
    const bool changed
        = treeController && treeController->updateAllAfterRemovingFiles(paths, m_removingItems);
    // After the whole tree has gone there is no root to measure again, so this refresh is for a
    // root that remains.
    if (changed && !rootRemoved) {
        m_selection.cleanSelectedItems();
        m_selection.cleanSector();
        m_state.ReinitRootParams();
        m_state.setNeedsDisplayRadialViewandSelection();
    }
    return changed;
}

bool RadialFileUpdates::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& folder)
{
    if (items.empty())
        return false;
    // The end of a running animation clears m_addingItems, so it must come before the new items
    // are put there.
    finishCutAnimation();
    auto treeController = m_state.treeController();
    return treeController && treeController->updateAllAfterCreatingFiles(items, folder, m_addingItems);
}

void RadialFileUpdates::beginCutAnimation()
{
    // This replaces the animation object. The update methods have already called
    // finishCutAnimation by the time it runs, so their earlier cut items are settled.
    m_animations.releaseRDAnimation();
    m_cutAnimation.reset();
    // The animation goes with this object, and its frames with it.
    m_cutAnimation = std::make_unique<RDAnimation>(
        [this](double value) { updateCutAnimationValue(value); }, [this] { stopCutAnimation(); });
    m_cutAnimation->start();
}

void RadialFileUpdates::startCutAnimation()
{
    beginCutAnimation();
}

void RadialFileUpdates::finishCutAnimation()
{
    // Its last frame and its end: the cut items leave the tree and the lists follow.
    if (m_cutAnimation && m_cutAnimation->isAnimating())
        m_cutAnimation->stopAnimation();
}

bool RadialFileUpdates::isAnimating() const
{
    return m_cutAnimation && m_cutAnimation->isAnimating();
}

void RadialFileUpdates::updateCutAnimationValue(double value)
{
    // A value that is not finite counts as 1, the finished state, since clamp alone would let NaN
    // through into the sizes.
    const double p = std::clamp(std::isfinite(value) ? value : 1.0, 0.0, 1.0);
    for (const ItemRef& cut : m_removingItems) {
        FolderSystemItem* parent = cut ? cut->getParent() : nullptr;
        if (!parent)
            continue;
        // The parent changes by the difference between two readings, not by a share worked out
        // here, so rounding in the item's size cannot drift into the parent. If the item reads 750
        // before and 500 after, the parent loses 250.
        const std::int64_t before = cut->gettotalsize();
        CutItems::setDrawCoefficient(*cut, 1.0 - p);
        parent->decreaseTotalSize(before - cut->gettotalsize());
    }
    for (const ItemRef& cut : m_addingItems) {
        FolderSystemItem* parent = cut ? cut->getParent() : nullptr;
        if (!parent)
            continue;
        // The mirror of the loop above: the coefficient rises with p, and the parent gains what
        // the item gains.
        const std::int64_t before = cut->gettotalsize();
        CutItems::setDrawCoefficient(*cut, p);
        parent->increaseTotalSize(cut->gettotalsize() - before);
    }
    if (m_recoveryResult)
        m_recoveryResult->updateSizeWith(p);
    // Sectors are fractions of the scene's total, so it has to follow the root's changed size
    // before the repaint.
    RadialScene& scene = m_state.scene();
    if (const VolumeFolderProtocol* root = scene.root(); root && root->getTheSize() != scene.totalSize())
        scene.setTotalSize(root->getTheSize());
    m_state.setNeedsDisplayRadialViewandSelection();
}

void RadialFileUpdates::stopCutAnimation()
{
    // The frames have been taking the size from the parents, so the items are merely detached
    // here. releaseFileItem has no frames before it and recalculates instead.
    for (const ItemRef& cut : m_removingItems) {
        if (FolderSystemItem* parent = cut ? cut->getParent() : nullptr)
            parent->removeChild(cut.get());
    }
    m_removingItems.clear();
    for (const ItemRef& cut : m_addingItems) {
        if (cut)
            CutItems::replaceToSuperItem(*cut);
    }
    m_addingItems.clear();
    // The lists get the root after both loops, when the tree has its final children.
    m_state.applyRootForLists();
    m_state.setNeedsDisplayRadialViewandSelection();
    // The scan controller's header shows a size the animation has only now made final.
    if (const std::shared_ptr<DiagramTreeController> treeController = m_state.treeController())
        treeController->fileOperationDidSettle();
    // The animation ends inside its own stop callback: it goes once that has returned.
    if (m_cutAnimation)
        m_cutAnimation.release()->deleteLater();
    // The field is emptied before the completion runs, so a completion that starts another
    // recovery does not have its new result wiped.
    if (const std::shared_ptr<RecoveryResultObject> recovery = std::exchange(m_recoveryResult, nullptr);
        recovery && recovery->completion())
        recovery->completion()();
}

void RadialFileUpdates::releaseFileItem(const ItemRef& item)
{
    FolderSystemItem* parent = item ? item->getParent() : nullptr;
    VolumeFolderProtocol* root = m_state.rootItem();
    if (!root || !parent)
        return;
    std::shared_ptr<VolumeFolderProtocol> newRoot;
    // The replacement root is built while the item still hangs in the tree and its parent can be
    // read.
    if (const FolderSystemItem* folder = item->asFolder(); folder && root->getObject()->isMe(folder))
        newRoot = RadialDiagramState::makeRoot(parent);
    // The selection lets go of the item before it leaves the tree.
    m_selection.forget(item.get());
    // The parent's totals drop by the item at once; `item` keeps the item alive meanwhile.
    parent->removeChildAndRecalc(item.get());
    if (newRoot) {
        m_state.setRoot(std::move(newRoot));
    } else {
        m_state.ReinitRootParams();
        m_state.setNeedsDisplayRadialViewandSelection();
    }
    // The sectors have moved under a cursor that stood still, so what it points at is worked out
    // again.
    m_pointer.refreshPointerAtCursor();
}

void RadialFileUpdates::removeFileByItem(const ItemRef& item)
{
    if (!item)
        return;
    // The tree is not changed here; the request goes to the collection's actions, and without them
    // nothing happens.
    if (const std::shared_ptr<DiagramCollectionActions> actions = m_commands.collectionActions())
        actions->doDeleteItemsToTrash({ item });
}

void RadialFileUpdates::purgeableSpaceCleanerStateChanged(bool processing)
{
    // The label is tracked by a QPointer, which turns null when the widget is destroyed.
    FlashingLabel* label = m_freeingUpLabel;
    if (!label)
        return;
    if (processing) {
        label->configureWith(int(freeingUpOperationState));
        label->show();
    } else {
        label->configureWith(0);
        label->hide();
    }
}

void RadialFileUpdates::purgeableSpaceCleanerNotifyAboutPerformRecovery(
    std::shared_ptr<RecoveryResultObject> result)
{
    if (!result)
        return;
    // Order matters: stopCutAnimation takes m_recoveryResult and runs its completion. Storing the
    // new result first would complete it before a single frame of its own had played.
    finishCutAnimation();
    m_recoveryResult = std::move(result);
    beginCutAnimation();
}

FileSystemItem* RadialFileUpdates::purgeableSpaceCleanerRequestItemForSelectedVolume()
{
    VolumeFolderProtocol* root = m_state.rootItem();
    if (!root)
        return nullptr;
    // The cast yields null when the root shows a folder and not a volume, and the caller then gets
    // null.
    auto* volume = dynamic_cast<VolumeSystemItem*>(root->getObject());
    return volume ? volume->purgeableSpaceItem() : nullptr;
}

void RadialFileUpdates::doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state)
{
    // The old state has to be read before configureWith overwrites it. Without a label it counts
    // as raw value 0.
    FlashingLabel* label = m_freeingUpLabel;
    // The label keeps the state it shows as its raw value.
    const auto oldState = DoCollectionCurrentOperationState(label ? label->currentState() : 0);
    if (label)
        label->configureWith(int(state));
    if (!PurgeableSpaceCleaner::needUpdatePurgeableSpaceWithOldState(oldState, state))
        return;
    // A finished move, removal or copy changed what the volume can purge.
    if (const std::shared_ptr<PurgeableSpaceCleaner> purgeable = m_purgeableCleaner.lock();
        purgeable && m_state.rootItem())
        purgeable->updateValueFor(dynamic_cast<FileSystemItem*>(m_state.rootItem()->getObject()));
}
