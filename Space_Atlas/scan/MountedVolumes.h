#pragma once

#include "Space_Atlas/scan/MountEntry.h"
#include "Space_Atlas/scan/VolumeDescription.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The mounted volumes a person sees in a file manager: "/", block-device and network
// mounts, removable and optical media and loop-mounted images; never pseudo file systems,
// system folders or bind mounts of folders. Read from /proc/self/mountinfo, statvfs and
// /sys/dev/block; every source can be replaced for tests.
class MountedVolumes {
public:
    struct Sizes {
        std::int64_t total = 0;
        std::int64_t free = 0; // blocks no file uses, the reserved ones included
        std::int64_t nodes = 0;
        std::int64_t available = 0; // what an unprivileged user can write
    };
    using MountInfoSource = std::function<QByteArray()>;
    using SizesSource = std::function<std::optional<Sizes>(const QByteArray& mountPoint)>;

    // The system's volumes.
    MountedVolumes();
    MountedVolumes(MountInfoSource mountInfo, SizesSource sizes, QString sysRoot, QString devRoot);

    // Mount points of the volumes to list, in mount order.
    QByteArrayList mountedVolumePaths() const;
    // The volume mounted at `path`; nothing when it is not one to list or its sizes cannot
    // be read, or when both its size and its free space are 0.
    std::optional<VolumeDescription> describe(const QByteArray& path) const;

    // Every mount of the table, listed or not.
    std::vector<MountEntry> mountTable() const;

    // Whether a mount is one a person would look for (the mount-point test aside).
    static bool isListedMount(const MountEntry& entry);
    static bool isNetworkFileSystem(const QString& fsType);
    // statvfs of the path.
    static std::optional<Sizes> systemSizes(const QByteArray& mountPoint);

private:
    // The entries to list: the last mount on each mount point, filtered.
    std::vector<MountEntry> listedEntries() const;
    QString labelOf(const BlockDeviceInfo& device) const;

    MountInfoSource m_mountInfo;
    SizesSource m_sizes;
    QString m_sysRoot;
    QString m_devRoot;
};
