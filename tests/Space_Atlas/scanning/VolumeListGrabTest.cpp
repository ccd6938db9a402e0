/*
 * Renders a filled list into one image and checks the cells row by row, both by their type and by
 * whether they draw anything. States are set on the volume items after the fill, and a reload
 * brings them into the cells before the picture is taken. The row names are asserted before the
 * loop, because the loop and the last checks rely on fixed row numbers.
 */
#include "PixelProbe.h"
#include "Space_Atlas/scanning/QBProgressIndicator.h"
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/scanning/VolumesChooseFolderCellView.h"
#include "Space_Atlas/scanning/VolumesSectionCellView.h"
#include "VolumeListFixture.h"

#include <QFileInfo>
#include <QLabel>

namespace {

using VolumeListGrabTest = VolumeListFixture;

// Whether any pixel of the widget's area differs from the background: something is drawn.
bool drawsSomething(const QImage& image, const QWidget* top, const QWidget* child, const QColor& background)
{
    // The child's area in the top widget's coordinates, which are then used directly as pixel
    // positions. The image therefore needs one pixel per point.
    const QRect area(child->mapTo(top, QPoint(0, 0)), child->size());
    // QRect::bottom() is the last row inside the area, hence <=: a cell 30 high at y = 34 covers
    // 34 to 63. An empty area runs no loop and counts as drawing nothing.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The wide tolerance of 30 keeps faint tints from counting as content.
            if (!PixelProbe::near(image.pixelColor(x, y), background, 30))
                return true;
        }
    }
    return false;
}

} // namespace

// The list a person sees over a few volumes and a temp home. Set SPACE_ATLAS_GRAB_DIR to keep
// the picture.
TEST_F(VolumeListGrabTest, ListShowsSectionsRowsStatesAndTheChooser)
{
    // Created before the default favourites, because the expected rows include it.
    ASSERT_TRUE(QDir().mkpath(home.home() + QStringLiteral("/Downloads")));
    favourites->initFolderListByDefault();
    recents->addFolderToList(QFile::encodeName(tree.mkdir(QStringLiteral("photos"))), true);
    const auto share
        = makeVolume(tree.mkdir(QStringLiteral("vol/share")), QStringLiteral("share"), QString());
    fill({ internalDisk, usbStick, share });
    usbStick->setScanningState(TopLevelItemScanningState::finished);
    internalDisk->setScanningState(TopLevelItemScanningState::scanning);
    // The fake does not derive this from the row's state, so both have to be set to tell the same
    // story.
    scan->processingPath = internalDisk->getPath();
    // Has the cells take up the states set since the fill.
    controller->reloadData(false);
    controller->selectHomeFolder();
    table->resize(260, 560);
    table->show();

    const QColor window(10, 12, 16);
    const QImage image = PixelProbe::grabOver(*table, window);
    if (const QByteArray folder = qgetenv("SPACE_ATLAS_GRAB_DIR"); !folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + QStringLiteral("/volume-list.png"));

    const QStringList expected { QFileInfo(home.home()).fileName(), QStringLiteral("# Storages"),
        QStringLiteral("system"), QStringLiteral("# External Disks"), QStringLiteral("stick"),
        QStringLiteral("# Network Disks"), QStringLiteral("share"), QStringLiteral("# Favorite folders"),
        QStringLiteral("usr"), QStringLiteral("Downloads"), QStringLiteral("# Folders"),
        QStringLiteral("photos"), QStringLiteral("+") };
    // Fatal on purpose: with other rows the indexes below would check the wrong cells.
    ASSERT_EQ(rowNames(), expected);

    for (int row = 0; row < expected.size(); ++row) {
        QWidget* cell = table->indexWidget(controller->rows().index(row, 0));
        ASSERT_TRUE(cell) << row;
        const bool header = expected[row].startsWith(QLatin1Char('#'));
        const bool chooser = row == expected.size() - 1;
        // Compared in both directions, so a header must have the section cell and no other row may
        // have it. The chooser is held to the same rule.
        EXPECT_EQ(bool(qobject_cast<VolumesSectionCellView*>(cell)), header) << row;
        EXPECT_EQ(bool(qobject_cast<VolumesChooseFolderCellView*>(cell)), chooser) << row;
        if (auto* item = qobject_cast<VolumeItemCellView*>(cell)) {
            // Every row shows its icon, but the one being scanned shows its spinner instead.
            const bool scanning = row == 2;
            // Row 2 is "system", the volume being scanned. Its icon area has to be blank while the
            // other item rows draw theirs.
            EXPECT_EQ(drawsSomething(image, table.get(), item->iconImgView(), window), !scanning) << row;
            EXPECT_EQ(item->spinner()->isVisible(), scanning) << row;
        }
        EXPECT_TRUE(drawsSomething(image, table.get(), cell, window)) << row;
    }
    // The home folder heads the list, selected.
    EXPECT_EQ(table->selectedRow(), 0);
    // Row 4 is "stick", marked finished above.
    EXPECT_EQ(qobject_cast<VolumeItemCellView*>(table->indexWidget(controller->rows().index(4, 0)))->markName(),
        QStringLiteral("scanedMark"));
}
