#pragma once

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/DoCollectionCurrentOperationState.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceCleanerListener.h"

#include <QPointer>
#include <QByteArrayList>

#include <memory>
#include <vector>

class FlashingLabel;
class PurgeableSpaceCleaner;
class QUrl;
class RDAnimation;
class RadialAnimations;
class RadialCommands;
class RadialDiagramState;
class RadialPointerInput;
class RadialSelection;
class VolumeFolderProtocol;
class RecoveryResultObject;

// The diagram after file operations: the trees follow removed and created paths, and the
// change plays as the one-second cut animation in which removed sectors shrink away and
// created ones grow in; freed purgeable space shrinks the same way. The status label over
// the diagram follows the collection's commands and the purgeable-space cleaner.
class RadialFileUpdates : public PurgeableSpaceCleanerListener {
public:
    RadialFileUpdates(RadialDiagramState& state, RadialSelection& selection, RadialPointerInput& pointer,
        RadialCommands& commands, RadialAnimations& animations);
    RadialFileUpdates(const RadialFileUpdates&) = delete;
    RadialFileUpdates& operator=(const RadialFileUpdates&) = delete;

    // The cleaner of the context menu, which also tells this object about its recoveries;
    // `self` is this object as its owner shares it.
    void setPurgeableSpaceCleaner(
        std::weak_ptr<PurgeableSpaceCleaner> cleaner, std::weak_ptr<PurgeableSpaceCleanerListener> self);
    const std::weak_ptr<PurgeableSpaceCleaner>& purgeableSpaceCleaner() const { return m_purgeableCleaner; }
    // The status label over the diagram that flashes while a collection command or a
    // freeing of purgeable space runs.
    void setFreeingUpPurgeableSpaceLabel(FlashingLabel* label);
    FlashingLabel* freeingUpPurgeableSpaceLabel() const;

    // The trees follow the removed paths (true when they changed); a removed root moves up
    // to its parent, and a removed scanned top folder leaves the diagram and the lists
    // before its tree goes.
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths);
    bool updateAllAfterCreatingFiles(const std::vector<CopiedFileItem>& items, const QUrl& folder);
    // The cut animation. It runs on the main loop and the call returns at once; at its end
    // the cut items leave the tree and the lists get the root again. A tree update that comes
    // meanwhile first brings the running one to its end.
    void startCutAnimation();
    void beginCutAnimation();
    // Brings a running cut animation to its end at once.
    void finishCutAnimation();
    RDAnimation* cutAnimation() const { return m_cutAnimation.get(); }
    bool isAnimating() const;
    void updateCutAnimationValue(double value);
    void stopCutAnimation();
    // Takes one item out of the tree and the diagram at once, without animation; a released
    // root moves up to its parent.
    void releaseFileItem(const ItemRef& item);
    // Hands the one item to the collection's move to the Trash.
    void removeFileByItem(const ItemRef& item);

    // PurgeableSpaceCleanerListener: the status label while space is freed, and the
    // purgeable sector shrinking in the cut animation when the result arrives.
    void purgeableSpaceCleanerStateChanged(bool processing) override;
    void purgeableSpaceCleanerNotifyAboutPerformRecovery(
        std::shared_ptr<RecoveryResultObject> result) override;
    FileSystemItem* purgeableSpaceCleanerRequestItemForSelectedVolume() override;
    const std::shared_ptr<RecoveryResultObject>& recoveryResultObject() const { return m_recoveryResult; }

    // The collection's command state on the status label; after a move, removal or copy the
    // root volume's purgeable space is read again.
    void doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState state);

private:
    RadialDiagramState& m_state;
    RadialSelection& m_selection;
    RadialPointerInput& m_pointer;
    RadialCommands& m_commands;
    RadialAnimations& m_animations;
    std::vector<ItemRef> m_removingItems;
    std::vector<ItemRef> m_addingItems;
    std::unique_ptr<RDAnimation> m_cutAnimation;
    std::shared_ptr<RecoveryResultObject> m_recoveryResult;
    QPointer<FlashingLabel> m_freeingUpLabel;
    std::weak_ptr<PurgeableSpaceCleaner> m_purgeableCleaner;
};
