/*
 * Checks which image a row's icon comes from: the section decides for volumes, the path for
 * folders, and an active flag selects a variant of either. QIcon has no equality, so icons are
 * rendered to images of one size and format and compared by pixels.
 */
#include "Space_Atlas/scanning/VolumeRowIcons.h"
#include "Space_Atlas/browser/VolumeListImages.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "VolumeListFixture.h"

#include <gtest/gtest.h>

namespace {

QImage rendered(const QIcon& icon)
{
    // A fixed ratio of 1.0 and a common format leave the drawing as the only thing that can
    // differ.
    return icon.pixmap(QSize(34, 34), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(VolumeRowIcons, aVolumeShowsTheImageOfItsSection)
{
    const struct {
        VolumeSection section;
        const char* image;
    } cases[] = {
        { VolumeSection::networkDisks, "networkDisk" },
        { VolumeSection::diskImages, "diskImg" },
        { VolumeSection::externalDisks, "extDisk" },
        { VolumeSection::opticalDisks, "optDisk" },
        { VolumeSection::storages, "hardDisk" },
    };
    // The active name is the plain one with a suffix: "extDisk" becomes "extDisk_active".
    for (const auto& c : cases) {
        EXPECT_EQ(VolumeRowIcons::volumeImageName(c.section, false), QLatin1String(c.image)) << c.image;
        EXPECT_EQ(VolumeRowIcons::volumeImageName(c.section, true), QLatin1String(c.image) + "_active")
            << c.image;
    }

    testsupport::TempTree tree;
    // USB and removable put this volume in the external section, so the whole way from device to
    // image is covered.
    const std::shared_ptr<VolumeItem> stick = makeVolume(
        tree.mkdir(QStringLiteral("stick")), QStringLiteral("stick"), QStringLiteral("USB"), true);
    EXPECT_EQ(rendered(VolumeRowIcons::icon(*stick)), rendered(QIcon(QStringLiteral(":/images/extDisk.svg"))));
    EXPECT_EQ(rendered(VolumeRowIcons::icon(*stick, true)),
        rendered(QIcon(QStringLiteral(":/images/extDisk_active.svg"))));
    // Guards the equalities above: if the images failed to load, both sides would be empty and
    // compare equal.
    EXPECT_NE(rendered(VolumeRowIcons::icon(*stick)), rendered(QIcon(QStringLiteral(":/images/hardDisk.svg"))));
}

TEST(VolumeRowIcons, aFolderRowShowsTheImageOfItsPathMadeOnce)
{
    testsupport::TempTree tree;
    const QString music = tree.mkdir(QStringLiteral("ann/Music"));
    const FolderItem row(QFile::encodeName(music), QStringLiteral("Music"));
    const QIcon first = VolumeRowIcons::icon(row);
    EXPECT_EQ(rendered(first), rendered(VolumeListImages::named(QStringLiteral("music_folder"))));
    // Copies of one QIcon share a cache key, so equal keys show the icon was reused and not built
    // a second time.
    EXPECT_EQ(VolumeRowIcons::icon(row).cacheKey(), first.cacheKey());
    EXPECT_EQ(rendered(VolumeRowIcons::icon(row, true)),
        rendered(VolumeListImages::named(QStringLiteral("music_folder_active"))));

    // A folder name with no image of its own falls back to the general one.
    const FolderItem other(QFile::encodeName(tree.mkdir(QStringLiteral("ann/letters"))), QStringLiteral("letters"));
    EXPECT_EQ(rendered(VolumeRowIcons::icon(other)), rendered(VolumeListImages::named(QStringLiteral("other_folder"))));
}
