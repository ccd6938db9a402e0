#pragma once

#include <QHash>
#include <QByteArray>

#include <memory>

class TopLevelItem;
class VolumeFolderProtocol;
class VolumeState;
class VolumeStateObject;

// The browsing state of every scan result of this run, in memory only, keyed by the full
// path of the scan's root folder: all diagram roots inside one result share one state.
// Entries are never removed; a rescan of the same folder reuses (and resets) its entry.
// Main thread only.
class StateSaverManager {
public:
    // Each takes null as "nothing": no state is made and null is answered.
    std::shared_ptr<VolumeStateObject> getStateObjectForRoot(const VolumeFolderProtocol* root);
    // Records `root` as the last diagram root of its scan result.
    void saveRoot(const VolumeFolderProtocol* root);
    // A new scan starts: the remembered root goes back to the scan root and the longest path
    // and selection are emptied (the active item stays). Makes no state.
    void resetForRoot(const VolumeFolderProtocol* root);
    // What the diagram shows for a row: the row itself while it has no result, else the
    // remembered folder of its result, or its deepest ancestor there when the folder is not
    // in the result, else the result's root. Never adds items to the result.
    std::shared_ptr<VolumeFolderProtocol> restoreRootForTopLevelItem(
        const std::shared_ptr<TopLevelItem>& row);

    // The scan result an item belongs to: its top folder's full path, or its own.
    static QByteArray keyForRoot(const VolumeFolderProtocol& root);
    bool hasStateForKey(const QByteArray& key) const { return m_volumesRootCache.contains(key); }

private:
    std::shared_ptr<VolumeState> stateForKey(const QByteArray& key);

    QHash<QByteArray, std::shared_ptr<VolumeState>> m_volumesRootCache;
};
