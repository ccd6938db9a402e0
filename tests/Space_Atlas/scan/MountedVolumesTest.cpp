/*
 * Feeds a fixed mount table and a small imitation of /sys and /dev to the volume code, so the
 * results do not depend on the machine running the tests. MountTable::parse turns the text into
 * entries; MountedVolumes chooses the volumes worth listing and describes each from its entry, its
 * sizes and its device. SysfsFixture builds the device files and must outlive the MountedVolumes
 * it hands out, which is given paths inside its temporary tree.
 */
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/MountTable.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace {

// The parser test picks entries by position (7 is /home, 10 the USB stick, 11 the optical drive)
// and expects 25 of them, so a new line belongs after these and changes that count. In a raw
// string \040 stays as four characters for the parser to decode.
const char* const kMountInfo = R"(22 28 0:21 / /proc rw,relatime - proc proc rw
23 28 0:22 / /sys rw,nosuid - sysfs sysfs rw
24 23 0:23 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw
25 28 0:5 / /dev rw - devtmpfs udev rw,size=100k
26 25 0:24 / /dev/pts rw - devpts devpts rw
28 1 8:2 / / rw,relatime - ext4 /dev/sda2 rw
30 28 8:1 / /boot/efi rw - vfat /dev/sda1 rw
31 28 8:3 / /home rw,relatime shared:1 master:2 - ext4 /dev/sda3 rw
32 28 0:26 / /sys/kernel/tracing rw - tracefs tracefs rw
40 28 0:40 / /run/user/1000 rw - tmpfs tmpfs rw
41 40 8:17 / /run/media/me/USB\040STICK rw - vfat /dev/sdb1 rw
42 28 11:0 / /media/cdrom ro - iso9660 /dev/sr0 ro
43 28 7:0 / /mnt/image ro - squashfs /dev/loop0 ro
44 28 7:1 / /snap/core/123 ro - squashfs /dev/loop1 ro
45 28 0:50 / /mnt/share rw - nfs4 server:/export rw
46 28 0:51 / /mnt/music rw - cifs //nas/music rw
47 28 8:2 /var/lib/docker/containers/x/hosts /etc/hosts rw - ext4 /dev/sda2 rw
48 28 0:60 / /home/me/.cache/doc rw - fuse.portal portal rw
49 28 259:1 / /data rw - ext4 /dev/nvme0n1p1 rw
50 28 0:70 / /tmp rw - tmpfs tmpfs rw
51 28 0:33 /@home /home2 rw - btrfs /dev/sda5 rw
52 28 8:6 / /mnt/old rw - ext4 /dev/sda6 rw
53 28 8:7 / /mnt/old rw - ext4 /dev/sda7 rw
54 28 8:8 / /mnt/empty rw - ext4 /dev/sda8 rw
55 28 8:9 / /mnt/full rw - ext4 /dev/sda9 rw
garbage line
)";

// A small /sys and /dev: an ATA disk, a USB stick, an optical drive, a loop device, NVMe.
struct SysfsFixture {
    testsupport::TempTree tree;
    QString sys() const { return tree.path("sys"); }
    QString dev() const { return tree.path("dev"); }

    // Lays out one block device as sysfs does: attributes of the disk, an optional partition
    // folder inside it, and links by number and by name. An empty partition means that the disk
    // itself is mounted, and an empty model that no model file exists.
    void disk(const QString& devicePath, const QString& disk, const QString& partition, bool removable,
        const QString& model, const QString& number)
    {
        const QString base = "sys/devices/" + devicePath + "/block/" + disk;
        write(base + "/removable", removable ? "1\n" : "0\n");
        if (!model.isEmpty())
            write(base + "/device/model", (model + "   \n").toUtf8());
        // From here on node is what gets mounted: the partition's folder if there is one,
        // otherwise that of the disk.
        QString node = base;
        if (!partition.isEmpty()) {
            node = base + "/" + partition;
            write(node + "/partition", "1\n");
        }
        write(node + "/ro", "0\n");
        tree.mkdir("sys/dev/block");
        // Cutting four characters drops the leading "sys/", and two steps up from sys/dev/block
        // lead back to sys. So sys/dev/block/8:2 points to ../../devices/..., ending in sda/sda2.
        tree.symlink("sys/dev/block/" + number, "../../" + node.mid(4));
        tree.mkdir("sys/class/block");
        // The second way to a device, by name. It is needed when the number in the mount table is
        // not that of a block device.
        tree.symlink("sys/class/block/" + (partition.isEmpty() ? disk : partition), "../../" + node.mid(4));
    }

    void write(const QString& relative, const QByteArray& content)
    {
        const QString path = tree.file(relative, 0);
        QFile file(path);
        // ASSERT_TRUE returns from this helper alone and requires it to be void; the test that
        // built the fixture goes on after a failure.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    SysfsFixture()
    {
        disk("pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0", "sda", "sda2", false, "Samsung SSD",
            "8:2");
        disk("pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0", "sda", "sda3", false, "Samsung SSD",
            "8:3");
        // The mount table gives 0:33 for /home2, as btrfs reports a number of its own, so this 8:5
        // link is never matched and the volume has to be found through the name sda5.
        disk("pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0", "sda", "sda5", false, "Samsung SSD",
            "8:5");
        // The path passes through both a PCI and a USB part, and the test expects USB; the NVMe
        // disk below has only PCI parts and is expected as PCI-Express.
        disk("pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0", "sdb", "sdb1", true,
            "Cruzer", "8:17");
        disk("pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0", "sr0", "", true, "DVD-RW", "11:0");
        disk("virtual", "loop0", "", false, "", "7:0");
        disk("pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0", "nvme0n1", "nvme0n1p1", false, "WD Black",
            "259:1");
        tree.mkdir("dev/disk/by-label");
        // Here the space in the label is written as \x20, while the mount table writes it as \040.
        tree.symlink("dev/disk/by-label/USB\\x20STICK", "../../sdb1");
    }

    MountedVolumes volumes()
    {
        // The sizes are given as total, free and nodes. Three mount points get special answers, so
        // that an empty volume, a full one and an unreadable one can be told apart.
        return MountedVolumes([] { return QByteArray(kMountInfo); },
            [](const QByteArray& path) -> std::optional<MountedVolumes::Sizes> {
                if (path == "/mnt/empty")
                    return MountedVolumes::Sizes { 0, 0, 0 };
                if (path == "/mnt/full")
                    return MountedVolumes::Sizes { 1000, 0, 10 };
                if (path == "/mnt/music")
                    return std::nullopt; // unreachable share
                return MountedVolumes::Sizes { 100'000, 40'000, 500 };
            },
            sys(), dev());
    }
};

TEST(MountTable, parsesFieldsOptionalTagsAndEscapes)
{
    const std::vector<MountEntry> entries = MountTable::parse(kMountInfo);
    ASSERT_EQ(entries.size(), 25u); // the garbage line is dropped
    const MountEntry& home = entries[7];
    EXPECT_EQ(home.mountId, 31);
    EXPECT_EQ(home.parentId, 28);
    EXPECT_EQ(home.major, 8u);
    EXPECT_EQ(home.minor, 3u);
    EXPECT_EQ(home.mountPoint, "/home");
    EXPECT_EQ(home.fsType, "ext4");
    EXPECT_EQ(home.source, "/dev/sda3");
    EXPECT_EQ(entries[10].mountPoint, "/run/media/me/USB STICK");
    EXPECT_TRUE(entries[11].isReadOnly());
    EXPECT_FALSE(home.isReadOnly());
    // An escape needs three octal digits: \134 becomes a backslash and \011 a tab, while \12 has
    // only two and stays as written.
    EXPECT_EQ(MountTable::unescape("a\\134b\\011c\\12"), "a\\b\tc\\12");
    // A name that is not UTF-8 comes back as its bytes.
    const std::vector<MountEntry> latin1
        = MountTable::parse("50 28 0:60 / /media/caf\\351\\040\\377 rw - tmpfs tmpfs rw\n");
    ASSERT_EQ(latin1.size(), 1u);
    // Octal 351 is 3 * 64 + 5 * 8 + 1 = 233, or \xe9, and 377 is \xff. Neither forms valid UTF-8
    // here, so the mount point has to be kept as bytes.
    EXPECT_EQ(latin1[0].mountPoint, QByteArray("/media/caf\xe9 \xff"));
}

TEST(MountedVolumes, listsWhatAPersonSeesAndNoPseudoFileSystems)
{
    SysfsFixture fixture;
    // In the order of the table. /mnt/old is mounted twice but listed once, and /mnt/empty and
    // /mnt/music are listed although describe refuses them, since this list does not depend on
    // sizes.
    const QByteArrayList expected = { "/", "/home", "/run/media/me/USB STICK", "/media/cdrom", "/mnt/image",
        "/mnt/share", "/mnt/music", "/data", "/home2", "/mnt/old", "/mnt/empty", "/mnt/full" };
    EXPECT_EQ(fixture.volumes().mountedVolumePaths(), expected);
}

TEST(MountedVolumes, describesDevicesFromSysfs)
{
    SysfsFixture fixture;
    MountedVolumes volumes = fixture.volumes();

    const auto root = volumes.describe("/");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "/");
    EXPECT_TRUE(root->bootable);
    EXPECT_FALSE(root->unmountable);
    EXPECT_EQ(root->size, 100'000);
    EXPECT_EQ(root->freeSize, 40'000);
    EXPECT_EQ(root->nodes, 500);
    ASSERT_TRUE(root->device);
    // Found through the 8:2 link. The model comes from the disk above the partition, without the
    // padding spaces and newline that the fixture writes after it.
    EXPECT_EQ(root->device->name, "sda2");
    EXPECT_EQ(root->device->protocol, "SATA");
    EXPECT_EQ(root->device->model, "Samsung SSD");
    EXPECT_FALSE(root->removable);

    const auto stick = volumes.describe("/run/media/me/USB STICK");
    ASSERT_TRUE(stick && stick->device);
    EXPECT_EQ(stick->name, "USB STICK"); // from its label
    EXPECT_EQ(stick->device->protocol, "USB");
    EXPECT_TRUE(stick->removable);
    EXPECT_TRUE(stick->unmountable);

    const auto optical = volumes.describe("/media/cdrom");
    ASSERT_TRUE(optical && optical->device);
    EXPECT_EQ(optical->device->protocol, "SATA");
    EXPECT_EQ(optical->device->mediaClass, 1);
    EXPECT_FALSE(optical->writable);
    // No label link exists for this drive, so the name is the last part of the mount point.
    EXPECT_EQ(optical->name, "cdrom");

    const auto image = volumes.describe("/mnt/image");
    ASSERT_TRUE(image && image->device);
    EXPECT_EQ(image->device->protocol, "Virtual Interface");

    const auto nvme = volumes.describe("/data");
    ASSERT_TRUE(nvme && nvme->device);
    EXPECT_EQ(nvme->device->protocol, "PCI-Express");

    const auto subvolume = volumes.describe("/home2"); // found by its device name
    ASSERT_TRUE(subvolume && subvolume->device);
    EXPECT_EQ(subvolume->device->name, "sda5");

    const auto share = volumes.describe("/mnt/share");
    ASSERT_TRUE(share);
    // A share has no block device, yet it is still described; callers have to expect an empty
    // device.
    EXPECT_FALSE(share->device);
    EXPECT_EQ(share->fsType, "nfs4");
    EXPECT_TRUE(share->network);
    EXPECT_FALSE(root->network);
    EXPECT_FALSE(subvolume->network);
}

TEST(MountedVolumes, unlistedOrUnreadableVolumesAreNotDescribed)
{
    SysfsFixture fixture;
    MountedVolumes volumes = fixture.volumes();
    // These fail for different reasons: some are in the table but not among the listed volumes,
    // /nowhere is not in the table at all, and the last two are listed but have no usable size.
    for (const char* path : { "/proc", "/boot/efi", "/etc/hosts", "/tmp", "/snap/core/123", "/nowhere",
             "/mnt/empty" /* size and free 0 */, "/mnt/music" /* sizes unreadable */ })
        EXPECT_FALSE(volumes.describe(path)) << path;
    EXPECT_TRUE(volumes.describe("/mnt/full")); // free 0 with a size is listed
    const auto old = volumes.describe("/mnt/old"); // the later mount on a point wins
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->device); // sda6/sda7 unknown to this sysfs: the row works without
}

} // namespace
