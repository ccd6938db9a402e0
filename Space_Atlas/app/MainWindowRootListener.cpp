/*
 * Hands each change of the diagram's root on to the state store, the overview with its lists, the
 * cleaner and the collection's footer. The four are held weakly and locked anew in each call, so a
 * part that is gone or was never given just misses its step while the others still get theirs.
 */
#include "Space_Atlas/app/MainWindowRootListener.h"

#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/browser/OverviewOutlineBrowser.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"

MainWindowRootListener::MainWindowRootListener(std::weak_ptr<StateSaverManager> states,
    std::weak_ptr<NoScannedVolumeViewController> overview, std::weak_ptr<PurgeableSpaceCleaner> cleaner)
    : m_states(std::move(states))
    , m_overview(std::move(overview))
    , m_cleaner(std::move(cleaner))
{
}

void MainWindowRootListener::diagramWillShowRoot(VolumeFolderProtocol* root)
{
    // A row of the volume list that was never scanned is no tree item: nothing to refresh.
    if (const std::shared_ptr<PurgeableSpaceCleaner> cleaner = m_cleaner.lock())
        cleaner->startObserveFor(dynamic_cast<FolderSystemItem*>(root));
}

void MainWindowRootListener::diagramDidTakeRoot(VolumeFolderProtocol* root)
{
    if (const std::shared_ptr<StateSaverManager> states = m_states.lock())
        states->saveRoot(root);
    if (const std::shared_ptr<NoScannedVolumeViewController> overview = m_overview.lock())
        overview->updatePathWithRoot(root);
}

void MainWindowRootListener::applyRootForLists(FolderSystemItem* folder)
{
    const std::shared_ptr<NoScannedVolumeViewController> overview = m_overview.lock();
    // The lists are reached through the overview, so without it the state store is not asked
    // either.
    if (!overview)
        return;
    const std::shared_ptr<StateSaverManager> states = m_states.lock();
    // A null folder, or a store that is gone, gives a null state. The call is still made, so that
    // a null folder replaces the root the overview kept before.
    overview->setRoot(folder, folder && states ? states->getStateObjectForRoot(folder) : nullptr);
}

void MainWindowRootListener::diagramScanProgressed(VolumeFolderProtocol* rootObject)
{
    // Only a folder root has columns.
    auto* folder = dynamic_cast<FolderSystemItem*>(rootObject);
    // The overview gets its column browser separately, so outlineVC() can be null while the
    // overview itself is alive.
    const std::shared_ptr<NoScannedVolumeViewController> overview = m_overview.lock();
    if (folder && overview && overview->outlineVC())
        overview->outlineVC()->updateDuringTheScanWithItem(folder);
}

void MainWindowRootListener::collectionUpdateState()
{
    // Empty until setCollection is called, as the constructor does not take the collection.
    if (const std::shared_ptr<DoCollectionController> collection = m_collection.lock())
        collection->footer().updateState();
}
