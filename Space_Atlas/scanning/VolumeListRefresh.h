#pragma once

#include <QByteArray>

class CSTreeController;

// Keeps the volume list's rows current: they follow the system's mount table, the volumes'
// sizes are read again every ten seconds (twenty after start-up), and the header above the
// lists shows the selected row's current sizes.
class VolumeListRefresh {
public:
    static constexpr int firstVolumeRefreshMilliseconds = 20'000;
    static constexpr int volumeRefreshMilliseconds = 10'000;

    explicit VolumeListRefresh(CSTreeController& controller);
    VolumeListRefresh(const VolumeListRefresh&) = delete;
    VolumeListRefresh& operator=(const VolumeListRefresh&) = delete;

    // The rows follow the mount table (tell mountsChanged after each change; the two
    // handlers take one volume each).
    void mountsChanged();
    void didMountVolume(const QByteArray& path);
    void didUnmountVolume(const QByteArray& path);
    // Builds the rows again, keeping the selected one.
    void fillVolumesTable(bool makeVisible);
    void simpleUpdateVolumesInfo();
    // Shows the selected row's current sizes in the header above the lists.
    void refreshSelectedRowInfo();
    void periodicUpdateVolumesInfo();
    void scheduleVolumeRefresh(int milliseconds);

private:
    CSTreeController& m_controller;
};
