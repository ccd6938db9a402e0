/*
 * Tests the list controller from its row layout to its commands, using the real model and table of
 * the shared fixture. Most tests fill the list, act through the controller, the table or a cell,
 * and then check the selection or what the fake scan controller recorded. Row numbers are written
 * out, so they hold only for the volumes and folders each test fills in. The remembered selection
 * lives in the defaults store, which lets a second controller pick it up.
 */
#include "Space_Atlas/promotion/ObjcLinkManager.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/scanning/VolumesChooseFolderCellView.h"
#include "VolumeListFixture.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using VolumesTableControllerTest = VolumeListFixture;

// Makes an empty root for the path in the tree's arena. The returned pointer shares ownership of
// the whole tree, so holding the root is enough to keep its memory.
std::shared_ptr<FolderSystemItem> scanRoot(const std::shared_ptr<FileSystemTree>& tree, const QString& path)
{
    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        tree->mainArena(), QFile::encodeName(path), nullptr, 0, false, 0, false, false);
    return std::shared_ptr<FolderSystemItem>(tree, root);
}

// Answers the URLs the list opens instead of a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Filled by the slot below. The slot is looked up by name through the meta-object, which is
    // why the class has Q_OBJECT and the .moc is included at the end.
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST_F(VolumesTableControllerTest, DefaultRowsPutHomeFirstVolumesBySectionThenFoldersAndTheChooser)
{
    ASSERT_TRUE(QDir().mkpath(home.home() + QStringLiteral("/Downloads")));
    favourites->initFolderListByDefault();
    // "data" comes after the stick here but is listed with "system", because both have the same
    // protocol and section.
    fill({ internalDisk, usbStick, secondInternal });

    const QString homeName = QFileInfo(home.home()).fileName();
    EXPECT_EQ(rowNames(),
        (QStringList { homeName, QStringLiteral("# Storages"), QStringLiteral("system"),
            QStringLiteral("data"), QStringLiteral("# External Disks"), QStringLiteral("stick"),
            QStringLiteral("# Favorite folders"), QStringLiteral("usr"), QStringLiteral("Downloads"),
            QStringLiteral("# Folders"), QStringLiteral("+") }));
    // The chooser is stored as a string entry, not as an item.
    EXPECT_EQ(std::get<QString>(controller->rows().entries().back()), VolumeRows::chooseFolderEntry);

    // Headers are 30 points high, every other row 34; only item rows can be selected.
    EXPECT_EQ(table->rowHeight(0), 34);
    EXPECT_EQ(table->rowHeight(1), 30);
    EXPECT_EQ(table->rowHeight(10), 34);
    // Row 1 is a header and row 10 the chooser. Neither can hold the selection, so a selected row
    // is a volume or a folder.
    EXPECT_FALSE(controller->rows().flags(controller->rows().index(1, 0)).testFlag(Qt::ItemIsSelectable));
    EXPECT_FALSE(controller->rows().flags(controller->rows().index(10, 0)).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(controller->rows().flags(controller->rows().index(2, 0)).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(controller->rows().isGroupRow(1));
    // The chooser has no item, so callers get null and must test for it.
    EXPECT_FALSE(controller->rows().getItemByRow(10));
    EXPECT_EQ(controller->rows().getItemByRow(2), internalDisk);
}

TEST_F(VolumesTableControllerTest, SectionTitlesFollowTheDevice)
{
    const auto network
        = makeVolume(tree.mkdir(QStringLiteral("vol/share")), QStringLiteral("share"), QString());
    const auto image = makeVolume(tree.mkdir(QStringLiteral("vol/image")), QStringLiteral("image"),
        QString::fromLatin1(BlockDeviceInfo::kVirtualInterface));
    // Same protocol as the plain SATA disk below; the removable flag and the media class are what
    // move it to the optical section.
    const auto disc = makeVolume(tree.mkdir(QStringLiteral("vol/disc")), QStringLiteral("disc"),
        QString::fromLatin1(BlockDeviceInfo::kSata), true, 1);
    const auto sataDisk = makeVolume(tree.mkdir(QStringLiteral("vol/sata")), QStringLiteral("sata"),
        QString::fromLatin1(BlockDeviceInfo::kSata));
    fill({ network, image, disc, sataDisk, internalDisk });

    // Two internal disks of different protocols each get a "Storages" section.
    EXPECT_EQ(rowNames(),
        (QStringList { QStringLiteral("# Network Disks"), QStringLiteral("share"),
            QStringLiteral("# Disk Images"), QStringLiteral("image"), QStringLiteral("# Optical Disks"),
            QStringLiteral("disc"), QStringLiteral("# Storages"), QStringLiteral("sata"),
            QStringLiteral("# Storages"), QStringLiteral("system"), QStringLiteral("# Folders"),
            QStringLiteral("+") }));
    // Null is accepted and gets the general title.
    EXPECT_EQ(VolumeRows::getGroupNameForItem(nullptr), QStringLiteral("Storages"));
}

TEST_F(VolumesTableControllerTest, OnlyTheHomeFolderAsFavouriteHasNoFavouritesHeader)
{
    // Home goes to row 0 without a header, so with no other favourite the "Favorite folders"
    // section would be empty and is left out.
    favourites->addFolderToList(QFile::encodeName(QDir::homePath()), true);
    recents->addFolderToList(QFile::encodeName(tree.mkdir(QStringLiteral("recent"))), true);
    fill({ internalDisk });

    EXPECT_EQ(rowNames(),
        (QStringList { QFileInfo(home.home()).fileName(), QStringLiteral("# Storages"),
            QStringLiteral("system"), QStringLiteral("# Folders"), QStringLiteral("recent"),
            QStringLiteral("+") }));
}

TEST_F(VolumesTableControllerTest, UnmountDropsTheRowAndItsEmptiedHeader)
{
    // Gives six rows: two headers with a volume each, then "# Folders" and "+".
    fill({ internalDisk, usbStick });
    // The path belongs to no row, so the count stays at six.
    controller->volumesCountChanged(false, QFile::encodeName(tree.path(QStringLiteral("vol/elsewhere"))), nullptr);
    EXPECT_EQ(rowNames().size(), 6);

    // Removing the only external volume takes its header too: 6 - 2 = 4.
    controller->volumesCountChanged(false, usbStick->getPath(), nullptr);
    EXPECT_EQ(rowNames(),
        (QStringList { QStringLiteral("# Storages"), QStringLiteral("system"), QStringLiteral("# Folders"),
            QStringLiteral("+") }));
    // The table's model has to agree with the entries, or the view would still show removed rows.
    EXPECT_EQ(table->model()->rowCount(), 4);
}

TEST_F(VolumesTableControllerTest, RememberedSelectionSurvivesARestart)
{
    favourites->addFolderToList(QFile::encodeName(QDir::homePath()), true);
    fill({ internalDisk, usbStick });
    // Nothing selected and nothing remembered: the home folder.
    EXPECT_EQ(controller->getSelectedVolume(), QDir::homePath());

    // Row 4 is the stick: home, "# Storages", "system" and "# External Disks" come before it.
    table->selectRow(4, false);
    // Stored as soon as the selection changes, with no need to advance the clock.
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("cachedSelectedVolumeName")), usbStick->getPath());
    // Exactly one report, so filling the list did not announce a selection by itself.
    ASSERT_EQ(scan->shownRows.size(), 1u);
    EXPECT_EQ(scan->shownRows.back(), usbStick);

    // A new list over the same defaults starts from the remembered path.
    table = std::make_unique<VolumesTableView>();
    controller = makeController();
    // Asked before any rows exist, so the path can only come from the defaults.
    EXPECT_EQ(controller->getSelectedVolume(), usbStick->getPath());
    fill({ internalDisk, usbStick });
    controller->selectVolumeByNameOrAny(*controller->cachedSelectedVolumeName());
    EXPECT_EQ(controller->getObjectForSelectedRow(), usbStick);

    // A path no longer listed falls back to a row.
    table = std::make_unique<VolumesTableView>();
    controller = makeController();
    fill({ internalDisk });
    controller->selectVolumeByNameOrAny(usbStick->getPath());
    // Any item will do; what matters is that the list is not left without a selection.
    EXPECT_TRUE(controller->getObjectForSelectedRow());

    // A selection of no item forgets the path.
    table->clearSelection();
    // The handler is called directly, so the result does not depend on whether clearing the
    // selection notifies it.
    controller->onTableViewSelectionChanged(*table);
    // The key is removed rather than set to an empty path.
    EXPECT_FALSE(defaults.contains(QStringLiteral("cachedSelectedVolumeName")));
}

TEST_F(VolumesTableControllerTest, ReloadKeepsTheSelectionAndARefillFindsItByPath)
{
    favourites->addFolderToList(QFile::encodeName(QDir::homePath()), true);
    fill({ internalDisk, usbStick });
    ASSERT_TRUE(controller->selectVolumeByName(usbStick->getPath()));
    // Both reload modes have to keep the selected item.
    controller->reloadData(false);
    EXPECT_EQ(controller->getObjectForSelectedRow(), usbStick);
    controller->reloadData(true);
    EXPECT_EQ(controller->getObjectForSelectedRow(), usbStick);

    // A new volume in front moves the row: the scan controller's refill selects it by path.
    const auto image = makeVolume(tree.mkdir(QStringLiteral("vol/image")), QStringLiteral("image"),
        QString::fromLatin1(BlockDeviceInfo::kVirtualInterface));
    // Read before the refill, which empties the rows and with them the selection.
    const QByteArray remembered = controller->getSelectedVolume();
    fill({ image, internalDisk, usbStick });
    controller->selectVolumeByNameOrAny(remembered);
    // The stick has moved from row 4 to row 6 behind the new header and image, so restoring by row
    // number would pick another row.
    EXPECT_EQ(controller->getObjectForSelectedRow(), usbStick);
}

TEST_F(VolumesTableControllerTest, ScanRootsMarkTheirRowAndReplacedTreesLeaveTheCollection)
{
    // One path in both folder lists, to see which row a root is matched with.
    const QString both = tree.mkdir(QStringLiteral("both"));
    const auto favourite = favourites->addFolderToList(QFile::encodeName(both), true);
    const auto recent = recents->addFolderToList(QFile::encodeName(both), true);
    fill({ internalDisk });

    const auto firstTree = FileSystemTree::create();
    const auto first = scanRoot(firstTree, both);
    controller->setScannedRootInfo(first, TopLevelItemScanningState::scanning);
    EXPECT_EQ(favourite->scannedRoot(), first);
    EXPECT_EQ(favourite->scanningState(), TopLevelItemScanningState::scanning);
    // The favourite takes the root and the recent folder with the same path is left alone: one
    // root marks one row.
    EXPECT_FALSE(recent->scannedRoot());
    EXPECT_TRUE(scan->droppedCollections.empty());

    // The same root again changes only the state. Nothing was replaced, so nothing may be dropped.
    controller->setScannedRootInfo(first, TopLevelItemScanningState::finished);
    EXPECT_EQ(favourite->scanningState(), TopLevelItemScanningState::finished);
    EXPECT_TRUE(scan->droppedCollections.empty());

    // A rescan of the same path in its own tree. The match goes by path, but the root is a
    // different object.
    const auto secondTree = FileSystemTree::create();
    const auto second = scanRoot(secondTree, both);
    controller->setScannedRootInfo(second, TopLevelItemScanningState::scanning);
    ASSERT_EQ(scan->droppedCollections.size(), 1u);
    // The old root is handed over, not the new one. The test still holds it, so the raw pointer
    // can be compared.
    EXPECT_EQ(scan->droppedCollections.front(), first.get());
    EXPECT_EQ(favourite->scannedRoot(), second);

    // A volume root marks the volume row; a root of no row changes nothing.
    const auto volumeTree = FileSystemTree::create();
    controller->setScannedRootInfo(
        scanRoot(volumeTree, internalDisk->getPath()), TopLevelItemScanningState::cancelled);
    EXPECT_EQ(internalDisk->scanningState(), TopLevelItemScanningState::cancelled);
    controller->setScannedRootInfo(
        scanRoot(volumeTree, tree.path(QStringLiteral("nowhere"))), TopLevelItemScanningState::finished);
    // Neither this null root nor the unlisted path above has an expectation after it; returning
    // normally is the check.
    controller->setScannedRootInfo(nullptr, TopLevelItemScanningState::finished);
}

TEST_F(VolumesTableControllerTest, RowButtonsAndDoubleClicksStartAndStopScans)
{
    fill({ internalDisk, usbStick });
    // Nothing was selected before, so the controller must find the row, select it and start a scan
    // of that path.
    controller->startScanItem(*usbStick);
    EXPECT_EQ(scan->sizeRefreshes, 1);
    EXPECT_EQ(scan->startedPaths, QStringList { usbStick->getPath() });
    EXPECT_EQ(controller->getObjectForSelectedRow(), usbStick);

    controller->stopScanItem(*internalDisk);
    EXPECT_EQ(scan->stops, 1);
    // Stopping selects the row as well, so the selection moves from the stick to the disk.
    EXPECT_EQ(controller->getObjectForSelectedRow(), internalDisk);

    // A row that left the list is ignored.
    const auto gone = makeVolume(tree.mkdir(QStringLiteral("vol/gone")), QStringLiteral("gone"), QString());
    controller->startScanItem(*gone);
    // The count stays at one, as an item without a row starts nothing.
    EXPECT_EQ(scan->starts, 1);

    internalDisk->setScanningState(TopLevelItemScanningState::scanning);
    // Row 1 is "system". A double click while it is being scanned must not start it again.
    controller->doubleTabAction(1);
    EXPECT_EQ(scan->starts, 1);
    internalDisk->setScanningState(TopLevelItemScanningState::finished);
    // A finished row may be scanned again, so the count goes from 1 to 2.
    controller->doubleTabAction(1);
    EXPECT_EQ(scan->starts, 2);
    // Row 0 is a header and has no item to scan.
    controller->doubleTabAction(0);
    EXPECT_EQ(scan->starts, 2);

    EXPECT_FALSE(controller->hasProcessingVolume());
    // The answer follows the scan controller's path and not the row's state, which is still
    // finished here.
    scan->processingPath = internalDisk->getPath();
    EXPECT_TRUE(controller->hasProcessingVolume());
}

TEST_F(VolumesTableControllerTest, SpaceAndTabGoToQuickLookAndTheOverviewOtherKeysToTheTable)
{
    fill({ internalDisk, usbStick });
    table->show();
    table->selectRow(1, false);
    // Drops whatever the selection itself logged, so the next check sees the key press alone.
    scan->finderCalls.clear();

    QTest::keyClick(table.get(), Qt::Key_Space);
    EXPECT_EQ(
        scan->finderCalls, std::vector<QString> { QStringLiteral("quicklook ") + internalDisk->getPath() });
    QTest::keyClick(table.get(), Qt::Key_Tab);
    EXPECT_EQ(scan->overviewActivations, 1);

    QTest::keyClick(table.get(), Qt::Key_Down);
    // The move is animated, so the clock is advanced by a full slide. Row 2 is a header that
    // cannot be selected, and Down has to pass over it from row 1 to the stick in row 3.
    clock.advance(VolumesTableView::slideMilliseconds);
    EXPECT_EQ(controller->getObjectForSelectedRow(), usbStick);
    EXPECT_EQ(scan->shownRows.back(), usbStick);
}

TEST_F(VolumesTableControllerTest, MenuCommandsNeedTheListFocused)
{
    fill({ internalDisk });
    QPushButton other;
    other.show();
    table->show();
    table->selectRow(1, false);
    // Focus goes to another window while the list keeps its selected row, so focus is the only
    // condition missing.
    other.setFocus();
    EXPECT_FALSE(controller->canPerformMainMenuAction(VolumesTableController::showInFinder, nullptr));
    scan->finderCalls.clear();
    // Performing has to check the focus too, as a caller may not have asked
    // canPerformMainMenuAction() first.
    controller->performMainMenuAction(VolumesTableController::showInFinder);
    EXPECT_TRUE(scan->finderCalls.empty());

    table->activateWindow();
    table->setFocus();
    // Asks the window which widget has its focus. Fatal, because the commands below mean nothing
    // without it.
    ASSERT_EQ(table->window()->focusWidget(), table.get());
    EXPECT_TRUE(controller->canPerformMainMenuAction(VolumesTableController::getInfo, nullptr));
    // The valid actions are 0 to 2, so 3 is refused even with the focus in place.
    EXPECT_FALSE(controller->canPerformMainMenuAction(3, nullptr));
    // Run in numeric order, which the log then shows as reveal, quicklook and info.
    for (int action : { 0, 1, 2 })
        controller->performMainMenuAction(action);
    const QString path = internalDisk->getPath();
    EXPECT_EQ(scan->finderCalls,
        (std::vector<QString> { QStringLiteral("reveal ") + path, QStringLiteral("quicklook ") + path,
            QStringLiteral("info ") + path }));
}

TEST_F(VolumesTableControllerTest, ChooseFolderRowAsksOnceForTwoQuickPresses)
{
    fill({ internalDisk });
    // Row 3 is the chooser, after "# Storages", "system" and "# Folders".
    auto* chooser = qobject_cast<VolumesChooseFolderCellView*>(table->indexWidget(controller->rows().index(3, 0)));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->toolTip(), QStringLiteral("Choose a new folder to scan"));
    chooser->onCellPressed();
    // Comes while the first press is still waiting. If it queued a request of its own, the final
    // count would be 2.
    chooser->onCellPressed();
    EXPECT_EQ(chooser->iconName(), QStringLiteral("choose_folder_click"));
    // One millisecond short of the delay nothing may have been asked; the next step reaches it
    // exactly.
    clock.advance(VolumesChooseFolderCellView::pressDelayMilliseconds - 1);
    EXPECT_EQ(scan->folderChoices, 0);
    clock.advance(1);
    EXPECT_EQ(scan->folderChoices, 1);
    // The pressed icon is put back once the request has gone out.
    EXPECT_EQ(chooser->iconName(), QStringLiteral("choose_folder"));
}

TEST_F(VolumesTableControllerTest, LogoOpensTheMakersHomePage)
{
    UrlRecorder recorder;
    // From here on https addresses go to the recorder, so the click opens no browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QPushButton logo;
    controller->setLogoBtn(&logo);
    logo.click();
    // Unset before the ASSERT, which returns at once on failure and would skip this line.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front(), ObjcLinkManager::urlForLinkType(0));
}

#include "VolumesTableControllerTest.moc"
