/*
 * Runs the collection's copy, move and remove commands and checks what each leaves on disk, in the
 * list, in the tree and on screen. A typical test fills the list, queues the folder panel's
 * answers, starts a command and calls driveToFinish to bring it to its end, while the fixture's
 * fakes record alerts, sheets, states and tree updates. Order matters: an answer must be queued
 * before the start that asks for it. The manager has to be fetched before the run ends, because
 * the commands let go of it when a run finishes without a sheet.
 */
#include "CommandFixture.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/OperationsListViewRepresentationListener.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"
#include "platform/NotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using State = DoCollectionCurrentOperationState;

// Both bases are inherited, so the tests reach the fakes by plain name and each test gets a fresh
// set of them.
class CollectionCommandsTest : public ::testing::Test, public CommandFixture { };

// The outcome of a command started without the review sheet, by what the run meets.
TEST_F(CollectionCommandsTest, OutcomeDecidesBetweenFinishingAndTheSheet)
{
    struct Case {
        const char* name;
        CollectionAction action;
        int failAtFile; // 0: every copy succeeds
        bool panelCancelled;
        bool sheetShown;
        OperationsManagerState::Kind endState;
        bool managerKept;
    };
    const Case cases[] = {
        { "all ok", CollectionAction::copy, 0, false, false, OperationsManagerState::Kind::completed, false },
        { "one failure", CollectionAction::copy, 2, false, true, OperationsManagerState::Kind::completed,
            true },
        { "panel cancelled", CollectionAction::move, 0, true, false, OperationsManagerState::Kind::review,
            false },
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++run;
        // Names carry the run number because copied sources stay on disk: a leftover from an
        // earlier case would clash with a new file or change the counts below.
        const QString dest = files.mkdir(QStringLiteral("dest%1").arg(run));
        const ItemRef one = realFile(QStringLiteral("one%1").arg(run));
        const ItemRef two = realFile(QStringLiteral("two%1").arg(run));
        ASSERT_TRUE(collection->model().addItemsToCollection({ one, two }));
        // The count of files seen goes back to zero for each case, so that failAtFile 2 means the
        // second file of this run and not of the whole test.
        transfer->filesSeen = 0;
        transfer->failAtFile = c.failAtFile;
        // With no answer queued, the chooser behaves like a panel that the user cancelled.
        if (!c.panelCancelled)
            chooser->answers.push_back(dest);
        alerts->shown.clear();
        operationState->states.clear();
        const std::size_t sheetsBefore = sheets.size();

        c.action == CollectionAction::copy ? collection->commands().doCopyFilesToFolderForItems({ one, two })
                                           : collection->commands().doMoveFilesFromArray({ one, two });
        // Holding a shared pointer keeps the manager readable after the run, when the commands may
        // have let go of theirs.
        const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
        ASSERT_TRUE(manager);
        // One entry is recorded for each panel shown. The command must already count as busy while
        // the user is choosing a folder, or a second one could start behind the panel.
        EXPECT_EQ(busyWhilePanelShown, std::vector<bool> { true });
        busyWhilePanelShown.clear();
        // Checked before the run is driven on: a cancel has already ended the processing inside
        // the call, while a chosen folder leaves the run going.
        EXPECT_EQ(collection->commands().isProcessingFiles(), !c.panelCancelled);
        ASSERT_TRUE(driveToFinish());

        EXPECT_EQ(manager->state().kind, c.endState);
        EXPECT_FALSE(collection->commands().isProcessingFiles());
        EXPECT_EQ(sheets.size() - sheetsBefore, c.sheetShown ? 1u : 0u);
        EXPECT_EQ(collection->commands().operationsManager() != nullptr, c.managerKept);
        // The state is entered once and left once whatever the outcome, so a cancelled move also
        // passes through moving and comes back to none.
        EXPECT_EQ(operationState->states,
            (std::vector<State> {
                c.action == CollectionAction::copy ? State::copying : State::moving, State::none }));
        if (c.panelCancelled) {
            // A cancel is no failure: no alert, nothing ran, nothing left the list.
            EXPECT_TRUE(alerts->shown.empty());
            EXPECT_EQ(entryPaths().size(), 2);
            EXPECT_TRUE(QFileInfo::exists(one->fullPath()));
        } else {
            EXPECT_TRUE(alerts->shown.empty());
            // With failAtFile 2 the first item is copied and the second is not, which gives one
            // success, one failure and one file in the folder. With 0 both arrive.
            EXPECT_EQ(manager->state().successCount, c.failAtFile ? 1 : 2);
            EXPECT_EQ(manager->state().failedCount, c.failAtFile ? 1 : 0);
            EXPECT_EQ(testsupport::sortedEntries(dest).size(), c.failAtFile ? 1 : 2);
            // The sources stay after a copy.
            EXPECT_TRUE(QFileInfo::exists(one->fullPath()));
            EXPECT_TRUE(QFileInfo::exists(two->fullPath()));
            ASSERT_FALSE(reports.empty());
            // The first half of the report says whether every item succeeded. The second half is
            // true for both runs that get this far.
            EXPECT_EQ(reports.back(), std::make_pair(c.failAtFile == 0, true));
        }
        if (c.sheetShown) {
            EXPECT_TRUE(sheets.back()->visible);
            // The sheet was opened by the failure, after a start without one. From then on the
            // manager counts as working with a sheet, and dismissing that sheet is what releases
            // it.
            EXPECT_TRUE(manager->performingWithUI());
            sheets.back()->dismiss();
            EXPECT_FALSE(collection->commands().operationsManager());
        }
        // A cancelled or failed run leaves items in the list, so it is emptied here to let the
        // next case start with only its own two.
        collection->model().doEraseCollection();
    }
}

TEST_F(CollectionCommandsTest, TwoCopiesIntoOneFolderReachTheTreeAsOneEntry)
{
    const QString dest = files.mkdir("dest");
    files.file("dest/a.txt", 1); // the first copy gets the next free name
    const ItemRef a = realFile("a.txt", 30);
    const ItemRef b = realFile("b.txt", 12);
    const ItemRef kept = realFile("kept.txt");
    ASSERT_TRUE(collection->model().addItemsToCollection({ a, b, kept }));
    chooser->answers.push_back(dest);
    diagram->treeChanges = false;

    collection->commands().doCopyFilesToFolderForItems({ a, b });
    const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
    ASSERT_TRUE(driveToFinish());

    // Renamed on the way: the results open the sheet.
    ASSERT_EQ(sheets.size(), 1u);
    // The tree gets one call for the folder with both new names in it. The names are those on
    // disk: "a.txt" was taken, so the first copy is reported as "a 2.txt" and not under its
    // source's name.
    ASSERT_EQ(diagram->createdInTree.size(), 1);
    EXPECT_EQ(diagram->createdInTree[0].first, dest);
    EXPECT_EQ(diagram->createdInTree[0].second, (QStringList { "a 2.txt", "b.txt" }));
    // A copy removes nothing, yet the tree still gets one removal list, and that list is empty.
    EXPECT_EQ(diagram->removedFromTree, QList<QStringList> { QStringList() });
    // Two successes of 30 and 12 bytes give 42, with no failure. The one-byte file that was
    // already in the folder is not counted.
    EXPECT_EQ(manager->state(), OperationsManagerState::completed(2, 42, 0));
    // The copied items leave the list; the other entry stays.
    EXPECT_EQ(entryPaths(), QStringList { kept->fullPath() });
    EXPECT_FALSE(a->isCollected());
    // The tree did not change: no cut animation.
    EXPECT_EQ(diagram->cutAnimations, 0);
}

TEST_F(CollectionCommandsTest, MoveTakesItemsOutOfTheListAndTheTree)
{
    const QString dest = files.mkdir("dest");
    const ItemRef a = realFile("a.txt");
    const ItemRef folder = realFolder("docs");
    // The inner file shows later that the folder arrives with its contents.
    files.file("docs/inner", 5);
    ASSERT_TRUE(collection->model().addItemsToCollection({ a, folder }));
    chooser->answers.push_back(dest);
    diagram->treeChanges = true;

    collection->commands().doMoveFilesFromArray({ a, folder });
    ASSERT_TRUE(driveToFinish());

    // Nothing failed and nothing was renamed, so no sheet opens and the manager is let go at the
    // end of the run.
    EXPECT_TRUE(sheets.empty());
    EXPECT_FALSE(collection->commands().operationsManager());
    EXPECT_EQ(testsupport::sortedEntries(dest), (QStringList { "a.txt", "docs" }));
    EXPECT_TRUE(QFileInfo::exists(dest + "/docs/inner"));
    EXPECT_FALSE(QFileInfo::exists(a->fullPath()));
    // Both sources reach the tree in a single removal, by full path. The folder counts as one
    // item: its inner file is not listed.
    EXPECT_EQ(
        diagram->removedFromTree, QList<QStringList> { QStringList({ a->fullPath(), folder->fullPath() }) });
    ASSERT_EQ(diagram->createdInTree.size(), 1);
    EXPECT_EQ(diagram->createdInTree[0].second, (QStringList { "a.txt", "docs" }));
    EXPECT_TRUE(entryPaths().isEmpty());
    EXPECT_EQ(diagram->cutAnimations, 1);
}

// A retry hands the tree only what this run created: the items copied by the first run are
// already in the tree, and adding them again would count their sizes twice.
TEST_F(CollectionCommandsTest, RetrySendsOnlyThisRunsSuccessesToTheTree)
{
    const QString dest = files.mkdir("dest");
    const ItemRef a = realFile("a.txt", 7);
    const ItemRef b = realFile("b.txt", 9);
    ASSERT_TRUE(collection->model().addItemsToCollection({ a, b }));
    // b is the second file and fails. The count is not set back afterwards, so on the retry b is
    // the third file and goes through.
    transfer->failAtFile = 2;
    chooser->answers.push_back(dest);

    collection->commands().doCopyFilesToFolderForItems({ a, b });
    const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
    ASSERT_TRUE(driveToFinish());
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(diagram->createdInTree.size(), 1);
    EXPECT_EQ(diagram->createdInTree[0].second, QStringList { "a.txt" });
    // The copied item has left the list and the failed one has stayed, which is what gives the
    // retry something to work on.
    EXPECT_EQ(entryPaths(), QStringList { b->fullPath() });
    EXPECT_EQ(testsupport::sortedEntries(dest), QStringList { "a.txt" });

    // Retry from the sheet: the destination is asked again.
    chooser->answers.push_back(dest);
    sheets[0]->startOperation();
    EXPECT_TRUE(manager->isBusy());
    ASSERT_TRUE(driveToFinish());

    // One message for each run: the folder chosen for the first run is not reused.
    EXPECT_EQ(chooser->messages.size(), 2);
    ASSERT_EQ(diagram->createdInTree.size(), 2);
    EXPECT_EQ(diagram->createdInTree[1].second, QStringList { "b.txt" });
    EXPECT_EQ(testsupport::sortedEntries(dest), (QStringList { "a.txt", "b.txt" }));
    // The totals span both runs: 7 bytes from the first and 9 from the second make 16. The failure
    // of the first run is gone from the count, since b succeeded in the end.
    EXPECT_EQ(manager->state(), OperationsManagerState::completed(2, 16, 0));
    EXPECT_TRUE(entryPaths().isEmpty());
    // The sheet stays with its manager until closed.
    EXPECT_EQ(collection->commands().operationsManager(), manager);
    sheets[0]->dismiss();
    EXPECT_FALSE(collection->commands().operationsManager());
}

TEST_F(CollectionCommandsTest, ARetryWithOnlyAnUncheckedFailedRowKeepsItAndCopiesNothing)
{
    const QString dest = files.mkdir("dest");
    const ItemRef a = realFile("a.txt");
    const ItemRef b = realFile("b.txt");
    const ItemRef c = realFile("c.txt");
    ASSERT_TRUE(collection->model().addItemsToCollection({ a, b, c }));
    transfer->failAtFile = 2; // b fails, then the count passes by
    chooser->answers.push_back(dest);
    collection->commands().doCopyFilesToFolderForItems({ a, b, c });
    const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
    ASSERT_TRUE(driveToFinish());
    // The rows of a and c stay with the manager although both were copied, so the failed b is
    // still found at index 1.
    ASSERT_EQ(manager->items().size(), 3u);
    ASSERT_TRUE(manager->items()[1]->state().isFailed());

    // Unchecking the row takes the item out of the list at once.
    manager->items()[1]->setSelected(false);
    EXPECT_FALSE(b->isCollected());
    // A retry with nothing left to act on keeps the failed row and copies nothing again.
    manager->start();
    // Lets queued work run, so that a copy started by the retry would have a chance to show up in
    // the checks below.
    QCoreApplication::processEvents();
    ASSERT_EQ(manager->items().size(), 3u);
    EXPECT_TRUE(manager->items()[1]->state().isFailed());
    // A second copy of a or c would not overwrite the first but take a free name such as "a
    // 2.txt", so a listing of exactly two files proves that nothing was copied again.
    EXPECT_EQ(testsupport::sortedEntries(dest), (QStringList { "a.txt", "c.txt" }));
}

TEST_F(CollectionCommandsTest, WithTheSheetNothingRunsUntilStart)
{
    const QString dest = files.mkdir("dest");
    const ItemRef a = realFile("a.txt");
    ASSERT_TRUE(collection->model().addItemsToCollection({ a }));
    // Set before the action is chosen. For a root that is not scanned the main button offers a
    // scan in place of the action, as the table of button cases further down shows.
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::copy);

    // Choosing an action without a command starts it with the sheet.
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(operationState->reviewWindows, 1);
    const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->action(), CollectionAction::copy);
    EXPECT_FALSE(manager->isBusy());
    // Opening the sheet does not ask for a folder. The panel first comes up when the operation
    // starts, further down.
    EXPECT_TRUE(chooser->messages.isEmpty());
    EXPECT_TRUE(collection->commands().isReviewWindowVisible());

    // While the sheet is open a second command does not start, and the sheet follows the
    // action menu.
    collection->commands().doDeleteItemsToTrash({ a });
    // The same pointer means that the refused trash command neither replaced the manager nor ended
    // it.
    EXPECT_EQ(collection->commands().operationsManager(), manager);
    collection->actionTypeMenuController().setAction(CollectionAction::move);
    EXPECT_EQ(manager->action(), CollectionAction::move);
    // The action is checked on the manager and on its representation, because a change that
    // reached only one would leave the two in disagreement.
    EXPECT_EQ(manager->getViewRepresentation()->action(), CollectionAction::move);
    EXPECT_EQ(sheets.size(), 1u);

    // The application menu's Copy with the sheet open switches the sheet's action and starts.
    chooser->answers.push_back(dest);
    collection->menus().doCopyFiles();
    EXPECT_EQ(manager->action(), CollectionAction::copy);
    EXPECT_TRUE(manager->isBusy());
    // Exactly one message shows that switching the action twice brought up no panel, and its text
    // is the one for copying although move was chosen just before.
    EXPECT_EQ(
        chooser->messages, QStringList { DoCollectionControllerLocalizable::selectFolderToCopyFiles() });
    ASSERT_TRUE(driveToFinish());
    EXPECT_EQ(testsupport::sortedEntries(dest), QStringList { "a.txt" });
    EXPECT_EQ(manager->getViewRepresentation()->state().kind, OperationsManagerState::Kind::completed);
    // The representation still has the chosen folder after the run, as a file URL.
    EXPECT_EQ(manager->getViewRepresentation()->destinationFolder(), QUrl::fromLocalFile(dest));
}

TEST_F(CollectionCommandsTest, ASheetThatCannotBeShownLetsTheCommandGo)
{
    sheetCanShow = false;
    const ItemRef a = realFile("a.txt");
    ASSERT_TRUE(collection->model().addItemsToCollection({ a }));
    collection->commands().appMenuExecuteOperationWith(collection->model().items(), CollectionAction::remove);
    // The sheet was created and counted, and only showing it failed. A manager kept at this point
    // would hold back later commands, with no visible sheet to close.
    EXPECT_EQ(sheets.size(), 1u);
    EXPECT_FALSE(collection->commands().operationsManager());
    EXPECT_TRUE(QFileInfo::exists(a->fullPath()));
}

// A destination is refused when it is a collected folder or lies inside one, by its own
// path or through a symbolic link on either side.
TEST_F(CollectionCommandsTest, DestinationInsideACollectedFolderIsRefusedThroughLinks)
{
    files.mkdir("real/inner/deeper");
    files.mkdir("elsewhere");
    // The first two links lead to real/inner and to its parent, and the third leads out of that
    // branch, so following links must be able to end in a refusal as well as in a pass.
    files.symlink("to-inner", files.path("real/inner"));
    files.symlink("to-real", files.path("real"));
    files.symlink("to-elsewhere", files.path("elsewhere"));
    // The collected folder as the scan saw it through a linked folder above it.
    const ItemRef viaLink = FolderSystemItem::initWithPathSize("inner",
        FolderSystemItem::initWithPathSize("to-real", realRoot, 0, false, 0, false, false), 0, false, 0,
        false, false)
                                ->ref();
    // The item's own path goes through to-real, while the folder really lies at real/inner.
    // Comparing the two paths as text would not show that they are one folder.
    ASSERT_TRUE(collection->model().addItemsToCollection({ viaLink }));

    struct Case {
        QString chosen;
        bool refused;
    };
    // real/inner/deeper is refused because it lies inside real/inner, where the collected path
    // leads. real is the parent and is taken. real/innerX only begins with the same letters: a
    // bare prefix test would refuse it, so whole folder names have to match.
    const Case cases[] = {
        { files.path("to-real/inner"), true },
        { files.path("real/inner"), true },
        { files.path("real/inner/deeper"), true },
        { files.path("to-inner/deeper"), true },
        { files.path("real"), false },
        { files.path("to-elsewhere"), false },
        { files.path("real/innerX"), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        EXPECT_EQ(collection->model().isFolderInCollection(QFile::encodeName(c.chosen)), c.refused);
    }

    // "Choose another folder" shows the panel again; a folder outside is taken.
    const QString dest = files.mkdir("dest");
    // The first answer leads into the collected folder and is refused, the second lies outside.
    // The alert's preset response stands for its first button, which brings the panel back.
    chooser->answers = { files.path("to-inner/deeper"), dest };
    EXPECT_EQ(collection->commands().askDestinationFolderForAction(CollectionAction::copy),
        QUrl::fromLocalFile(dest));
    // Two folders were answered but only one alert appeared, so the second was taken without a
    // question.
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(
        alerts->shown[0]->messageText(), DoCollectionControllerLocalizable::cannotCopyToTheChosenFolder());
    // The order of the titles matters, because a response is a position: the first button chooses
    // another folder and the second cancels.
    EXPECT_EQ(alerts->shown[0]->buttons(),
        (QStringList { DoCollectionControllerLocalizable::cannotToTheChosenFolderChooseBtn(),
            DoCollectionControllerLocalizable::cannotToTheChosenFolderCancelBtn() }));

    // "Cancel" ends a move quietly: no destination, no alert of the manager, state review.
    alerts->shown.clear();
    // Responses count up from firstButtonReturn in button order, so adding 1 presses the second
    // button.
    alerts->response = VLAlert::firstButtonReturn + 1;
    chooser->answers = { files.path("real/inner") };
    collection->commands().doMoveFilesFromArray({ viaLink });
    const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
    ASSERT_TRUE(manager);
    // The cancel has ended the command inside the call, but the commands still hold the manager.
    // They let go of it while driveToFinish runs, as the last check shows.
    EXPECT_FALSE(manager->isBusy());
    EXPECT_EQ(manager->state(), OperationsManagerState::review());
    ASSERT_TRUE(driveToFinish());
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(
        alerts->shown[0]->messageText(), DoCollectionControllerLocalizable::cannotMoveToTheChosenFolder());
    EXPECT_TRUE(QFileInfo::exists(files.path("real/inner/deeper")));
    EXPECT_FALSE(collection->commands().operationsManager());
}

TEST_F(CollectionCommandsTest, RemoveGoesToTheTrashWithoutAsking)
{
    const std::optional<QUrl> trash
        = collection->commands().askDestinationFolderForAction(CollectionAction::remove);
    // An empty result would mean that there is no destination, as after a cancelled panel. Remove
    // always has one here.
    ASSERT_TRUE(trash);
    // Only the end of the path is compared, since the folders above it depend on the machine.
    EXPECT_TRUE(trash->toLocalFile().endsWith("/Trash"));
    EXPECT_TRUE(chooser->messages.isEmpty());
}

TEST_F(CollectionCommandsTest, MainButtonFollowsTheRootTheScanAndTheList)
{
    struct Case {
        const char* name;
        bool scanned;
        bool processing;
        bool showsScanningRoot;
        bool items;
        QString title;
        bool enabled;
        bool boxHidden;
        // Empty when the press leads to neither a sheet nor a scan call.
        QString pressed; // what pressing it does
    };
    const QString start = QStringLiteral("Start Scanning");
    const QString stop = QStringLiteral("Stop Scanning");
    const QString copyTitle = QStringLiteral("Review & Copy");
    // Whether the root is scanned decides first: if not, the button is about scanning, otherwise
    // about the action. It offers to stop only when the shown root is the one being scanned, and
    // for another root it is disabled. The last two rows expect a disabled button and still a
    // sheet, because the test calls the press handler directly and not through the button.
    const Case cases[] = {
        { "unscanned root", false, false, false, true, start, true, true, "start" },
        { "shown root being scanned", false, true, true, true, stop, true, true, "stop" },
        { "another root being scanned", false, true, false, true, start, false, true, "" },
        { "scanned root, items", true, false, false, true, copyTitle, true, false, "sheet" },
        { "scanned root, empty list", true, false, false, false, copyTitle, false, false, "sheet" },
        { "scanned root while another scans", true, true, false, true, copyTitle, false, false, "sheet" },
    };
    collection->actionTypeMenuController().setAction(CollectionAction::copy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        collection->model().doEraseCollection();
        if (c.items)
            collection->model().addItemsToCollection({ ref(x) });
        diagram->rootScanned = c.scanned;
        diagram->processingVolume = c.processing;
        diagram->showsScanningRoot = c.showsScanningRoot;
        // Called after the list and all three flags are set, so that views->last describes this
        // row as a whole and not a mix with the row before.
        collection->footer().updateState();
        EXPECT_EQ(views->last.mainButtonTitle, c.title);
        EXPECT_EQ(views->last.mainButtonEnabled, c.enabled);
        EXPECT_EQ(views->last.actionBoxHidden, c.boxHidden);
        // For a root that is not scanned the whole action box is hidden, so the state of its
        // chooser is not compared.
        if (c.scanned) {
            EXPECT_EQ(views->last.actionChooserEnabled, c.enabled);
        }

        scanControl->calls.clear();
        const std::size_t sheetsBefore = sheets.size();
        // A new sheet counts before any scan call. The calls are joined with commas, so a press
        // that made two of them would give a text that matches no row.
        collection->commands().onMainActionButtonPressed();
        const QString did
            = sheets.size() > sheetsBefore ? QStringLiteral("sheet") : scanControl->calls.join(',');
        EXPECT_EQ(did, c.pressed);
        // A sheet left open would keep the next row's command from opening its own.
        if (sheets.size() > sheetsBefore)
            sheets.back()->dismiss();
    }
}

TEST_F(CollectionCommandsTest, AnOpenSheetHearsOfChangesToTheList)
{
    // Counts changes to the items alone and ignores changes of state, so a state update cannot
    // raise the number by accident.
    class ItemChanges : public OperationsListViewRepresentationListener {
    public:
        void representationStateChanged() override { }
        void representationItemsChanged() override { ++count; }
        int count = 0;
    };
    // The setting is on before the items are added, so that the hidden one can be in the list at
    // all.
    HiddenFilesSetting hiddenFiles(true);
    ASSERT_TRUE(collection->model().addItemsToCollection({ ref(x), ref(hid) }));
    collection->commands().appMenuExecuteOperationWith(collection->model().items(), CollectionAction::remove);
    ASSERT_TRUE(collection->commands().operationsManager());
    const auto changes = std::make_shared<ItemChanges>();
    // Set after the list is filled and the sheet is open, so the count starts at zero for the
    // changes that follow.
    collection->commands().operationsManager()->getViewRepresentation()->setListener(changes);

    // Hidden items leave the list when the setting is turned off.
    hiddenFiles.set(false);
    // The new value must be in place before the notification goes out, since the model goes by the
    // setting when it drops hidden items.
    platform::NotificationCenter::defaultCenter().post(
        CollectionModel::allowRemovingHiddenFilesChangedNotification);
    EXPECT_EQ(entryPaths(), QStringList { x->fullPath() });
    EXPECT_EQ(changes->count, 1);
    collection->model().doEraseCollection();
    // Erasing the list is one more change, from 1 to 2. The emptied list does not close the sheet,
    // as the last check shows.
    EXPECT_EQ(changes->count, 2);
    EXPECT_FALSE(collection->commands().isProcessingFiles());
    EXPECT_TRUE(collection->commands().isReviewWindowVisible());
}

// Quit: with the sheet of an unstarted or finished command it closes the sheet and lets the
// program go; during a run it asks, and only "Stop and Quit" lets the program go.
TEST_F(CollectionCommandsTest, QuitClosesAFinishedSheetAndAsksDuringARun)
{
    const ItemRef a = realFile("a.txt");
    ASSERT_TRUE(collection->model().addItemsToCollection({ a }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    ASSERT_EQ(sheets.size(), 1u);
    const std::shared_ptr<OperationsManager> manager = collection->commands().operationsManager();
    ASSERT_TRUE(manager);

    // The run is started but not driven on, so it is still in progress while the loop below asks
    // to quit twice.
    manager->start();
    ASSERT_TRUE(collection->commands().isProcessingFiles());
    // The first button continues the run and the quit is refused. The second stops it and the quit
    // is let through. The order matters, since the second answer changes the queues for what
    // follows.
    for (const int answer : { VLAlert::firstButtonReturn, VLAlert::firstButtonReturn + 1 }) {
        alerts->response = answer;
        const std::size_t before = alerts->shown.size();
        EXPECT_EQ(collection->commands().applicationShouldTerminate(), answer != VLAlert::firstButtonReturn);
        ASSERT_EQ(alerts->shown.size(), before + 1);
        EXPECT_EQ(alerts->shown.back()->messageText(), DoCollectionControllerLocalizable::quitWhileProcessingM());
        EXPECT_EQ(alerts->shown.back()->buttons(),
            (QStringList { DoCollectionControllerLocalizable::quitWhileProcessingContinueBtn(),
                DoCollectionControllerLocalizable::quitWhileProcessingStopBtn() }));
        // Only the answer to stop stops the performers from starting more items.
        EXPECT_EQ(PerformerQueues::startsItems(), answer == VLAlert::firstButtonReturn);
        EXPECT_TRUE(sheets[0]->visible);
    }
    // The answer to stop has closed the queues for new items, and that state is not tied to this
    // manager. Without resuming, the item could stay unstarted and the run would not reach its
    // end.
    PerformerQueues::resumeStartingItems();
    alerts->response = VLAlert::firstButtonReturn;

    ASSERT_TRUE(driveToFinish());
    // This run was started from a sheet, so the sheet stays open after a success, unlike one
    // started without it.
    ASSERT_TRUE(sheets[0]->visible);
    const std::size_t asked = alerts->shown.size();
    EXPECT_TRUE(collection->commands().applicationShouldTerminate());
    // An unchanged count means that quitting after the run asks nothing.
    EXPECT_EQ(alerts->shown.size(), asked);
    EXPECT_FALSE(sheets[0]->visible);
    EXPECT_FALSE(collection->commands().operationsManager());
    EXPECT_FALSE(collection->commands().isReviewWindowVisible());
}

} // namespace
