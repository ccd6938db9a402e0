#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class MountedVolumes;
class ScanFolderLists;
class ScanRowDisplay;
class Scheduler;
struct ScanSharedState;

// Keeps the volume list's rows current: they follow the system's mount table, the volumes'
// sizes are read again every ten seconds (twenty after start-up), and the header above the
// lists shows the selected row's current sizes.
class VolumeListRefresh : public QObject {
public:
    static constexpr int firstVolumeRefreshMilliseconds = 20'000;
    static constexpr int volumeRefreshMilliseconds = 10'000;

    // The rows of `state`'s model and of `folders`; the header is `rows`' overview; the
    // refreshes run on `scheduler`; the mount table is `volumes`' (the system's when null).
    VolumeListRefresh(const ScanSharedState& state, const ScanFolderLists& folders, const ScanRowDisplay& rows,
        Scheduler& scheduler, std::shared_ptr<const MountedVolumes> volumes);
    VolumeListRefresh(const VolumeListRefresh&) = delete;
    VolumeListRefresh& operator=(const VolumeListRefresh&) = delete;

    // Builds the volume list's rows again from the model's volumes and the folder lists,
    // keeping the selected one.
    static void fillVolumesTable(const ScanSharedState& state, const ScanFolderLists& folders, bool makeVisible);

    // The rows follow the mount table (tell mountsChanged after each change; the two
    // handlers take one volume each).
    void mountsChanged();
    void didMountVolume(const QByteArray& path);
    void didUnmountVolume(const QByteArray& path);
    void fillVolumesTable(bool makeVisible) { fillVolumesTable(m_state, m_folders, makeVisible); }
    void simpleUpdateVolumesInfo();
    // Shows the selected row's current sizes in the header above the lists.
    void refreshSelectedRowInfo();
    void periodicUpdateVolumesInfo();
    void scheduleVolumeRefresh(int milliseconds);

private:
    const ScanSharedState& m_state;
    const ScanFolderLists& m_folders;
    const ScanRowDisplay& m_rows;
    Scheduler& m_scheduler;
    std::shared_ptr<const MountedVolumes> m_volumes;
};
