#pragma once

#include "Space_Atlas/scan/BlockDeviceInfo.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// One mounted volume as the volume list shows it.
struct VolumeDescription {
    QByteArray path; // the mount point, the file system's bytes
    QString name; // the file-system label, else the mount point's last component ("/" for the root)
    std::int64_t size = 0; // capacity in bytes
    std::int64_t freeSize = 0; // bytes no file uses, so that size - freeSize is the used space
    std::int64_t availableSize = 0; // bytes the user can write (without the blocks kept for root)
    std::int64_t nodes = 0; // file-system nodes (inodes)
    QString fsType;
    bool network = false; // a network file system, by its type
    bool removable = false;
    bool writable = true;
    bool unmountable = false;
    bool bootable = false; // the volume of "/"
    // None for network file systems and for local ones on no block device (zfs, overlay).
    std::optional<BlockDeviceInfo> device;
};
