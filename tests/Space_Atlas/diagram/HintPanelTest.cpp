/*
 * Checks the hint bubble in two layers. The HintText cases ask RadialHintText::forSector for the
 * name, size, path and caption of a sector without any window, and the HintPanel cases show a real
 * widget window and read the bubble's rows and geometry back from PanelController. A test picks
 * the sector, passes the pointer in global coordinates and looks at the panel right after the
 * call. The panel also closes on posted notifications, which two of the cases send through the
 * default NotificationCenter.
 */
#include "DiagramFixtures.h"
#include "Space_Atlas/diagram/CloseHintView.h"
#include "Space_Atlas/diagram/HintBubbleView.h"
#include "Space_Atlas/diagram/PanelController.h"
#include "Space_Atlas/diagram/RadialHintText.h"
#include "Space_Atlas/diagram/SectorItem.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

SectorItem sectorOf(FileSystemItem* item)
{
    SectorItem sector;
    sector.setItem(item->ref());
    return sector;
}

SectorItem markerSector(SectorMarker marker)
{
    SectorItem sector;
    sector.setMarker(marker);
    return sector;
}

TEST(HintText, NamesSizesAndDatePathsByKindOfSector)
{
    DiagramTree tree("/data");
    FolderSystemItem* hidden = DiagramTree::folder(tree.root, ".cache");
    // The flag is set on the folder alone. blob.bin must still be called a sub hidden item, so
    // that wording has to come from its parent.
    hidden->setHiddenFlag(true);
    FileSystemItem* inHidden = DiagramTree::file(hidden, "blob.bin", 2'000);
    FolderSystemItem* trash = DiagramTree::folder(tree.root, ".Trash");
    trash->setTrashFlag(true);
    FileSystemItem* inTrash = DiagramTree::file(trash, "old.txt", 3'000);
    FileSystemItem* plain = DiagramTree::file(tree.root, "plain.txt", 4'000);
    FolderSystemItem* unreadable = DiagramTree::folder(tree.root, "locked");
    unreadable->setAccessDenied(true);
    SpecialSystemItem* purgeable = DiagramTree::special(tree.root, SpecialSystemItemType::Purgeable, 5'000);
    // Needed before the hints are read: .cache and .Trash start at 0 and take their 2'000 and
    // 3'000 from the file inside.
    tree.finish();
    const QString size = QStringLiteral("Size:");
    const QString kb2 = Utilmod::stringFromFileSizeShort1(2'000);

    struct Case {
        SectorItem sector;
        RadialHintText expected;
    };
    // The expected fields are name, size, date path and caption, in that order. The Trash folder
    // shows a fixed name but keeps its real path, and the purgeable and unscanned sectors have an
    // empty path.
    const std::vector<Case> cases {
        { sectorOf(plain),
            { QStringLiteral("plain.txt"), Utilmod::stringFromFileSizeShort1(4'000), "/data/plain.txt",
                size } },
        { sectorOf(inHidden),
            { QStringLiteral("blob.bin (sub hidden item)"), kb2, "/data/.cache/blob.bin", size } },
        { sectorOf(hidden), { QStringLiteral(".cache (hidden item)"), kb2, "/data/.cache", size } },
        { sectorOf(trash),
            { QStringLiteral("Trash"), Utilmod::stringFromFileSizeShort1(3'000), "/data/.Trash", size } },
        { sectorOf(inTrash),
            { QStringLiteral("old.txt (item in the Trash)"), Utilmod::stringFromFileSizeShort1(3'000),
                "/data/.Trash/old.txt", size } },
        { sectorOf(unreadable),
            { QStringLiteral("locked"), VolumeContentContainerLocalizable::inaccessibleFolderSize(), "/data/locked",
                size } },
        { sectorOf(purgeable),
            { purgeable->getDesc(), Utilmod::stringFromFileSizeShort1(5'000), QByteArray(), size } },
        { markerSector(SectorMarker::Unscanned),
            { QStringLiteral("Unscanned Disk Space"), Utilmod::stringFromFileSizeShort1(700), QByteArray(),
                size } },
    };
    for (const Case& c : cases) {
        // Every case is given 700, yet it shows up just for the Unscanned marker, which has no
        // item to take a size from.
        const std::optional<RadialHintText> text = RadialHintText::forSector(c.sector, tree.root, 700, 0);
        ASSERT_TRUE(text) << c.expected.name.toStdString();
        EXPECT_EQ(*text, c.expected) << text->name.toStdString() << " / " << text->size.toStdString();
    }
    EXPECT_FALSE(RadialHintText::forSector(SectorItem(), tree.root, 0, 0));
}

TEST(HintText, RowsAndVolumeMarkers)
{
    auto folderRow = std::make_shared<FakeRow>(FakeRow::Kind::Folder, "/srv/share", 0, 0);
    SectorItem row;
    row.setRow(folderRow);
    const std::optional<RadialHintText> folder = RadialHintText::forSector(row, folderRow.get(), 0, 0);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->size, QStringLiteral("Not Calculated"));
    EXPECT_EQ(folder->caption, QStringLiteral("Size:"));

    // A not-scanned folder's disc counts the entries the column browser lists.
    const auto items
        = RadialHintText::forSector(markerSector(SectorMarker::Occupied), folderRow.get(), 0, 12);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->size, QStringLiteral("12"));
    EXPECT_EQ(items->caption, QStringLiteral("Items:"));

    // With a volume as root the Occupied marker shows bytes instead of an item count and its
    // caption changes, so the root's kind decides what the marker means. The free size is derived:
    // 10'000 - 4'000 = 6'000.
    FakeRow volume(FakeRow::Kind::Volume, "/mnt/disk", 10'000, 4'000);
    const auto free = RadialHintText::forSector(markerSector(SectorMarker::Free), &volume, 0, 0);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->size, Utilmod::stringFromFileSizeShort1(6'000));
    EXPECT_EQ(free->caption, QStringLiteral("Free:"));
    EXPECT_EQ(free->datePath, QStringLiteral("/mnt/disk"));
    const auto occupied = RadialHintText::forSector(markerSector(SectorMarker::Occupied), &volume, 0, 0);
    ASSERT_TRUE(occupied);
    EXPECT_EQ(occupied->size, Utilmod::stringFromFileSizeShort1(4'000));
    EXPECT_EQ(occupied->caption, QStringLiteral("Occupied:"));
}

struct PanelScene {
    QWidget window;
    bool showHint = true;
    bool forceShowHint = false;
    // Declared after the window and the two switches it depends on, so it is built after them and
    // destroyed before them.
    PanelController panel { &window, nullptr };

    PanelScene()
    {
        window.resize(800, 600);
        window.show();
        // The panel gets functions, not values, so flipping showHint between two calls changes
        // what the next call does.
        panel.setSettings([this] { return showHint; }, [this] { return forceShowHint; });
    }
};

TEST(HintPanel, TheBubbleSitsBesideThePointerWithNameSizeAndDate)
{
    // The root must exist on disk to have a date to show; f.txt exists only in the tree, which
    // gives the case without a date row.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray rootPath = dir.path().toUtf8();
    DiagramTree tree(rootPath.constData());
    FileSystemItem* file = DiagramTree::file(tree.root, "f.txt", 1'234);
    tree.finish();
    PanelScene scene;

    const QPoint pointer(200, 150);
    scene.panel.ShowToolTipforItem(sectorOf(tree.root), scene.window.mapToGlobal(pointer), 14.0f);
    ASSERT_TRUE(scene.panel.isShown());
    EXPECT_EQ(scene.panel.sizeCaption(), QStringLiteral("Size:"));
    EXPECT_TRUE(scene.panel.sizeRowVisible());
    EXPECT_TRUE(scene.panel.dateRowVisible());
    EXPECT_FALSE(scene.panel.dateText().isEmpty());
    const QRect frame = scene.panel.attachedWindow()->geometry();
    // The last argument is the gap to the right of the pointer: 200 + 14 = 214 in window
    // coordinates.
    EXPECT_EQ(frame.left(), pointer.x() + 14);
    EXPECT_LE(std::abs(frame.center().y() - pointer.y()), 1);
    EXPECT_GE(scene.panel.viewHintContent()->width(), PanelController::minimumWidth);
    // What the person sees: the dark bubble right of the pointer, nothing left of it.
    const QImage shot = scene.window.grab().toImage();
    // The bubble starts at 214 and is at least 159 wide, so x = 240 lies inside it and x = 180
    // outside. Reading image pixels as widget points needs a device pixel ratio of 1.
    EXPECT_LT(qGray(shot.pixel(pointer.x() + 40, pointer.y())), 100);
    EXPECT_GT(qGray(shot.pixel(pointer.x() - 20, pointer.y())), 150);

    // A file that is not on disk: no date row, the bubble 14 points higher than its stack.
    scene.panel.ShowToolTipforItem(sectorOf(file), scene.window.mapToGlobal(QPoint(300, 200)), 14.0f);
    EXPECT_EQ(scene.panel.nameText(), QStringLiteral("f.txt"));
    EXPECT_EQ(scene.panel.sizeText(), Utilmod::stringFromFileSizeShort1(1'234));
    EXPECT_FALSE(scene.panel.dateRowVisible());
    EXPECT_EQ(scene.panel.attachedWindow()->geometry().left(), 314);

    // Moving the pointer off the diagram's sectors hides it; the closing notice too.
    scene.panel.ShowToolTipforItem(SectorItem(), scene.window.mapToGlobal(pointer), 14.0f);
    EXPECT_FALSE(scene.panel.isShown());
    // Shown again first, otherwise the check after the notification would pass on a bubble that
    // was already hidden.
    scene.panel.ShowToolTipforItem(sectorOf(file), scene.window.mapToGlobal(pointer), 14.0f);
    platform::NotificationCenter::defaultCenter().post(QString(PanelController::closeHintPanelNotification));
    EXPECT_FALSE(scene.panel.isShown());
    EXPECT_TRUE(scene.panel.nameText().isEmpty());
}

TEST(HintPanel, SettingsDecideWhetherABubbleShows)
{
    DiagramTree tree("/data");
    FileSystemItem* file = DiagramTree::file(tree.root, "f.txt", 1'234);
    tree.finish();
    PanelScene scene;
    // showHint wins: with it off, the force switch brings up nothing, with or without an item.
    scene.showHint = false;
    scene.forceShowHint = true;
    scene.panel.ShowToolTipforItem(sectorOf(file), scene.window.mapToGlobal(QPoint(10, 10)), 14.0f);
    EXPECT_FALSE(scene.panel.isShown());
    scene.panel.ShowToolTipforItem(SectorItem(), scene.window.mapToGlobal(QPoint(10, 10)), 14.0f);
    EXPECT_FALSE(scene.panel.isShown());

    // Both on, no sector: only the name line, 159 by 30.
    scene.showHint = true;
    // In the test before, an empty sector hid the bubble because forceShowHint was off; here the
    // same call gives the placeholder line.
    scene.panel.ShowToolTipforItem(SectorItem(), scene.window.mapToGlobal(QPoint(10, 10)), 14.0f);
    ASSERT_TRUE(scene.panel.isShown());
    EXPECT_EQ(scene.panel.nameText(), QStringLiteral("No selected item"));
    EXPECT_FALSE(scene.panel.sizeRowVisible());
    EXPECT_FALSE(scene.panel.dateRowVisible());
    EXPECT_EQ(scene.panel.viewHintContent()->size(),
        QSize(PanelController::minimumWidth, PanelController::emptyHeight));
}

TEST(HintPanel, MovingOverACloseHintViewOrLeavingTheApplicationClosesTheBubble)
{
    DiagramTree tree("/data");
    FileSystemItem* file = DiagramTree::file(tree.root, "f.txt", 1'234);
    tree.finish();
    PanelScene scene;
    // The window owns the view through the parent pointer and deletes it. The view needs its own
    // show() because a child added to a visible window stays hidden.
    auto* beside = new CloseHintView(&scene.window);
    beside->setGeometry(600, 0, 200, 600);
    beside->show();
    // Qt delivers moves without a pressed button only to widgets with tracking on. The event below
    // is sent straight to the view and would arrive without it, hence the separate check.
    EXPECT_TRUE(beside->hasMouseTracking());

    const auto showBubble = [&] {
        scene.panel.ShowToolTipforItem(sectorOf(file), scene.window.mapToGlobal(QPoint(100, 100)), 14.0f);
        ASSERT_TRUE(scene.panel.isShown());
    };
    showBubble();
    const QPointF inside(20, 20);
    QMouseEvent move(
        QEvent::MouseMove, inside, beside->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so no event loop is needed before the check.
    QApplication::sendEvent(beside, &move);
    EXPECT_FALSE(scene.panel.isShown());

    // Switching to another application closes it; coming back does not reopen it.
    showBubble();
    platform::NotificationCenter::defaultCenter().post(
        QString(PanelController::applicationIsDeactivatingNotification));
    EXPECT_FALSE(scene.panel.isShown());
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("applicationActivated"));
    EXPECT_FALSE(scene.panel.isShown());
}

} // namespace
