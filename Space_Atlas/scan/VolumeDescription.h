#pragma once

#include "Space_Atlas/scan/BlockDeviceInfo.h"

#include <QString>

#include <cstdint>
#include <optional>

// One mounted volume as the volume list shows it.
struct VolumeDescription {
    QString path; // the mount point
    QString name; // the file-system label, else the mount point's last component ("/" for the root)
    std::int64_t size = 0; // capacity in bytes
    std::int64_t freeSize = 0; // bytes no file uses, so that size - freeSize is the used space
    std::int64_t nodes = 0; // file-system nodes (inodes)
    QString fsType;
    bool removable = false;
    bool writable = true;
    bool unmountable = false;
    bool bootable = false; // the volume of "/"
    std::optional<BlockDeviceInfo> device; // none for network and other device-less file systems
};
