/*
 * Turns a block device's number or name into the facts sysfs holds about it. Both public readers
 * only build a sysfs path; readAt resolves it to the device's real folder, whose path, name and
 * attribute files then supply the fields. An attribute that cannot be read comes back as an empty
 * string, so a missing one never fails the whole read.
 */
#include "Space_Atlas/scan/BlockDeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString readAttribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// The bus, from the device's place in the sysfs device tree.
QString protocolOf(const QString& devicePath, const QString& name)
{
    // Loop devices also lie under /virtual/, so they must be caught before the general test
    // further down names them Virtual.
    if (name.startsWith(QLatin1String("loop")) || devicePath.contains(QLatin1String("/virtual/block/loop")))
        return QString::fromLatin1(BlockDeviceInfo::kVirtualInterface);
    // Optical drives speak ATAPI whatever carries them, and are shown as optical disks.
    if (name.startsWith(QLatin1String("sr")))
        return QString::fromLatin1(BlockDeviceInfo::kSata);
    if (devicePath.contains(QLatin1String("/usb")))
        return QString::fromLatin1(BlockDeviceInfo::kUsb);
    if (devicePath.contains(QLatin1String("/nvme")))
        return QStringLiteral("PCI-Express");
    if (devicePath.contains(QLatin1String("/ata")))
        return QString::fromLatin1(BlockDeviceInfo::kSata);
    if (devicePath.contains(QLatin1String("/mmc")))
        return QStringLiteral("Secure Digital");
    if (devicePath.contains(QLatin1String("/virtio")))
        return QStringLiteral("Virtio");
    if (devicePath.contains(QLatin1String("/virtual/")))
        return QStringLiteral("Virtual");
    return QStringLiteral("SCSI");
}

} // namespace

std::optional<BlockDeviceInfo> BlockDeviceInfo::read(unsigned major, unsigned minor, const QString& sysRoot)
{
    return readAt(QStringLiteral("%1/dev/block/%2:%3").arg(sysRoot).arg(major).arg(minor));
}

std::optional<BlockDeviceInfo> BlockDeviceInfo::readByName(const QString& name, const QString& sysRoot)
{
    // An empty name would resolve to the class/block folder itself, and a slash or a leading dot
    // could lead out of it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return std::nullopt;
    return readAt(sysRoot + QLatin1String("/class/block/") + name);
}

std::optional<BlockDeviceInfo> BlockDeviceInfo::readAt(const QString& sysfsLink)
{
    // Resolving the link gives the place in the device tree: 8:1 may lead to .../block/sda/sda1,
    // so the name is sda1 while model and removable are read from sda. The result is empty when
    // the link does not exist.
    const QString device = QFileInfo(sysfsLink).canonicalFilePath();
    if (device.isEmpty())
        return std::nullopt;
    BlockDeviceInfo info;
    info.name = QFileInfo(device).fileName();
    // A partition's disk attributes live on the whole disk, its parent folder.
    const QString disk
        = QFileInfo::exists(device + QLatin1String("/partition")) ? QFileInfo(device).absolutePath() : device;
    info.protocol = protocolOf(device, info.name);
    info.model = readAttribute(disk + QLatin1String("/device/model"));
    info.readOnly = readAttribute(device + QLatin1String("/ro")) == QLatin1String("1");
    // USB hard disks commonly report 0 in this attribute, hence the second test on the bus.
    info.removable = readAttribute(disk + QLatin1String("/removable")) == QLatin1String("1")
        || info.protocol == QLatin1String(kUsb);
    if (info.name.startsWith(QLatin1String("sr")))
        info.mediaClass = 1;
    return info;
}
