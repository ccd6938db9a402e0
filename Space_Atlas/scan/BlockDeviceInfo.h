#pragma once

#include <QString>

#include <optional>

// What /sys/dev/block/MAJ:MIN tells about the device of a mounted volume, in the terms the
// volume rows use. Linux has no disk-arbitration description: what it lacks stays empty.
struct BlockDeviceInfo {
    // Device protocols the volume rows know by name.
    static constexpr const char* kUsb = "USB";
    static constexpr const char* kVirtualInterface = "Virtual Interface";
    static constexpr const char* kSata = "SATA";

    QString name; // the kernel's device name: "sda1", "loop0", "sr0"
    QString protocol; // "USB", "Virtual Interface" (loop), "SATA" (ATA, optical), "PCI-Express" (NVMe), ...
    QString model; // empty when the device names none
    bool removable = false; // removable media, or a USB device
    bool readOnly = false;
    int mediaClass = 0; // 0 other, 1 CD media (every sr* device: Linux does not tell the disc kind)

    // `sysRoot` is "/sys" except in tests. Answers nothing for a device sysfs does not know.
    static std::optional<BlockDeviceInfo> read(
        unsigned major, unsigned minor, const QString& sysRoot = QStringLiteral("/sys"));
    // By the kernel's name ("sda5"), for file systems that report an anonymous device number
    // in the mount table (btrfs).
    static std::optional<BlockDeviceInfo> readByName(
        const QString& name, const QString& sysRoot = QStringLiteral("/sys"));

private:
    static std::optional<BlockDeviceInfo> readAt(const QString& sysfsLink);
};
