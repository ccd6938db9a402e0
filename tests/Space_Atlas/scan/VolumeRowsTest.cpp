/*
 * Exercises the rows of a volume and folder list, from one row's fields up to a model that
 * refreshes its list. Descriptions built by hand, or read from an invented mount table, become
 * VolumeItem rows, whose section, sizes, equality and grouping are then compared with known
 * values. Scan results are attached as a root item living in a FileSystemTree, so the tree is kept
 * alive while a row is asked about them. The last test drives CModel through a replaceable volume
 * source, whose table and free space it alters between calls.
 */
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scan/VolumeItemGroup.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

namespace {

// The fixed sizes give the numbers expected further down: 1,000,000,000 less 400,000,000 free
// leaves 600,000,000 occupied, a ratio of 0.6. The network flag is derived from the file system
// type, so a missing device alone does not make a volume a share.
VolumeDescription volume(
    const QString& path, std::optional<BlockDeviceInfo> device, const QString& fsType = "ext4")
{
    VolumeDescription description;
    description.path = QFile::encodeName(path);
    // For "/" the part after the last slash is empty, so a root row has to find its display name
    // elsewhere.
    description.name = path.section('/', -1);
    description.size = 1'000'000'000;
    description.freeSize = 400'000'000;
    description.nodes = 5000;
    description.fsType = fsType;
    description.network = MountedVolumes::isNetworkFileSystem(fsType);
    description.device = std::move(device);
    return description;
}

BlockDeviceInfo device(const char* name, const char* protocol, bool removable = false, int mediaClass = 0)
{
    BlockDeviceInfo info;
    info.name = name;
    info.protocol = protocol;
    info.removable = removable;
    info.mediaClass = mediaClass;
    return info;
}

// The type comes last because it has a default, which lets the cases with a device leave it out.
struct SectionCase {
    const char* what;
    std::optional<BlockDeviceInfo> device;
    VolumeSection section;
    const char* fsType = "ext4";
};

TEST(VolumeRows, sectionsFollowTheDevice)
{
    // Some cases set two hints against each other. The disc is removable and on SATA, yet its
    // media class decides, and a USB disk is external even when it reports itself as fixed.
    const SectionCase cases[] = {
        { "network share", std::nullopt, VolumeSection::networkDisks, "nfs4" },
        { "zfs dataset", std::nullopt, VolumeSection::storages, "zfs" },
        { "loop image", device("loop0", "Virtual Interface"), VolumeSection::diskImages },
        { "USB stick", device("sdb1", "USB", true), VolumeSection::externalDisks },
        { "USB disk said fixed", device("sdc1", "USB", false), VolumeSection::externalDisks },
        { "optical disc", device("sr0", "SATA", true, 1), VolumeSection::opticalDisks },
        { "SATA disk", device("sda2", "SATA"), VolumeSection::storages },
        { "NVMe disk", device("nvme0n1p1", "PCI-Express"), VolumeSection::storages },
        { "card reader", device("mmcblk0p1", "Secure Digital", true), VolumeSection::externalDisks },
    };
    for (const SectionCase& c : cases) {
        const VolumeItem row(volume("/media/x", c.device, c.fsType));
        EXPECT_EQ(row.section(), c.section) << c.what;
        EXPECT_EQ(row.isNetworkVol(), c.section == VolumeSection::networkDisks) << c.what;
        EXPECT_TRUE(row.isVol());
        EXPECT_TRUE(row.isNotScannedVolume());
    }
    // A null device falls back to storages, so the network section of the nfs4 case above cannot
    // come from the missing device.
    EXPECT_EQ(VolumeItem::sectionFor(nullptr), VolumeSection::storages);
}

TEST(VolumeRows, networkFollowsTheFileSystemTypeNotTheMissingDevice)
{
    // The first six are local file systems and the rest network ones. Most have major number 0,
    // which Linux uses for mounts without a block device of their own, so the device number cannot
    // tell the two kinds apart.
    struct Case {
        const char* line; // a mountinfo line; no device of the fixture's /sys is known
        bool network;
    } cases[] = {
        { "1 0 0:30 / / rw - overlay overlay rw,lowerdir=/l,upperdir=/u,workdir=/w", false },
        { "2 1 0:31 / /tank/home rw - zfs tank/home rw", false },
        { "3 1 0:32 /@data /data rw - btrfs /dev/sdz5 rw", false },
        { "4 1 253:9 / /srv rw - xfs /dev/mapper/vg-srv rw", false },
        { "5 1 0:33 / /mnt/ntfs rw - fuse.ntfs-3g /dev/sdz1 rw", false },
        { "6 1 0:34 / /mnt/pool rw - bcachefs pool rw", false },
        { "7 1 0:40 / /mnt/nfs rw - nfs server:/export rw", true },
        { "8 1 0:41 / /mnt/nfs4 rw - nfs4 server:/export rw", true },
        { "9 1 0:42 / /mnt/smb rw - cifs //nas/share rw", true },
        { "10 1 0:43 / /mnt/smb3 rw - smb3 //nas/share rw", true },
        { "11 1 0:44 / /mnt/ssh rw - fuse.sshfs me@host:/ rw", true },
        { "12 1 0:45 / /mnt/ceph rw - ceph 10.0.0.1:/ rw", true },
        { "13 1 0:46 / /mnt/gluster rw - fuse.glusterfs host:/vol rw", true },
    };
    for (const Case& c : cases) {
        const QByteArray line(c.line);
        // The mount point is the fifth field of a mountinfo line, hence index 4.
        const QByteArray mountPoint = line.split(' ').at(4);
        const MountedVolumes volumes([&] { return line + '\n'; },
            [](const QByteArray&) {
                // Free (400) and available (300) differ on purpose: occupied space is 1000 - 400 =
                // 600, and taking the available figure by mistake would give 700.
                return std::optional<MountedVolumes::Sizes>(MountedVolumes::Sizes { 1000, 400, 10, 300 });
            },
            "/nonexistent-sys", "/nonexistent-dev");
        const std::optional<VolumeDescription> description = volumes.describe(mountPoint);
        // This must stop the test on failure, because the optional is dereferenced below.
        ASSERT_TRUE(description) << c.line;
        // If a device were found, the case would no longer show that the type alone decides.
        EXPECT_FALSE(description->device) << c.line;
        const VolumeItem row(*description);
        EXPECT_EQ(row.isNetworkVol(), c.network) << c.line;
        EXPECT_EQ(row.section(), c.network ? VolumeSection::networkDisks : VolumeSection::storages) << c.line;
        // "Available" is what a user can write; the occupied space counts the reserved blocks.
        EXPECT_EQ(row.getAvailableSize(), 300) << c.line;
        EXPECT_EQ(row.getOccSize(), 600) << c.line;
    }
}

TEST(VolumeRows, fieldsLinuxLacksStayEmptyAndTheRowStillWorks)
{
    VolumeItem row(volume("/", device("vda", "Virtio")));
    EXPECT_EQ(row.mpBSDName(), "vda");
    EXPECT_FALSE(row.DADeviceModel());
    EXPECT_EQ(row.DAMediaWritable(), "1");
    EXPECT_EQ(row.getFilesCount(), 0);
    EXPECT_EQ(row.getFoldersCount(), 0);
    EXPECT_EQ(row.isInternal(), 1);
    EXPECT_EQ(row.getOccSize(), 600'000'000);
    EXPECT_DOUBLE_EQ(row.getFullRatio(), 0.6);
    // By default the row's size is the occupied space. With the free sector switched on, the
    // 400,000,000 free bytes are added and it becomes the whole volume.
    EXPECT_EQ(row.getTheSize(), 600'000'000);
    row.setUseFreeSector(true);
    EXPECT_EQ(row.getTheSize(), 1'000'000'000);
    EXPECT_EQ(row.calculateTotalSize(), 1'000'000'000);
    EXPECT_FALSE(row.isScanned());
    EXPECT_EQ(row.numberOfChildren(), 0u);
    // Nothing has been scanned, so there is no root to search and the lookup has to come back
    // empty.
    EXPECT_FALSE(row.getItemByFilePath("/etc"));
    EXPECT_EQ(row.getDisplayName(), "/");
}

TEST(VolumeRows, equalityAllowsOneTenThousandthOfDrift)
{
    const VolumeDescription base = volume("/data", device("sda3", "SATA"));
    const VolumeItem old(base);
    VolumeDescription drifted = base;
    drifted.freeSize = base.freeSize + base.freeSize / 20'000; // 0.005 %
    EXPECT_TRUE(old.isEqual(VolumeItem(drifted)));
    // Drift is tried in both directions, since a signed comparison would let any fall in free
    // space pass.
    drifted.freeSize = base.freeSize - base.freeSize / 20'000;
    EXPECT_TRUE(old.isEqual(VolumeItem(drifted)));
    // This adds 80,000 bytes. One ten-thousandth of the whole size would be 100,000 and still
    // allow it, so the limit is not measured against the volume's size.
    drifted.freeSize = base.freeSize + base.freeSize / 5'000; // 0.02 %
    EXPECT_FALSE(old.isEqual(VolumeItem(drifted)));

    VolumeDescription other = base;
    // One node in 5000 is 0.02 %, already more than the drift allowed for free space.
    other.nodes += 1;
    EXPECT_FALSE(old.isEqual(VolumeItem(other)));
    // Starting again from the base leaves the protocol as the only difference.
    other = base;
    other.device->protocol = "USB";
    EXPECT_FALSE(old.isEqual(VolumeItem(other)));
    // A row of another class is unequal even at the same path.
    EXPECT_FALSE(old.isEqual(FolderItem("/data", "data")));
}

TEST(VolumeRows, aRefreshKeepsTheScanStateAndRootAndMovesTheRootsPath)
{
    VolumeItem row(volume("/media/old", device("sdb1", "USB", true)));
    const std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        tree->mainArena(), "/media/old", nullptr, 0, false, 0, false, false);
    // The row is given a shared pointer to the arena's item, and the address is compared after the
    // refresh, so a rebuilt copy of the root would not pass.
    row.setScannedRoot(std::static_pointer_cast<FolderSystemItem>(root->ref()));
    row.setScanningState(TopLevelItemScanningState::finished);

    VolumeDescription moved = volume("/media/new", device("sdb1", "USB", true));
    moved.freeSize = 1;
    // The temporary row has neither a scan root nor a finished state. Copying it whole would lose
    // the results, so only the described properties may be taken over.
    row.setPropsFrom(VolumeItem(moved));
    EXPECT_EQ(row.getPath(), "/media/new");
    EXPECT_EQ(row.getfsize(), 1);
    EXPECT_EQ(row.scanningState(), TopLevelItemScanningState::finished);
    EXPECT_EQ(row.scannedRoot().get(), root);
    // The root holds the mount path as its own name. Unless it moves along, paths built from it
    // would still lead to the old mount point.
    EXPECT_EQ(root->getFullPath(), "/media/new");
    EXPECT_TRUE(row.isScanned());
}

TEST(VolumeRows, groupingComparesProtocolAndMediaClass)
{
    const VolumeItem sata(volume("/a", device("sda1", "SATA")));
    const VolumeItem sata2(volume("/b", device("sdb1", "SATA")));
    const VolumeItem optical(volume("/c", device("sr0", "SATA", true, 1)));
    const VolumeItem nvme(volume("/d", device("nvme0n1p1", "PCI-Express")));
    const VolumeItem shareA(volume("/e", std::nullopt, "nfs4"));
    const VolumeItem shareB(volume("/f", std::nullopt, "cifs"));
    const VolumeItem pool(volume("/g", std::nullopt, "zfs"));
    const VolumeItem overlay(volume("/h", std::nullopt, "overlay"));
    EXPECT_TRUE(sata.ifHavetheSameChars(sata2));
    // Both use SATA, so the protocol alone would put the disc among the disks.
    EXPECT_FALSE(sata.ifHavetheSameChars(optical));
    EXPECT_FALSE(sata.ifHavetheSameChars(nvme)); // two sections, both "Storages"
    EXPECT_TRUE(shareA.ifHavetheSameChars(shareB));
    EXPECT_FALSE(shareA.ifHavetheSameChars(sata));
    // Device-less local volumes group together, never with the network shares.
    EXPECT_TRUE(pool.ifHavetheSameChars(overlay));
    EXPECT_FALSE(pool.ifHavetheSameChars(shareA));
    // Asked from both sides, because the answer must not depend on which row does the comparing.
    EXPECT_FALSE(shareA.ifHavetheSameChars(pool));
    // Path, sizes and missing device are the same here; only the type, and the network flag
    // derived from it, differ.
    EXPECT_FALSE(shareA.isEqual(VolumeItem(volume("/e", std::nullopt, "zfs"))));

    VolumeItemGroup header;
    header.setGroupName("Storages");
    header.setRemovable(true);
    const VolumeItemGroup copy(header);
    EXPECT_EQ(copy.groupName(), "Storages");
    EXPECT_TRUE(copy.ifHavetheSameChars(header));
    // Changed after the copy was made, so this shows both that the copy is independent and that
    // writability takes part in the comparison.
    header.setWriteble(true);
    EXPECT_FALSE(copy.ifHavetheSameChars(header));
}

TEST(FolderRows, haveNoSizeAndFollowTheirLastScan)
{
    FolderItem row("/home/ann/Music", "Music");
    EXPECT_TRUE(row.isFolder());
    EXPECT_FALSE(row.isVol());
    EXPECT_TRUE(row.isNotScannedFolder());
    EXPECT_EQ(row.getsize(), 0);
    // With no size to divide by, a folder reports a full ratio of 1.0.
    EXPECT_DOUBLE_EQ(row.getFullRatio(), 1.0);
    EXPECT_EQ(row.calculateTotalSize(), 0);

    const std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        tree->mainArena(), "/home/ann/Music", nullptr, 0, false, 0, false, false);
    FileSystemItem::initWithPathSize("song.mp3", root, 4000, 0, false, false);
    // Creating the child does not raise its parent's total, so it is done by hand; otherwise the
    // row would still report 0 rather than 4000.
    root->increaseTotalSize(4000);
    row.setScannedRoot(std::static_pointer_cast<FolderSystemItem>(root->ref()));
    EXPECT_EQ(row.calculateTotalSize(), 4000);
    EXPECT_TRUE(row.getItemByFilePath("/home/ann/Music/song.mp3"));
}

// A model over a mount table that changes between calls.
struct ChangingVolumes {
    // Each entry needs its closing newline, as the test later appends another line to this text.
    QByteArray table
        = "28 1 8:2 / / rw - ext4 /dev/sda2 rw\n40 28 8:17 / /media/stick rw - vfat /dev/sdb1 rw\n";
    std::int64_t rootFree = 400'000;

    // The callbacks read the members through this at each call, which is how later edits reach the
    // model. The struct must therefore outlive the source it hands out.
    std::shared_ptr<MountedVolumes> source()
    {
        return std::make_shared<MountedVolumes>([this] { return table; },
            [this](const QByteArray& path) {
                // Only the root's free space can vary; other mounts stay at 10, so a reported
                // change can come only from the root or from the table.
                return std::optional<MountedVolumes::Sizes>(
                    MountedVolumes::Sizes { 1'000'000, path == "/" ? rootFree : 10, 100 });
            },
            "/nonexistent-sys", "/nonexistent-dev");
    }
};

TEST(ScanModelVolumes, enumerateAndRefreshInPlace)
{
    ChangingVolumes volumes;
    CModel model;
    model.setVolumeSource(volumes.source());
    ASSERT_TRUE(model.enumerateVolumes());
    ASSERT_EQ(model.getVolumesInfo().size(), 2u);
    // Kept to check later that a refresh updates this very object, which other holders may share,
    // rather than replacing it.
    const std::shared_ptr<VolumeItem> root = model.getVolumeItemWithPath("/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->DAVolumeKind(), "ext4"); // the file-system type when nothing else names it
    EXPECT_TRUE(root->isBootable());

    EXPECT_FALSE(model.updateVolumesInfo()); // nothing changed
    volumes.rootFree = 400'010; // 0.0025 %
    EXPECT_FALSE(model.updateVolumesInfo());
    // A drop from 400,000 to 300,000 is 25 %, far beyond the tolerated drift.
    volumes.rootFree = 300'000;
    EXPECT_TRUE(model.updateVolumesInfo());
    EXPECT_EQ(model.getVolumeItemWithPath("/"), root); // the same row, refreshed
    EXPECT_EQ(root->getfsize(), 300'000);

    volumes.table += "41 28 7:0 / /mnt/image ro - squashfs /dev/loop0 ro\n";
    EXPECT_FALSE(model.updateVolumesInfo()); // a mount: NO until the row is added
    EXPECT_TRUE(model.addVolumeAtPath("/mnt/image"));
    EXPECT_FALSE(model.updateVolumesInfo());
    // The table has no line for "/proc", so there is nothing to describe and no row is added.
    EXPECT_FALSE(model.addVolumeAtPath("/proc"));
    model.removeVolFromList("/media/stick");
    EXPECT_FALSE(model.getVolumeItemWithPath("/media/stick"));
    // Two rows, plus the image, less the stick. The stick is still in the mount table, so removal
    // concerns the list alone.
    EXPECT_EQ(model.getVolumesInfo().size(), 2u);
}

} // namespace
