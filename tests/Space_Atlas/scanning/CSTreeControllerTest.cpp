/*
 * Takes the tree controller through scans of small folders on disk and checks rows, diagram, bars,
 * alerts and stored lists at each stage. A test selects a row, starts a walk and waits for its
 * report; a folder's walk then needs finish() to run the bar out, while a volume that reaches its
 * expected size ends with the report. Progress can also be posted by hand under a walk's number,
 * and timers move with the fixture's clock. Tests that need other favourites store the list first,
 * then rebuild the favourites, the volume list and the controller, in that order.
 */
#include "ScanControllerFixture.h"

#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/TopLevelItemScanningState.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "Space_Atlas/scanning/FilesDraggableView.h"
#include "Space_Atlas/scanning/VolumesTableMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>

namespace {

using State = TopLevelItemScanningState;

// Before a scan the diagram's root is the row object itself, and the overview gets a "row" entry.
// After a scan both change: the root is then the scanned tree, and the entry says "result".
TEST_F(ScanControllerFixture, StartUpListsTheRowsAndShowsTheSelectedRow)
{
    ASSERT_NE(rowOf(fav), nullptr);
    ASSERT_NE(rowOf(vol), nullptr);
    select(fav);
    EXPECT_EQ(diagram->rootItem(), rowOf(fav).get());
    EXPECT_EQ(overview->shown.last(), QStringLiteral("row ") + fav);
    EXPECT_EQ(overview->widget.parentWidget(), &window);
    EXPECT_EQ(controller->scanningStateObserver()->selectedVolumePath(), fav);
}

// A folder has no known total, so the bar stays indeterminate during the walk. The report opens a
// finishing stage in which the clock drives the bar to full, and the row counts as scanning until
// that is over.
TEST_F(ScanControllerFixture, FolderScanRunsTheBarToFullInStepsBeforeItEnds)
{
    select(fav);
    startAndAwaitReport();
    ASSERT_TRUE(controller->isFinishingWalk());
    EXPECT_TRUE(dock.isIndeterminate());
    EXPECT_TRUE(dock.drawDockProgress());
    EXPECT_EQ(rowOf(fav)->scanningState(), State::scanning);
    ASSERT_NE(cellOf(fav), nullptr);
    EXPECT_TRUE(cellOf(fav)->spinner()->animate());

    // A start while the bar runs out is refused: the walk still counts as processing.
    const std::uint64_t walk = model().currentWalk();
    // The walk number changes with each accepted start, so an equal number proves that no second
    // walk began.
    controller->startAction();
    EXPECT_EQ(model().currentWalk(), walk);

    QList<double> values;
    for (int tick = 0; tick < 7; ++tick) {
        clock.advance(ScanProgressDisplay::finishTickMilliseconds);
        values.append(dock.doubleValue());
    }
    // The first tick puts the bar at 500 and each later one adds 75, which makes 950 after seven.
    // Another 75 would pass the full value of 1000, so the eighth tick ends the scan.
    EXPECT_EQ(values, (QList<double> { 500, 575, 650, 725, 800, 875, 950 }));
    // The sound and the end of processing belong to the last tick, not to the walk's report.
    EXPECT_TRUE(controller->isProcessing());
    EXPECT_EQ(sounds->played, QStringList());

    clock.advance(ScanProgressDisplay::finishTickMilliseconds);
    EXPECT_FALSE(controller->isProcessing());
    EXPECT_FALSE(controller->isFinishingWalk());
    EXPECT_EQ(rowOf(fav)->scanningState(), State::finished);
    // The list shows the row's new state at once.
    EXPECT_FALSE(cellOf(fav)->spinner()->animate());
    EXPECT_FALSE(cellOf(fav)->markName().isEmpty());
    EXPECT_FALSE(dock.drawDockProgress());
    EXPECT_TRUE(spinner.isHidden());
    // Starts and stops of the pulse must balance: one walk, one of each.
    EXPECT_EQ(diagram->pulseStarts, 1);
    EXPECT_EQ(diagram->pulseStops, 1);
    EXPECT_GE(diagram->listHandOvers, 1);
    EXPECT_EQ(sounds->played, QStringList { QStringLiteral("Submarine") });
    EXPECT_EQ(overview->shown.filter(QStringLiteral("animated")).size(), 1);
    EXPECT_TRUE(defaults.dateForKey(CSTreeController::firstScanDateKey).has_value());
}

// A volume's expected size is known beforehand, so its bar is determinate and already full when
// the walk ends. No finishing stage follows, and this test never advances the clock.
TEST_F(ScanControllerFixture, VolumeScanThatReachesFullEndsWithoutTheTimer)
{
    select(vol);
    startAndAwaitReport();
    EXPECT_FALSE(controller->isFinishingWalk());
    EXPECT_FALSE(controller->isProcessing());
    EXPECT_EQ(rowOf(vol)->scanningState(), State::finished);
    EXPECT_FALSE(dock.isIndeterminate());
    EXPECT_EQ(controller->expectedWalkSize(), 8'000'000);
    // The diagram holds its root as an interface pointer, so the item is cast to that type before
    // the two are compared.
    EXPECT_EQ(diagram->rootItem(), static_cast<VolumeFolderProtocol*>(rowOf(vol)->scannedRoot().get()));
}

// Stopping has two steps. Processing ends at once, but the row turns cancelled and the spinner
// hides only after the walk has wound down and reported, which is why the test waits for the
// state.
TEST_F(ScanControllerFixture, StopMarksTheRowCancelledAndRescanReplacesTheTree)
{
    select(fav);
    controller->startAction();
    // A weak pointer, so that the test itself does not keep the first tree alive and can tell
    // whether the rescan let go of it.
    const std::weak_ptr<FolderSystemItem> firstTree = rowOf(fav)->scannedRoot();
    controller->stopAction();
    EXPECT_FALSE(controller->isProcessing());
    // The pulse and the spinner run on until the walk has wound down.
    EXPECT_FALSE(spinner.isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(rowOf(fav)->scanningState(), State::cancelled, 10'000);
    EXPECT_TRUE(spinner.isHidden());
    // A cancelled scan plays the same sound as a finished one.
    EXPECT_EQ(sounds->played, QStringList { QStringLiteral("Submarine") });

    startAndAwaitReport();
    finish();
    EXPECT_EQ(rowOf(fav)->scanningState(), State::finished);
    // Once the first tree is freed, lock() gives null and this line says no more than that a new
    // tree exists. The expiry check below is what proves the old one is gone.
    EXPECT_NE(rowOf(fav)->scannedRoot().get(), firstTree.lock().get());
    EXPECT_TRUE(firstTree.expired());
    EXPECT_EQ(overview->shown.last(), QStringLiteral("result ") + fav);
    // One "rescan" entry for two starts: the first scan of a row does not count as a rescan.
    EXPECT_EQ(overview->shown.filter(QStringLiteral("rescan")).size(), 1);
}

TEST_F(ScanControllerFixture, AFolderTooLargeForMemoryEndsCancelledAndSaysSo)
{
    select(fav);
    model().setTreeBlockLimit(1); // the root's block only: the walk's first item finds no room
    startAndAwaitReport();
    // Running out of memory ends the walk with its report, so no finish() is needed even though
    // this is a folder.
    EXPECT_EQ(rowOf(fav)->scanningState(), State::cancelled);
    EXPECT_TRUE(spinner.isHidden());
    // An assertion rather than an expectation, because the code below indexes the first alert.
    ASSERT_EQ(alertScript->shown.size(), 1u);
    EXPECT_EQ(alertScript->windows, std::vector<QWidget*> { &window });
    // The alert is attached to the window and does not run modally, unlike the question about a
    // missing favourite, which counts one modal run.
    EXPECT_EQ(alertScript->modalRuns, 0);
    const AnsweringAlert& alert = *alertScript->shown[0];
    EXPECT_EQ(alert.messageText(), QStringLiteral("The folder is too large to finish scanning"));
    EXPECT_EQ(alert.informativeText(),
        QStringLiteral(
            "There is not enough memory to scan all of \"%1\".\nThe scan stopped and shows what it read.")
            .arg(fav));
    EXPECT_EQ(alert.buttons(), QStringList { QStringLiteral("OK") });
    EXPECT_FALSE(alert.showsSuppressionButton());

    // A stop of the user's own says nothing of memory.
    model().setTreeBlockLimit(0);
    // This walk is cancelled too, now without a block limit, and the number of alerts stays at
    // one. The cancelled state alone must therefore not bring up the memory alert.
    controller->startAction();
    controller->stopAction();
    waitForReport();
    EXPECT_EQ(alertScript->shown.size(), 1u);
}

// Reports carry the number of their walk, and the controller drops those whose number is not the
// current one. Without that, the first late report here would end the scan of the volume.
TEST_F(ScanControllerFixture, ALateReportOfAReplacedWalkChangesNothing)
{
    select(fav);
    controller->startAction();
    const std::uint64_t stopped = model().currentWalk();
    controller->stopAction();
    select(vol);
    controller->startAction();
    const std::uint64_t current = model().currentWalk();
    ASSERT_NE(current, stopped);
    // The replaced walk's row no longer counts as being scanned.
    EXPECT_EQ(rowOf(fav)->scanningState(), State::cancelled);

    post(&CModel::walkCanceled, stopped);
    post(&CModel::walkFinished, stopped);
    post(&CModel::walkProgressed, stopped, 5);
    EXPECT_TRUE(controller->isProcessing());
    EXPECT_EQ(rowOf(vol)->scanningState(), State::scanning);
    EXPECT_EQ(controller->walkProgressSteps(), 0);
    // The first walk was stopped and replaced before it wound down, so its pulse was not stopped
    // separately. The single stop comes when the second walk ends.
    EXPECT_EQ(diagram->pulseStops, 0);

    waitForReport();
    EXPECT_EQ(rowOf(vol)->scanningState(), State::finished);
    EXPECT_EQ(diagram->pulseStops, 1);
}

// The three reports arrive at 0, 100 and 250 milliseconds. The first refreshes the header, the
// second comes too soon after it, and the third is more than 200 after the last refresh, which
// makes two. The step count still takes in all three.
TEST_F(ScanControllerFixture, HeaderRefreshesAtMostEveryFifthOfASecond)
{
    select(vol);
    controller->startAction();
    const std::uint64_t walk = model().currentWalk();
    const int before = overview->headerRefreshes;
    const std::int64_t counted = 4'000'000;

    post(&CModel::walkProgressed, walk, counted);
    clock.advance(100);
    post(&CModel::walkProgressed, walk, counted);
    clock.advance(150);
    post(&CModel::walkProgressed, walk, counted);

    EXPECT_EQ(overview->headerRefreshes - before, 2);
    EXPECT_EQ(controller->walkProgressSteps(), 3);
    // The reported size is a running total, not an increment: 4,000,000 of the expected 8,000,000
    // is half of 1000, however often it is reported.
    EXPECT_EQ(dock.doubleValue(), 500.0);
    EXPECT_EQ(status.text(), QStringLiteral("3"));
    EXPECT_GE(diagram->growths, 2);
    // The real walk is still under way, so the test waits for its report before it ends.
    waitForReport();
}

TEST_F(ScanControllerFixture, TheCountAndTheBarsComeAndGoWithTheWalk)
{
    EXPECT_TRUE(status.isHidden());
    EXPECT_TRUE(dock.isHidden());
    select(vol);
    controller->startAction();
    const std::uint64_t walk = model().currentWalk();
    EXPECT_FALSE(status.isHidden());
    // The count is shown from the start but stays empty until the first progress report.
    EXPECT_TRUE(status.text().isEmpty());
    EXPECT_FALSE(dock.isHidden());
    EXPECT_FALSE(spinner.isHidden());

    // It counts the walk's progress reports.
    post(&CModel::walkProgressed, walk, 1'000'000);
    post(&CModel::walkProgressed, walk, 2'000'000);
    EXPECT_EQ(status.text(), QString::number(controller->walkProgressSteps()));
    waitForReport();
    ASSERT_FALSE(controller->isProcessing());
    EXPECT_TRUE(status.isHidden());
    EXPECT_TRUE(dock.isHidden());
    EXPECT_TRUE(spinner.isHidden());

    // Switching rows after the end must not bring back the count of a walk that is over.
    select(fav);
    EXPECT_TRUE(status.isHidden());
    select(vol);
    EXPECT_TRUE(status.isHidden());

    // The next walk starts without the last one's count.
    select(fav);
    controller->startAction();
    EXPECT_FALSE(status.isHidden());
    EXPECT_TRUE(status.text().isEmpty());
    controller->stopAction();
    // After a stop the count and the bar stay until the walk has wound down, so their hiding is
    // awaited and not checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(status.isHidden(), 10'000);
    EXPECT_TRUE(dock.isHidden());
}

TEST_F(ScanControllerFixture, CollectedPathsAreMarkedInTheNewTree)
{
    const QString collected = tree.path(QStringLiteral("fav/sub/b.bin"));
    // Set before the scan starts, because the walk builds new items and the mark has to be carried
    // over to them by path.
    collection->collected = { collected };
    select(fav);
    startAndAwaitReport();
    finish();
    // The tree is searched by file-system bytes, so the QString path is encoded first.
    FileSystemItem* item = rowOf(fav)->scannedRoot()->getItemByFilePath(QFile::encodeName(collected));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCollected());
    EXPECT_GE(collection->stateUpdates, 2);
}

// The same volume scan as above, with the setting off: the row still finishes and just the sound
// is left out.
TEST_F(ScanControllerFixture, FinishSoundFollowsTheSetting)
{
    settings.setPlaySoundOnTheFinishOfScanning(false);
    select(vol);
    startAndAwaitReport();
    EXPECT_EQ(rowOf(vol)->scanningState(), State::finished);
    EXPECT_TRUE(sounds->played.isEmpty());
}

TEST_F(ScanControllerFixture, MissingFavouriteAsksAndYesRemovesIt)
{
    const QString gone = tree.mkdir(QStringLiteral("gone"));
    // The list is stored before the favourites controller is rebuilt, so that the new objects
    // start out with the extra folder.
    defaults.setStringList(QStringLiteral("FFolders"), { home.home(), fav, gone });
    favourites = std::make_shared<FFoldersController>(defaults);
    list = std::make_unique<VolumesTableController>(table.get(), favourites, recents, defaults);
    controller = makeController();
    // Removed after the rows were built: the row is there, but its path no longer leads anywhere
    // when the scan starts.
    QDir(gone).removeRecursively();

    select(gone);
    // The second button is "No": the row stays and nothing is scanned. The later start answers
    // "Yes", which removes the row and the stored favourite but does not scan either.
    alertScript->response = VLAlert::firstButtonReturn + 1;
    controller->startAction();
    ASSERT_EQ(alertScript->shown.size(), 1u);
    EXPECT_EQ(
        alertScript->shown[0]->buttons(), (QStringList { QStringLiteral("Yes"), QStringLiteral("No") }));
    EXPECT_EQ(alertScript->shown[0]->messageText(), QStringLiteral("Cannot scan the folder"));
    EXPECT_TRUE(alertScript->shown[0]->informativeText().contains(gone));
    // The question runs modally, so its answer has taken effect by the time startAction() returns.
    EXPECT_EQ(alertScript->modalRuns, 1);
    EXPECT_NE(rowOf(gone), nullptr);
    EXPECT_FALSE(controller->isProcessing());

    alertScript->response = VLAlert::firstButtonReturn;
    controller->startAction();
    EXPECT_EQ(rowOf(gone), nullptr);
    EXPECT_FALSE(defaults.stringListForKey(QStringLiteral("FFolders"))->contains(gone));
    EXPECT_FALSE(controller->isProcessing());
}

TEST_F(ScanControllerFixture, UnreadProtectedFoldersLeadToTheSheetUnlessSuppressed)
{
    const QString documents = paths.buildUserDocumentsDirectory();
    QDir().mkpath(documents);
    // Gives the protected folder some content to scan.
    QFile::copy(tree.path(QStringLiteral("fav/a.bin")), documents + QStringLiteral("/d.bin"));
    defaults.setStringList(QStringLiteral("FFolders"), { home.home() });
    favourites = std::make_shared<FFoldersController>(defaults);
    list = std::make_unique<VolumesTableController>(table.get(), favourites, recents, defaults);
    controller = makeController();

    // The walk runs as root here: the folder's refusal is put in before the end is handled.
    const auto scanHomeWithDocumentsDenied = [&] {
        // The refusal has to go in between the report and finish(): before the report the tree is
        // still being built, and after finish() the unread folders have already been looked for.
        select(home.home());
        startAndAwaitReport();
        // A failed assertion in here leaves the lambda and not the test, which then goes on with
        // its own checks.
        ASSERT_TRUE(controller->isFinishingWalk());
        FileSystemItem* folder
            = rowOf(home.home())->scannedRoot()->getItemByFilePath(QFile::encodeName(documents));
        ASSERT_NE(folder, nullptr);
        folder->setAccessDenied(true);
        finish();
    };

    // The tick and the first button are two separate answers and both take effect: the preferences
    // open once, and the alert is suppressed from then on.
    alertScript->tickSuppression = true;
    alertScript->response = VLAlert::firstButtonReturn;
    scanHomeWithDocumentsDenied();
    ASSERT_EQ(alertScript->shown.size(), 1u);
    EXPECT_EQ(alertScript->windows[0], &window);
    EXPECT_EQ(
        alertScript->shown[0]->messageText(), QStringLiteral("Folder was not scanned due to lack of access"));
    EXPECT_TRUE(alertScript->shown[0]->informativeText().contains(QStringLiteral("~/Documents")));
    EXPECT_TRUE(alertScript->shown[0]->showsSuppressionButton());
    EXPECT_EQ(preferencesOpened, 1);
    EXPECT_TRUE(settings.suppressSomeFoldersNotScannedAlert());

    // Suppressed now: the next walk asks nothing.
    scanHomeWithDocumentsDenied();
    // The second scan has the same denied folder, so the unchanged count comes from the setting
    // and not from a lack of anything to report.
    EXPECT_EQ(alertScript->shown.size(), 1u);
}

// Suppression covers unread folders inside a scan. When the scanned folder itself is denied there
// is no result to show, so the alert appears with the setting on, and with the text for a folder
// that cannot be scanned.
TEST_F(ScanControllerFixture, ADeniedProtectedRootAlwaysAsks)
{
    settings.setSuppressSomeFoldersNotScannedAlert(true);
    const QString documents = paths.buildUserDocumentsDirectory();
    QDir().mkpath(documents);
    defaults.setStringList(QStringLiteral("FFolders"), { home.home(), documents });
    favourites = std::make_shared<FFoldersController>(defaults);
    list = std::make_unique<VolumesTableController>(table.get(), favourites, recents, defaults);
    controller = makeController();

    select(documents);
    startAndAwaitReport();
    // Marks the root of the walk that has just reported, before finish() deals with the end.
    model().getRootItem()->setAccessDenied(true);
    alertScript->response = VLAlert::firstButtonReturn + 1;
    finish();
    ASSERT_EQ(alertScript->shown.size(), 1u);
    EXPECT_EQ(alertScript->shown[0]->messageText(), QStringLiteral("Cannot scan the folder"));
    EXPECT_TRUE(alertScript->shown[0]->informativeText().contains(documents));
    // The second button was the answer, so the preferences stay closed.
    EXPECT_EQ(preferencesOpened, 0);
}

TEST_F(ScanControllerFixture, AnUnreadFolderOpenedLaterAsksForAccessOrAdvisesARescan)
{
    const QString documents = paths.buildUserDocumentsDirectory();
    QDir().mkpath(documents);
    // Owns the arena in which the items below are created, so it has to outlive the raw pointers
    // to them.
    auto treeOwner = FileSystemTree::create();
    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        treeOwner->mainArena(), QFile::encodeName(home.home()), nullptr, 0, false, 0, false, false);
    FolderSystemItem* folder = TreePathLookup::getFolderItemByFolderPath(*root, QFile::encodeName(documents));
    FolderSystemItem* other
        = TreePathLookup::getFolderItemByFolderPath(*root, QFile::encodeName(home.home() + QStringLiteral("/Music")));

    // Music is not a protected folder, so the call returns false and shows no alert. A return of
    // true means that an alert was shown.
    EXPECT_FALSE(controller->showSomeFoldersWereNotScannedAlertForItem(other));
    EXPECT_TRUE(alertScript->shown.empty());

    // Readable now (the test runs with access): the rescan advice, whose yes rescans.
    select(fav);
    // Access is tested when the call is made, not taken from the scan. The folder can be read now,
    // so the alert advises a rescan, and the script's default answer starts one for the selected
    // row.
    EXPECT_TRUE(controller->showSomeFoldersWereNotScannedAlertForItem(folder));
    ASSERT_EQ(alertScript->shown.size(), 1u);
    EXPECT_EQ(alertScript->shown[0]->buttons().first(), QStringLiteral("Rescan"));
    EXPECT_TRUE(controller->isProcessing());
    waitForReport();
    finish();

    // With the folder gone it cannot be read, so the same call now asks for access instead.
    QDir(documents).removeRecursively();
    EXPECT_TRUE(controller->showSomeFoldersWereNotScannedAlertForItem(folder));
    ASSERT_EQ(alertScript->shown.size(), 2u);
    // This alert answers the opening of one folder, so it offers no checkbox to suppress it.
    EXPECT_FALSE(alertScript->shown[1]->showsSuppressionButton());
    EXPECT_TRUE(alertScript->shown[1]->informativeText().contains(documents));
    EXPECT_EQ(preferencesOpened, 1);
}

// Each row remembers where browsing stood in its tree, and a new scan of the row drops that state,
// since it refers to a folder of the old tree.
TEST_F(ScanControllerFixture, BrowsingStateComesBackWhenSwitchingRows)
{
    select(fav);
    startAndAwaitReport();
    finish();
    // Keeps the first tree alive during the rescan, so that the raw pointer to "sub" stays valid.
    const std::shared_ptr<FolderSystemItem> result = rowOf(fav)->scannedRoot();
    FolderSystemItem* sub
        = TreePathLookup::getFolderItemByFolderPath(*result, QFile::encodeName(fav + QStringLiteral("/sub")));
    ASSERT_NE(sub, nullptr);
    // The diagram drilled into "sub" and recorded it.
    controller->browsingStates()->saveRoot(sub);

    select(vol);
    // The volume has not been scanned yet, so its row object is the root.
    EXPECT_EQ(diagram->rootItem(), rowOf(vol).get());
    select(fav);
    EXPECT_EQ(diagram->rootItem(), static_cast<VolumeFolderProtocol*>(sub));

    // A new scan of the row starts from its root again.
    startAndAwaitReport();
    finish();
    select(vol);
    select(fav);
    // The saved folder belonged to the replaced tree, so the diagram shows the new tree's root and
    // not the old "sub".
    EXPECT_EQ(diagram->rootItem(), static_cast<VolumeFolderProtocol*>(rowOf(fav)->scannedRoot().get()));
}

TEST_F(ScanControllerFixture, MountsAndUnmountsDriveTheVolumeRows)
{
    const QString stick = tree.mkdir(QStringLiteral("stick"));
    tree.file(QStringLiteral("stick/s.bin"), 4096);
    // Mounting changes just what the fixture reports. The controller learns of it through
    // mountsChanged(), which has to be called after each change.
    mount(stick);
    controller->mountsChanged();
    ASSERT_NE(rowOf(stick), nullptr);
    // The selection stays where it was.
    select(fav);
    controller->mountsChanged();
    EXPECT_EQ(list->getSelectedVolume(), fav);

    select(stick);
    startAndAwaitReport();
    // Held weakly, so that the test does not keep the tree of the unmounted volume alive.
    const std::weak_ptr<FolderSystemItem> stickTree = rowOf(stick)->scannedRoot();
    ASSERT_FALSE(stickTree.expired());
    ASSERT_EQ(diagram->rootItem(), static_cast<VolumeFolderProtocol*>(stickTree.lock().get()));

    unmount(stick);
    controller->mountsChanged();
    EXPECT_EQ(rowOf(stick), nullptr);
    EXPECT_EQ(diagram->removedVolumes, QStringList { stick });
    EXPECT_EQ(model().getVolumeItemWithPath(QFile::encodeName(stick)), nullptr);
    // Neither the diagram nor the model shows the tree of the unmounted volume any longer.
    EXPECT_EQ(model().getRootItem(), nullptr);
    // If the tree has been freed, lock() gives null and the check says that the diagram has a
    // root. If something still holds it, the check says that the diagram shows another one.
    EXPECT_NE(diagram->rootItem(), static_cast<VolumeFolderProtocol*>(stickTree.lock().get()));
    // Another row was selected and shown.
    EXPECT_NE(list->getObjectForSelectedRow(), nullptr);
    EXPECT_NE(diagram->rootItem(), nullptr);
}

// The row goes away at once while its walk is still winding down, so the end has to be handled
// without a row to mark. The hidden spinner shows that this happened.
TEST_F(ScanControllerFixture, UnmountingTheVolumeBeingScannedStopsTheWalk)
{
    select(vol);
    controller->startAction();
    EXPECT_EQ(controller->getProcessingVol(), vol);
    unmount(vol);
    controller->mountsChanged();
    EXPECT_FALSE(controller->isProcessing());
    EXPECT_EQ(rowOf(vol), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(spinner.isHidden(), 10'000);
}

TEST_F(ScanControllerFixture, DroppedFoldersScanTheFirstAndListTheOthers)
{
    const QString one = tree.mkdir(QStringLiteral("one"));
    const QString two = tree.mkdir(QStringLiteral("two"));
    const QString three = tree.mkdir(QStringLiteral("three"));
    FilesDraggableView view;
    // The drop handler is called directly with local file URLs, so no drag has to be simulated.
    controller->filesDraggableView(
        view, { QUrl::fromLocalFile(one), QUrl::fromLocalFile(two), QUrl::fromLocalFile(three) });
    EXPECT_EQ(controller->getProcessingVol(), one);
    EXPECT_EQ(list->getSelectedVolume(), one);
    EXPECT_NE(rowOf(two), nullptr);
    EXPECT_NE(rowOf(three), nullptr);
    // The first dropped folder is the one scanned, and it must also head the recents although two
    // more were added with it.
    EXPECT_EQ(defaults.stringListForKey(QStringLiteral("Recents"))->first(), one);
    waitForReport();
    finish();

    // A volume or a favourite is only selected and scanned.
    controller->doScanFolder(QFile::encodeName(vol));
    EXPECT_EQ(controller->getProcessingVol(), vol);
    EXPECT_EQ(rowOf(vol)->scanningState(), State::scanning);
    waitForReport();
}

// Many folders at once (named on the command line) are listed as one batch: the volume list
// is rebuilt as often as for one folder, the first folder is the most recent and is scanned.
TEST_F(ScanControllerFixture, ManyFoldersAreListedAsOneBatch)
{
    int rebuilds = 0;
    QObject::connect(&list->rows(), &QAbstractItemModel::modelReset, [&] { ++rebuilds; });
    // One folder is listed first to measure how many rebuilds that takes, so the test does not
    // depend on a fixed number.
    controller->doScanFolders({ QFile::encodeName(tree.mkdir(QStringLiteral("single"))) });
    const int singleRebuilds = rebuilds;
    // Without this, a signal that never arrived would make the comparison below pass as zero
    // against zero.
    EXPECT_GT(singleRebuilds, 0);
    waitForReport();
    finish();

    QByteArrayList folders;
    for (int index = 0; index < 40; ++index)
        folders.append(QFile::encodeName(tree.mkdir(QStringLiteral("many-%1").arg(index))));
    rebuilds = 0;
    controller->doScanFolders(folders);
    EXPECT_EQ(rebuilds, singleRebuilds) << "one rebuild of the list for the whole batch";
    EXPECT_EQ(controller->getProcessingVol(), folders.first());
    EXPECT_EQ(list->getSelectedVolume(), folders.first());
    const QStringList recents = defaults.stringListForKey(QStringLiteral("Recents")).value_or(QStringList());
    // Guards the two index accesses that follow.
    ASSERT_GE(recents.size(), 2);
    EXPECT_EQ(recents[0], QFile::decodeName(folders.first()));
    // The last folder comes second: the order is as if each folder were put on top in turn and the
    // first then raised again, giving many-0, many-39 and so on.
    EXPECT_EQ(recents[1], QFile::decodeName(folders.last()));
    EXPECT_NE(rowOf(QFile::decodeName(folders.last())), nullptr);
    waitForReport();
}

// The walk takes the path it is handed; it never reads it back from the list's selection.
TEST_F(ScanControllerFixture, AWalkTakesTheHandedPathWhateverRowIsSelected)
{
    // The favourite is selected but the volume's path is handed over, so a walk that read the
    // selection would start in the wrong place.
    select(fav);
    controller->startWalkOfPath(QFile::encodeName(vol));
    EXPECT_EQ(controller->getProcessingVol(), vol);
    EXPECT_EQ(model().startPath(), vol);
    EXPECT_EQ(rowOf(vol)->scanningState(), State::scanning);
    waitForReport();
}

// The clock stands at 20,000 milliseconds for the first reading, then at 30,000 and 40,000. The
// middle one finds the same sizes and redraws nothing, so the three readings give two redraws.
TEST_F(ScanControllerFixture, VolumeSizesAreReadAgainEveryTenSecondsAfterTwenty)
{
    select(vol);
    const int redraws = diagram->redraws;
    *freeBytes = 3'000'000;
    clock.advance(19'999);
    EXPECT_EQ(diagram->redraws, redraws);
    clock.advance(1);
    EXPECT_EQ(diagram->redraws, redraws + 1);
    EXPECT_EQ(rowOf(vol)->getfsize(), 3'000'000);
    // Unchanged sizes: no refill, no redraw.
    clock.advance(10'000);
    EXPECT_EQ(diagram->redraws, redraws + 1);
    *freeBytes = 4'000'000;
    clock.advance(10'000);
    EXPECT_EQ(diagram->redraws, redraws + 2);
    // Refilling the rows with new sizes must not lose the selection.
    EXPECT_EQ(list->getSelectedVolume(), vol);
}

} // namespace

TEST_F(ScanControllerFixture, AFolderBecomesAFavouriteOnceAndIsStoredAndListed)
{
    const QString folder = tree.mkdir(QStringLiteral("more"));
    EXPECT_FALSE(controller->isFolderAtPathInFavorite(QFile::encodeName(folder)));
    // Added twice on purpose: the stored list must still hold the folder once.
    controller->addToFavoriteFolderWithPath(QFile::encodeName(folder));
    controller->addToFavoriteFolderWithPath(QFile::encodeName(folder));
    EXPECT_TRUE(controller->isFolderAtPathInFavorite(QFile::encodeName(folder)));
    EXPECT_EQ(defaults.stringListForKey(QStringLiteral("FFolders")).value_or(QStringList()).count(folder), 1);
    EXPECT_NE(rowOf(folder), nullptr);

    controller->removeFolderFromFavoriteWithPath(QFile::encodeName(folder));
    EXPECT_FALSE(controller->isFolderAtPathInFavorite(QFile::encodeName(folder)));
    EXPECT_EQ(rowOf(folder), nullptr);
}

// Removal takes items out of the scanned trees by path and hands the items cut out back to the
// caller. It also drops a favourite when the removed path is the favourite itself.
TEST_F(ScanControllerFixture, RemovedItemsLeaveEachScanOnceAndFavouritesFollow)
{
    select(fav);
    startAndAwaitReport();
    finish();
    std::vector<ItemRef> cut;
    EXPECT_TRUE(controller->updateAllAfterRemovingFiles(
        { QFile::encodeName(fav + QStringLiteral("/a.bin")),
            QFile::encodeName(fav + QStringLiteral("/sub")) },
        cut));
    // Two paths give two entries. The folder "sub" counts as one, and the file inside it is not
    // listed separately.
    EXPECT_EQ(cut.size(), 2u);
    // Once the diagram has animated the cut items away, the header shows the row's new size.
    const int headerRefreshes = overview->headerRefreshes;
    // The header refresh belongs to the end of the animation, so it is counted from here and not
    // from the removal.
    controller->diagramTreeController()->fileOperationDidSettle();
    EXPECT_EQ(overview->headerRefreshes, headerRefreshes + 1);

    // Paths no tree knows change nothing.
    cut.clear();
    // The list was cleared first, so that its being empty afterwards speaks for this call alone.
    EXPECT_FALSE(controller->updateAllAfterRemovingFiles(
        { QFile::encodeName(tree.path(QStringLiteral("none"))) }, cut));
    EXPECT_TRUE(cut.empty());

    // A removed favourite leaves the list and the volume list.
    EXPECT_TRUE(controller->updateAllAfterRemovingFiles({ QFile::encodeName(fav) }, cut));
    // A removed favourite has to vanish from the rows and from the stored list, or it would come
    // back as a row without a folder.
    EXPECT_EQ(rowOf(fav), nullptr);
    EXPECT_FALSE(defaults.stringListForKey(QStringLiteral("FFolders"))->contains(fav));
}

// The row menu by row kind and scan state: titles, which items show and which are enabled.
TEST_F(ScanControllerFixture, TheRowMenuFollowsTheSelectedRowTheScanAndTheSheet)
{
    using Command = ScanMenuCommand;
    const QString recent = tree.mkdir(QStringLiteral("recent"));
    // The second argument false lists the folder among the recents without scanning it, so its
    // scan item still reads "Scan" below.
    controller->doScanFolder(QFile::encodeName(recent), false);
    VolumesTableMenu menu(controller);
    // An item counts as shown when it is both visible and enabled, so a visible but disabled item
    // fails the check.
    const auto shows = [](QAction* item) { return item->isVisible() && item->isEnabled(); };

    // No row: nothing to remove or to make a favourite.
    table->selectionModel()->clearSelection();
    ASSERT_EQ(list->getObjectForSelectedRow(), nullptr);
    menu.validateItems();
    EXPECT_FALSE(menu.removeFolderItem()->isVisible());
    EXPECT_FALSE(menu.removeFolderItem()->isEnabled());
    EXPECT_FALSE(menu.addToFavoritesItem()->isVisible());
    EXPECT_FALSE(menu.revealItem()->isEnabled());

    struct Case {
        QString path;
        bool removeShown;
        QString removeTitle;
        bool addShown;
    };
    // The removal title says "Recents" for a recent folder and "Favorites" for the other rows,
    // even where the item is hidden, as for the home folder and the volume. Adding is offered for
    // the recent folder alone, since the others are favourites already or a volume.
    const Case cases[] = {
        { recent, true, QStringLiteral("Remove Folder from Recents"), true },
        { fav, true, QStringLiteral("Remove Folder from Favorites"), false },
        // The home folder stays among the favourites.
        { home.home(), false, QStringLiteral("Remove Folder from Favorites"), false },
        { vol, false, QStringLiteral("Remove Folder from Favorites"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        select(c.path);
        menu.validateItems();
        EXPECT_EQ(menu.removeFolderItem()->isVisible(), c.removeShown);
        EXPECT_EQ(menu.removeFolderItem()->text(), c.removeTitle);
        EXPECT_EQ(shows(menu.addToFavoritesItem()), c.addShown);
        EXPECT_EQ(menu.scanItem()->text(), QStringLiteral("Scan"));
        EXPECT_TRUE(menu.scanItem()->isEnabled());
        EXPECT_TRUE(menu.revealItem()->isEnabled());
    }

    // While the row is scanned the scan item keeps its title and waits; the toggle stops.
    QAction toggle;
    select(fav);
    controller->startAction();
    menu.validateItems();
    EXPECT_FALSE(menu.scanItem()->isEnabled());
    EXPECT_EQ(menu.scanItem()->text(), QStringLiteral("Scan"));
    // Validation also sets the title of the action it is given, here "Stop Scanning" during the
    // scan and "Scan" after it. The calls with a null action ask for the answer alone.
    EXPECT_TRUE(controller->validateMenuItem(Command::toggleStartStopScan, &toggle));
    EXPECT_EQ(toggle.text(), QStringLiteral("Stop Scanning"));
    EXPECT_FALSE(controller->validateMenuItem(Command::scanFolder, nullptr));
    waitForReport();
    finish();
    menu.validateItems();
    // The row has a result now, so the row menu offers a rescan, while the toggle goes back to
    // plain "Scan".
    EXPECT_EQ(menu.scanItem()->text(), QStringLiteral("Rescan"));
    EXPECT_TRUE(controller->validateMenuItem(Command::toggleStartStopScan, &toggle));
    EXPECT_EQ(toggle.text(), QStringLiteral("Scan"));
    EXPECT_TRUE(controller->validateMenuItem(Command::scanFolder, nullptr));

    // The review sheet holds the scan commands and the folder removal.
    collection->reviewVisible = true;
    EXPECT_FALSE(controller->validateMenuItem(Command::scanFolder, nullptr));
    EXPECT_FALSE(controller->validateMenuItem(Command::toggleStartStopScan, nullptr));
    EXPECT_FALSE(controller->validateMenuItem(Command::removeFolder, nullptr));
    // This command stays valid while the sheet is up, unlike the three above.
    EXPECT_TRUE(controller->validateMenuItem(Command::scanSelectedItem, nullptr));
}

// A recent folder made a favourite leaves the recents, both lists are stored, and its row
// stays selected; a volume or a favourite is only selected.
TEST_F(ScanControllerFixture, ARecentFolderMovesToTheFavourites)
{
    const QString recent = tree.mkdir(QStringLiteral("recent"));
    controller->doScanFolder(QFile::encodeName(recent), false);
    ASSERT_TRUE(
        defaults.stringListForKey(QStringLiteral("Recents")).value_or(QStringList()).contains(recent));
    VolumesTableMenu menu(controller);
    select(recent);
    menu.validateItems();
    menu.addToFavoritesItem()->trigger();
    // Runs whatever the triggered item has queued before the stored lists are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(
        defaults.stringListForKey(QStringLiteral("Recents")).value_or(QStringList()).contains(recent));
    EXPECT_TRUE(
        defaults.stringListForKey(QStringLiteral("FFolders")).value_or(QStringList()).contains(recent));
    EXPECT_TRUE(controller->isFolderAtPathInFavorite(QFile::encodeName(recent)));
    EXPECT_FALSE(controller->isSelectedRecentFolder());
    // The row moves from one group to the other, so the selection has to follow the path and not
    // the row's position.
    EXPECT_EQ(list->getSelectedVolume(), recent);
    ASSERT_NE(rowOf(recent), nullptr);

    // A copy taken before the next two calls, to show that a volume and an existing favourite
    // leave the stored list as it was, order included.
    const QStringList favourites
        = defaults.stringListForKey(QStringLiteral("FFolders")).value_or(QStringList());
    controller->addToFavoriteFolderWithPath(QFile::encodeName(vol));
    EXPECT_EQ(list->getSelectedVolume(), vol);
    controller->addToFavoriteFolderWithPath(QFile::encodeName(fav));
    EXPECT_EQ(list->getSelectedVolume(), fav);
    EXPECT_EQ(defaults.stringListForKey(QStringLiteral("FFolders")).value_or(QStringList()), favourites);

    // The row menu's removal takes it off the favourites again.
    select(recent);
    menu.validateItems();
    // The row is now a favourite, so the same removal item acts on the favourites. The folder does
    // not fall back into the recents, as its row is gone afterwards.
    menu.removeFolderItem()->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->isFolderAtPathInFavorite(QFile::encodeName(recent)));
    EXPECT_EQ(rowOf(recent), nullptr);
}
