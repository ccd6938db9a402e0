/*
 * Remembers where the user was browsing in each scan result and turns the remembered path back
 * into a folder when the result is shown again. Saving, resetting and fetching a state all go
 * through keyForRoot, so calls made with different folders of one result meet at the same state. A
 * path is remembered rather than a folder, so restoring looks it up in the row's current tree.
 */
#include "Space_Atlas/viewstate/StateSaverManager.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "Space_Atlas/viewstate/VolumeState.h"

// With a scan of /Data, the diagram root /Data/a/b gives the key /Data, the same key the scan root
// gives for itself.
QByteArray StateSaverManager::keyForRoot(const VolumeFolderProtocol& root)
{
    if (const FolderSystemItem* top = root.getTopParent())
        return top->getFullPath();
    return root.getFullPath();
}

std::shared_ptr<VolumeState> StateSaverManager::stateForKey(const QByteArray& key)
{
    // The operator inserts a null pointer for a new key, and the reference lets the lines below
    // fill that same slot without a second lookup.
    std::shared_ptr<VolumeState>& state = m_volumesRootCache[key];
    if (!state)
        state = std::make_shared<VolumeState>(key);
    return state;
}

std::shared_ptr<VolumeStateObject> StateSaverManager::getStateObjectForRoot(const VolumeFolderProtocol* root)
{
    if (!root)
        return nullptr;
    return stateForKey(keyForRoot(*root));
}

void StateSaverManager::saveRoot(const VolumeFolderProtocol* root)
{
    if (!root)
        return;
    stateForKey(keyForRoot(*root))->setRootPath(root->getFullPath());
}

void StateSaverManager::resetForRoot(const VolumeFolderProtocol* root)
{
    if (!root)
        return;
    const QByteArray key = keyForRoot(*root);
    const auto found = m_volumesRootCache.constFind(key);
    if (found == m_volumesRootCache.constEnd())
        return;
    (*found)->setRootPath(key);
    (*found)->saveWithLongestPath(std::nullopt, {});
}

std::shared_ptr<VolumeFolderProtocol> StateSaverManager::restoreRootForTopLevelItem(
    const std::shared_ptr<TopLevelItem>& row)
{
    if (!row)
        return nullptr;
    const std::shared_ptr<FolderSystemItem> scanRoot = row->scannedRoot();
    if (!scanRoot)
        return row;
    // The folder shares ownership of its tree through the scan root's control block.
    const auto asRoot = [&scanRoot](FolderSystemItem* folder) {
        return std::shared_ptr<VolumeFolderProtocol>(scanRoot, static_cast<VolumeFolderProtocol*>(folder));
    };
    const auto found = m_volumesRootCache.constFind(scanRoot->getFullPath());
    if (found == m_volumesRootCache.constEnd())
        return asRoot(scanRoot.get());
    // The remembered folder may be gone (removed, or not read by this scan): its deepest
    // ancestor still in the result stands for it, and nothing is added to the tree.
    if (FolderSystemItem* folder = TreePathLookup::getDeepestFolderItemOnPath(*scanRoot, (*found)->rootPath()))
        return asRoot(folder);
    return asRoot(scanRoot.get());
}
