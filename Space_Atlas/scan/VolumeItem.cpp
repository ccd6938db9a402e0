/*
 * Fills a volume row with the traits of its block device, then uses them to choose its section and
 * to compare it with other rows. The traits come from a ready VolumeDescription or from asking
 * MountedVolumes about the row's path; both ways end in applyDevice, which replaces the whole set.
 * sectionFor and ifHavetheSameChars read the network flag, protocol and media class, and isEqual
 * builds on the latter. The optional texts are read and written under propertiesLock, so their
 * getters hand out copies.
 */
#include "Space_Atlas/scan/VolumeItem.h"

#include "Space_Atlas/scan/MountedVolumes.h"


namespace {

// A text this row lacks counts as a match.
bool sameText(const std::optional<QString>& mine, const std::optional<QString>& other)
{
    // One-sided: with a model here and none in the other row the answer is false, the other way
    // round it is true.
    return !mine || mine == other;
}

} // namespace

VolumeItem::VolumeItem(
    const QByteArray& path, const QString& name, std::int64_t size, std::int64_t nfreesize, std::int64_t nodes)
    : TopLevelItem(path, name, size, nfreesize, nodes)
    , m_availableSize(nfreesize)
{
    // Fills only the device traits and the network and boot flags; removable, writable and
    // unmountable keep their defaults, and the available size stays equal to the given free size.
    getDeepInfo();
}

VolumeItem::VolumeItem(const VolumeDescription& volume)
    : TopLevelItem(volume.path, volume.name, volume.size, volume.freeSize, volume.nodes)
    , m_network(volume.network)
    , m_availableSize(volume.availableSize)
    , m_removable(volume.removable)
    , m_writable(volume.writable)
    , m_unmountable(volume.unmountable)
    , m_bootable(volume.bootable)
{
    applyDevice(volume.device);
}

bool VolumeItem::getDeepInfo()
{
    const std::optional<VolumeDescription> volume = MountedVolumes().describe(getPath());
    // Runs even when no device was found, to drop what an earlier read left behind.
    applyDevice(volume ? volume->device : std::nullopt);
    // A path the mount table does not describe counts as a network volume.
    m_network = !volume || volume->network;
    setDAVolumeKind(std::nullopt);
    m_bootable = getPath() == "/";
    return volume && volume->device;
}

void VolumeItem::applyDevice(const std::optional<BlockDeviceInfo>& device)
{
    // One lock spans reset and refill, so when a device follows, no reader of a text meets the
    // cleared state in between. Members are assigned directly because the setters take this same
    // lock.
    std::lock_guard lock(propertiesLock());
    m_DADeviceProtocol.reset();
    m_DADeviceModel.reset();
    m_DAMediaWritable.reset();
    m_mpBSDName.reset();
    m_internal = -1;
    m_mediaClass = 0;
    if (!device)
        return;
    m_mpBSDName = device->name;
    m_DADeviceProtocol = device->protocol;
    // An empty model stays unset, so sameText lets it match instead of demanding another empty
    // text.
    if (!device->model.isEmpty())
        m_DADeviceModel = device->model;
    m_DAMediaWritable = device->readOnly ? QStringLiteral("0") : QStringLiteral("1");
    m_internal = device->removable ? 0 : 1;
    m_mediaClass = device->mediaClass;
}

bool VolumeItem::isEqual(const TopLevelItem& other) const
{
    const auto* volume = dynamic_cast<const VolumeItem*>(&other);
    if (!volume || !TopLevelItem::isEqual(other) || !ifHavetheSameChars(*volume))
        return false;
    return m_bootable == volume->isBootable() && volume->isInternal() == m_internal
        && volume->getMediaClass() == m_mediaClass
        && sameText(DADeviceProtocol(), volume->DADeviceProtocol())
        && sameText(DADeviceModel(), volume->DADeviceModel())
        && sameText(DAMediaWritable(), volume->DAMediaWritable())
        && sameText(DAVolumeKind(), volume->DAVolumeKind()) && sameText(mpBSDName(), volume->mpBSDName());
}

// A row of another type gives only the base properties. m_useFreeSector is not among the members
// copied here.
void VolumeItem::setPropsFrom(const TopLevelItem& other)
{
    TopLevelItem::setPropsFrom(other);
    const auto* volume = dynamic_cast<const VolumeItem*>(&other);
    if (!volume)
        return;
    m_network = volume->m_network;
    m_availableSize = volume->m_availableSize;
    m_removable = volume->m_removable;
    m_writable = volume->m_writable;
    m_unmountable = volume->m_unmountable;
    m_ejectable = volume->m_ejectable;
    m_automounted = volume->m_automounted;
    m_bootable = volume->m_bootable;
    m_files = volume->m_files;
    m_folders = volume->m_folders;
    m_internal = volume->m_internal;
    m_mediaClass = volume->m_mediaClass;
    setDADeviceProtocol(volume->DADeviceProtocol());
    setDADeviceModel(volume->DADeviceModel());
    setDAMediaWritable(volume->DAMediaWritable());
    setDAVolumeKind(volume->DAVolumeKind());
    const std::optional<QString> bsdName = volume->mpBSDName();
    // The other row's getter has already released its lock, so the two locks are never held
    // together.
    std::lock_guard lock(propertiesLock());
    m_mpBSDName = bsdName;
}

bool VolumeItem::ifHavetheSameChars(const VolumeItem& other) const
{
    if (m_network != other.m_network)
        return false;
    const std::optional<QString> mine = DADeviceProtocol();
    const std::optional<QString> theirs = other.DADeviceProtocol();
    // Two rows without a protocol match whatever their media class; if just one has a protocol,
    // the last line gives false.
    if (!mine && !theirs)
        return true;
    return mine && theirs && *mine == *theirs && m_mediaClass == other.m_mediaClass;
}

// The order of the tests decides. The disk image and optical tests come before the m_internal
// test, which would otherwise claim removable devices: SATA with media class 2 and m_internal 0
// gives opticalDisks, while the same row with class 0 falls through to externalDisks.
VolumeSection VolumeItem::sectionFor(const VolumeItem* row)
{
    if (!row)
        return VolumeSection::storages;
    if (row->m_network)
        return VolumeSection::networkDisks;
    const std::optional<QString> protocol = row->DADeviceProtocol();
    if (!protocol)
        return VolumeSection::storages;
    if (*protocol == QLatin1String(BlockDeviceInfo::kVirtualInterface))
        return VolumeSection::diskImages;
    if (*protocol == QLatin1String(BlockDeviceInfo::kUsb))
        return VolumeSection::externalDisks;
    if (*protocol == QLatin1String(BlockDeviceInfo::kSata)
        && (row->m_mediaClass == 1 || row->m_mediaClass == 2))
        return VolumeSection::opticalDisks;
    // Linux: removable media on another bus (a card reader) are external disks too.
    if (row->m_internal == 0)
        return VolumeSection::externalDisks;
    return VolumeSection::storages;
}

std::optional<QString> VolumeItem::mpBSDName() const
{
    std::lock_guard lock(propertiesLock());
    return m_mpBSDName;
}

std::optional<QString> VolumeItem::DADeviceProtocol() const
{
    std::lock_guard lock(propertiesLock());
    return m_DADeviceProtocol;
}

void VolumeItem::setDADeviceProtocol(std::optional<QString> text)
{
    std::lock_guard lock(propertiesLock());
    m_DADeviceProtocol = std::move(text);
}

std::optional<QString> VolumeItem::DADeviceModel() const
{
    std::lock_guard lock(propertiesLock());
    return m_DADeviceModel;
}

void VolumeItem::setDADeviceModel(std::optional<QString> text)
{
    std::lock_guard lock(propertiesLock());
    m_DADeviceModel = std::move(text);
}

std::optional<QString> VolumeItem::DAMediaWritable() const
{
    std::lock_guard lock(propertiesLock());
    return m_DAMediaWritable;
}

void VolumeItem::setDAMediaWritable(std::optional<QString> text)
{
    std::lock_guard lock(propertiesLock());
    m_DAMediaWritable = std::move(text);
}

std::optional<QString> VolumeItem::DAVolumeKind() const
{
    std::lock_guard lock(propertiesLock());
    return m_DAVolumeKind;
}

void VolumeItem::setDAVolumeKind(std::optional<QString> text)
{
    std::lock_guard lock(propertiesLock());
    m_DAVolumeKind = std::move(text);
}
