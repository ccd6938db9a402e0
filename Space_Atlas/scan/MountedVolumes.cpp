/*
 * Picks the volumes to show out of the mount table and describes one of them. The raw table is
 * parsed, entries hidden by a later mount are dropped, and the rest pass isListedMount(); both
 * mountedVolumePaths() and describe() start from that list. describe() then adds sizes, the block
 * device found below the sys root and a label from the dev root. The table is fetched again on
 * each call, so the answers follow mounts and unmounts, and a path listed earlier may no longer be
 * described.
 */
#include "Space_Atlas/scan/MountedVolumes.h"

#include "Space_Atlas/scan/MountTable.h"
#include "platform/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

#include <cstdlib>

namespace {

// File systems that hold no user data, or only the system's view of itself.
bool isPseudoFileSystem(const QString& type)
{
    // Compared as whole names with the FUSE subtype, so "fuse.portal" is excluded while
    // "fuse.sshfs" is not.
    static const QStringList types = {
        "proc",
        "sysfs",
        "cgroup",
        "cgroup2",
        "devpts",
        "devtmpfs",
        "tracefs",
        "debugfs",
        "securityfs",
        "pstore",
        "bpf",
        "configfs",
        "fusectl",
        "mqueue",
        "hugetlbfs",
        "autofs",
        "binfmt_misc",
        "nsfs",
        "efivarfs",
        "rpc_pipefs",
        "selinuxfs",
        "tmpfs",
        "ramfs",
        "overlay",
        "aufs",
        "nfsd",
        "sunrpc",
        "fuse.gvfsd-fuse",
        "fuse.portal",
        "fuse.lxcfs",
        "fuse.snapfuse",
    };
    return types.contains(type);
}

// Mount points of the system's own plumbing. Removable media mount below /run/media.
bool isSystemMountPoint(const QByteArray& path)
{
    // Must come before the loop, where "/run" would also cover these paths.
    if (path.startsWith("/run/media/") || path == "/run/media")
        return false;
    static const QByteArrayList roots = { "/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/var/lib/docker",
        "/var/lib/snapd", "/var/snap" };
    for (const QByteArray& root : roots) {
        // Adding the slash keeps "/dev" from matching a folder such as "/development".
        if (path == root || path.startsWith(root + '/'))
            return true;
    }
    return false;
}

// udev writes the bytes of a label that are not safe in a file name as "\xHH".
QString decodeUdevName(const QString& name)
{
    const QByteArray in = QFile::encodeName(name);
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        bool ok = false;
        // "My\x20Disk" gives "My Disk": the two digits after "\x" are read as hexadecimal 20,
        // which is 32. If they are not a number, `ok` stays false and the backslash is copied
        // unchanged.
        const int byte
            = i + 3 < in.size() && in[i] == '\\' && in[i + 1] == 'x' ? in.mid(i + 2, 2).toInt(&ok, 16) : 0;
        if (ok) {
            out.append(char(byte));
            i += 3;
        } else {
            out.append(in[i]);
        }
    }
    // Decoded after all bytes are collected, because one UTF-8 character can span several escapes.
    return QString::fromUtf8(out);
}

// btrfs and zfs report an anonymous device number (major 0) for a disk-backed volume.
bool isOnBlockDevice(const MountEntry& entry)
{
    static const QStringList diskFileSystems = { "btrfs", "zfs", "bcachefs" };
    return entry.major != 0 || entry.source.startsWith("/dev/")
        || diskFileSystems.contains(entry.fsType);
}

// The text shown for the mount point's last component.
QString lastComponent(const QByteArray& path)
{
    const QByteArray name = LocalPath::fileName(path);
    return LocalPath::displayText(name.isEmpty() ? path : name);
}

} // namespace

// A table that cannot be opened counts as empty, which leaves no volumes rather than an error.
MountedVolumes::MountedVolumes()
    : MountedVolumes(
        [] {
            QFile file(QStringLiteral("/proc/self/mountinfo"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        },
        &MountedVolumes::systemSizes, QStringLiteral("/sys"), QStringLiteral("/dev"))
{
}

MountedVolumes::MountedVolumes(MountInfoSource mountInfo, SizesSource sizes, QString sysRoot, QString devRoot)
    : m_mountInfo(std::move(mountInfo))
    , m_sizes(std::move(sizes))
    , m_sysRoot(std::move(sysRoot))
    , m_devRoot(std::move(devRoot))
{
}

bool MountedVolumes::isNetworkFileSystem(const QString& fsType)
{
    static const QStringList types
        = { "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "9p", "glusterfs", "lustre",
              "davfs", "fuse.sshfs", "fuse.glusterfs", "fuse.davfs2", "fuse.rclone", "fuse.s3fs" };
    return types.contains(fsType);
}

bool MountedVolumes::isListedMount(const MountEntry& entry)
{
    // The root comes before the type tests, so a system running from "overlay" or "tmpfs" still
    // lists "/".
    if (entry.mountPoint == "/")
        return true;
    if (isPseudoFileSystem(entry.fsType) || isSystemMountPoint(entry.mountPoint))
        return false;
    // Network mounts must be accepted before the device test: "server:/export" with major 0 would
    // fail it.
    if (isNetworkFileSystem(entry.fsType))
        return true;
    if (!isOnBlockDevice(entry))
        return false;
    // A folder of a file system bind-mounted elsewhere is not another volume; btrfs
    // subvolumes, which also mount a folder of their device, are.
    if (entry.root != "/" && entry.fsType != QLatin1String("btrfs"))
        return false;
    return true;
}

std::vector<MountEntry> MountedVolumes::mountTable() const
{
    // Calling an empty std::function throws, so a missing source is treated as an empty table.
    return MountTable::parse(m_mountInfo ? m_mountInfo() : QByteArray());
}

std::vector<MountEntry> MountedVolumes::listedEntries() const
{
    std::vector<MountEntry> all = mountTable();
    std::vector<MountEntry> listed;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const MountEntry& entry = all[i];
        // A later mount on the same point hides the earlier one.
        bool shadowed = false;
        // The whole table is searched, before any filtering, so even a mount that is not listed
        // itself hides a volume beneath it.
        for (std::size_t j = i + 1; j < all.size() && !shadowed; ++j)
            shadowed = all[j].mountPoint == entry.mountPoint;
        if (!shadowed && isListedMount(entry))
            listed.push_back(entry);
    }
    return listed;
}

QByteArrayList MountedVolumes::mountedVolumePaths() const
{
    QByteArrayList paths;
    for (const MountEntry& entry : listedEntries())
        paths.append(entry.mountPoint);
    return paths;
}

QString MountedVolumes::labelOf(const BlockDeviceInfo& device) const
{
    const QDir labels(m_devRoot + QLatin1String("/disk/by-label"));
    // The labels are links to device nodes, which QDir leaves out unless System is given. A link
    // "Backup" to "sda1" names the device whose name is "sda1".
    for (const QFileInfo& link : labels.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (QFileInfo(link.symLinkTarget()).fileName() == device.name)
            return decodeUdevName(link.fileName());
    }
    return {};
}

std::optional<VolumeDescription> MountedVolumes::describe(const QByteArray& path) const
{
    const std::vector<MountEntry> entries = listedEntries();
    // The bytes must match exactly: "/mnt/usb/" does not find "/mnt/usb".
    const auto found = std::find_if(
        entries.begin(), entries.end(), [&](const MountEntry& entry) { return entry.mountPoint == path; });
    if (found == entries.end())
        return std::nullopt;
    const std::optional<Sizes> sizes = m_sizes ? m_sizes(path) : std::nullopt;
    if (!sizes || (sizes->total == 0 && sizes->free == 0))
        return std::nullopt;

    VolumeDescription volume;
    volume.path = path;
    volume.size = sizes->total;
    volume.freeSize = sizes->free;
    volume.availableSize = sizes->available;
    volume.nodes = sizes->nodes;
    volume.fsType = found->fsType;
    volume.network = isNetworkFileSystem(found->fsType);
    volume.writable = !found->isReadOnly();
    volume.bootable = path == "/";
    volume.unmountable = !volume.bootable;
    // Network mounts keep an empty device, and so are never removable and take their name from the
    // path. Others are looked up by device number first, then by source name when the number is
    // anonymous or finds nothing.
    if (!volume.network) {
        if (found->major != 0)
            volume.device = BlockDeviceInfo::read(found->major, found->minor, m_sysRoot);
        if (!volume.device && found->source.startsWith("/dev/")) {
            // Device-mapper names ("/dev/mapper/root") link to the kernel's name ("dm-0").
            char* resolved = ::realpath(found->source.constData(), nullptr);
            // If the link cannot be resolved, the source's own last component is tried; free()
            // accepts the null pointer.
            const QByteArray device = resolved ? QByteArray(resolved) : found->source;
            std::free(resolved);
            volume.device = BlockDeviceInfo::readByName(QFile::decodeName(LocalPath::fileName(device)), m_sysRoot);
        }
    }
    volume.removable = volume.device && volume.device->removable;
    QString label = volume.device ? labelOf(*volume.device) : QString();
    // The label needs the device found above; without either, the mount point's last component is
    // shown.
    volume.name = label.isEmpty() ? lastComponent(path) : label;
    return volume;
}

std::optional<MountedVolumes::Sizes> MountedVolumes::systemSizes(const QByteArray& mountPoint)
{
    struct statvfs info { };
    if (::statvfs(mountPoint.constData(), &info) != 0)
        return std::nullopt;
    Sizes sizes;
    // statvfs counts blocks in units of f_frsize, not f_bsize: 1000 blocks of 4096 give 4096000
    // bytes. Both factors are widened first so that the product is computed in 64 bits.
    sizes.total = std::int64_t(info.f_blocks) * std::int64_t(info.f_frsize);
    // Blocks no file uses (reserved ones included), so that capacity minus free is what
    // the files take: the walk compares its counted total with that.
    sizes.free = std::int64_t(info.f_bfree) * std::int64_t(info.f_frsize);
    sizes.nodes = std::int64_t(info.f_files);
    sizes.available = std::int64_t(info.f_bavail) * std::int64_t(info.f_frsize);
    return sizes;
}
