#pragma once

#include "Space_Atlas/diagram/DiagramRootListener.h"

#include <memory>

class DoCollectionController;
class NoScannedVolumeViewController;
class PurgeableSpaceCleaner;
class StateSaverManager;

// What the main window does when the diagram's root changes: the browsing-state store
// remembers the root of each scan result, the overview shows the root's path, the lists
// below it take the root with its browsing state (and the column browser each progress step
// of its scan), the purgeable-space cleaner refreshes the volumes shown, and the
// collection's main button follows the root.
class MainWindowRootListener : public DiagramRootListener {
public:
    explicit MainWindowRootListener(std::weak_ptr<StateSaverManager> states,
        std::weak_ptr<NoScannedVolumeViewController> overview = {},
        std::weak_ptr<PurgeableSpaceCleaner> cleaner = {});

    void diagramWillShowRoot(VolumeFolderProtocol* root) override;
    void diagramDidTakeRoot(VolumeFolderProtocol* root) override;
    void applyRootForLists(FolderSystemItem* folder) override;
    void diagramScanProgressed(VolumeFolderProtocol* rootObject) override;
    // Only the collection's capsule hides while it is empty (its own state); its buttons stay.
    void updateCollectionView(bool) override { }
    void collectionUpdateState() override;

    void setCollection(std::weak_ptr<DoCollectionController> collection) { m_collection = std::move(collection); }

private:
    std::weak_ptr<StateSaverManager> m_states;
    std::weak_ptr<NoScannedVolumeViewController> m_overview;
    std::weak_ptr<PurgeableSpaceCleaner> m_cleaner;
    std::weak_ptr<DoCollectionController> m_collection;
};
