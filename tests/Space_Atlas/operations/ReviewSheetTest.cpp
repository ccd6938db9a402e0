/*
 * Tests the review sheet from its single controls up to whole removals of real files. Most of the
 * early tests feed a RemoveListViewController with a hand-made model, set its action and state,
 * and read the widgets or grab their pixels. The later ones call useRealSheets(), fill the
 * collection and choose an action, which opens a presenter's sheet over the host window. From
 * there the buttons, rows and menus are operated as a user would, with driveToFinish() carrying a
 * started run to its end.
 */
#include "CommandFixture.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationItemDelegate.h"
#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/OperationsOutlineModel.h"
#include "Space_Atlas/operations/RemoveAnimationContainer.h"
#include "Space_Atlas/operations/RemoveErrorController.h"
#include "Space_Atlas/operations/RemoveErrorPopover.h"
#include "Space_Atlas/operations/RemoveListPresenter.h"
#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"
#include "foundation/SimpleObservableBoolean.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using SheetTexts = RemoveListViewControllerLocalizable;
using Kind = OperationsManagerState::Kind;

// Joins the test framework's fixture with the command fixture, which brings the collection and the
// files. The helpers below turn outline rows into items and into places to click or to look at.
class ReviewSheetTest : public ::testing::Test, public CommandFixture {
protected:
    // Real sheets over a host window in place of the fixture's fakes.
    void useRealSheets()
    {
        host.resize(900, 700);
        host.show();
        // Wraps the normal factory so that a sheet is created as usual and the test learns of it
        // on the way. It must be installed before an action is chosen, because that is when the
        // sheet is made.
        collection->commands().setReviewSheetFactory(
            [this, make = RemoveListPresenter::factoryFor(&host)](
                const std::shared_ptr<OperationsManager>& manager, ActionTypeContextMenuController& menu,
                const std::shared_ptr<SelectionInfoState>& selectionInfo) {
                const auto presenter = make(manager, menu, selectionInfo);
                // Only a weak reference is kept. A strong one would hold the sheet after closing
                // and spoil the checks that everything has been released.
                lastPresenter = std::dynamic_pointer_cast<RemoveListPresenter>(presenter);
                return presenter;
            });
    }
    // Null when no sheet was made or when it is gone. The pointer owns nothing, so it is good only
    // while the commands still keep the sheet.
    RemoveListPresenter* presenter() const { return lastPresenter.lock().get(); }
    // Wraps collection refs as fresh items in the order given, so items[i] belongs to refs[i]. An
    // empty list is enough for tests that look only at the sheet's controls.
    std::vector<std::shared_ptr<OperationItem>> operationItems(const std::vector<ItemRef>& refs)
    {
        std::vector<std::shared_ptr<OperationItem>> items;
        for (const ItemRef& ref : refs)
            items.push_back(std::make_shared<OperationItem>(ref, collection->commands().shared_from_this()));
        return items;
    }
    // The item rows in the order shown.
    static std::vector<QModelIndex> itemRows(RemoveListViewController& sheet)
    {
        std::vector<QModelIndex> rows;
        OperationsOutlineModel* model = sheet.outline().model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex top = model->index(row, 0);
            // A top row without children is an item itself, as in a review, where nothing is
            // grouped. Otherwise it is a group, and only its children count: groups of one and two
            // items give three rows.
            if (model->rowCount(top) == 0) {
                rows.push_back(top);
                continue;
            }
            for (int child = 0; child < model->rowCount(top); ++child)
                rows.push_back(model->index(child, 0, top));
        }
        return rows;
    }
    // Null for a group row, since the object behind it is not an OperationItem.
    static std::shared_ptr<OperationItem> itemOf(RemoveListViewController& sheet, const QModelIndex& row)
    {
        return std::dynamic_pointer_cast<OperationItem>(sheet.outline().itemForRow(row));
    }
    // A click at a point of a row, as the pointer gives it.
    static void clickIn(RemoveListViewController& sheet, const QModelIndex& row,
        QRect (*part)(const QRect&))
    {
        QTreeView* outline = sheet.outline().view();
        // Scrolling has to come first, because visualRect() depends on the scroll position and a
        // row outside the viewport cannot be clicked.
        outline->scrollTo(row);
        // The part is one of the delegate's own rectangle functions, so a click lands where that
        // part is drawn even if the layout changes.
        const QRect place = part(outline->visualRect(row));
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, place.center());
    }
    // Whether anything is painted in `place` of the outline (against the pixel left of it).
    static bool paintedIn(RemoveListViewController& sheet, const QRect& place)
    {
        const QImage shown = sheet.outline().view()->viewport()->grab().toImage();
        // The reference pixel lies three to the left of the top left corner. The place must
        // therefore start at least three pixels inside the viewport and have an even background
        // around it.
        const QColor beside = shown.pixelColor(place.topLeft() - QPoint(3, 0));
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (shown.pixelColor(x, y) != beside)
                    return true;
        return false;
    }

    QWidget host;
    std::weak_ptr<RemoveListPresenter> lastPresenter;
};

OperationError permissionError()
{
    // The two trailing line feeds are there on purpose: the popover has to drop them before it
    // shows the text.
    return OperationError(QStringLiteral("com.velmora"), 1, QStringLiteral("Operation not permitted\n\n"));
}

// Every state against every action: the top line, the main button and which controls show.
TEST_F(ReviewSheetTest, TitlesAndControlsByStateAndAction)
{
    struct Case {
        OperationsManagerState state;
        CollectionAction action;
        QString top;
        QString mainButton;
        // In order: main button enabled, Cancel shown, Cancel enabled, options shown, progress
        // shown, processing flag set.
        bool mainEnabled, closeShown, closeEnabled, optionsShown, progressShown, processing;
    };
    const auto review = OperationsManagerState::review();
    const auto running = OperationsManagerState::inProgress(0.4);
    // The last argument is the number of failures and alone separates this state from a full
    // success. The first one is the count that the success line shows.
    const auto failed = OperationsManagerState::completed(2, 20, 1);
    const auto done = OperationsManagerState::completed(3, 30, 0);
    const Case cases[] = {
        { review, CollectionAction::remove, SheetTexts::reviewAndConfirmRemovalSelectedItems(),
            SheetTexts::removeButtonTitle(), true, true, true, true, false, false },
        { review, CollectionAction::move, SheetTexts::reviewAndConfirmMoveSelectedItems(),
            SheetTexts::moveToFolderButtonTitle(), true, true, true, true, false, false },
        { review, CollectionAction::copy, SheetTexts::reviewAndConfirmCopySelectedItems(),
            SheetTexts::copyToFolderButtonTitle(), true, true, true, true, false, false },
        { running, CollectionAction::remove, SheetTexts::removingSelectedItemsLabel(), SheetTexts::removeButtonTitle(),
            false, true, false, true, true, true },
        { running, CollectionAction::move, SheetTexts::movingSelectedItemsLabel(), SheetTexts::moveToFolderButtonTitle(),
            false, true, false, true, true, true },
        { running, CollectionAction::copy, SheetTexts::copyingSelectedItemsLabel(), SheetTexts::copyToFolderButtonTitle(),
            false, true, false, true, true, true },
        { failed, CollectionAction::remove, SheetTexts::removalCompletedWithErrorsLabel(), SheetTexts::retryButtonTitle(),
            true, true, true, false, false, false },
        { failed, CollectionAction::move, SheetTexts::moveCompletedWithErrorsLabel(), SheetTexts::retryButtonTitle(), true,
            true, true, false, false, false },
        { failed, CollectionAction::copy, SheetTexts::copyCompletedWithErrorsLabel(), SheetTexts::retryButtonTitle(), true,
            true, true, false, false, false },
        // The hidden Cancel keeps the disabled look it had during the run.
        { done, CollectionAction::remove, SheetTexts::removalSuccessfullyCompletedLabel(), SheetTexts::closeButtonTitle(),
            true, false, false, false, false, false },
        { done, CollectionAction::move, SheetTexts::moveSuccessfullyCompletedLabel(), SheetTexts::closeButtonTitle(), true,
            false, false, false, false, false },
        { done, CollectionAction::copy, SheetTexts::copySuccessfullyCompletedLabel(), SheetTexts::closeButtonTitle(), true,
            false, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top.toStdString());
        RemoveListViewController sheet;
        auto model = std::make_shared<OperationsListViewRepresentation>(operationItems({}));
        model->setDestinationFolder(QUrl::fromLocalFile("/dest/Target"));
        sheet.setModelViewRepresentation(model);
        model->setAction(c.action);
        // Through review first, as a command goes.
        if (c.state.kind != Kind::review)
            model->setState(OperationsManagerState::inProgress(0.0));
        // Setting the state has to come last, after folder and action, as the sheet's texts depend
        // on them.
        model->setState(c.state);
        EXPECT_EQ(sheet.topDescriptionField()->text(), c.top);
        EXPECT_EQ(sheet.removeButton()->text(), c.mainButton);
        EXPECT_EQ(sheet.removeButton()->isEnabled(), c.mainEnabled);
        // isHidden() asks for the widget's own flag. The sheet is never shown in this test, so
        // isVisible() would be false for every control.
        EXPECT_EQ(!sheet.closeButton()->isHidden(), c.closeShown);
        EXPECT_EQ(sheet.closeButton()->isEnabled(), c.closeEnabled);
        EXPECT_EQ(sheet.closeButton()->text(), SheetTexts::cancelButtonTitle());
        EXPECT_EQ(!sheet.optionsBox()->isHidden(), c.optionsShown);
        EXPECT_EQ(!sheet.progressBar()->isHidden(), c.progressShown);
        EXPECT_EQ(sheet.isProcessing()->value(), c.processing);
        if (c.progressShown) {
            // The state was created with 0.4, so the bar must stand at four tenths of its maximum,
            // whatever that maximum is.
            EXPECT_EQ(sheet.progressBar()->value(), sheet.progressBar()->maximum() * 4 / 10);
        }
    }
}

// The sheet's buttons in the program's two kinds: the main action blue, Cancel on a
// translucent fill, both with light titles, never the toolkit's light default.
TEST_F(ReviewSheetTest, TheButtonsHaveTheProgramsKinds)
{
    RemoveListViewController sheet;
    auto model = std::make_shared<OperationsListViewRepresentation>(operationItems({}));
    sheet.setModelViewRepresentation(model);
    model->setAction(CollectionAction::remove);
    model->setState(OperationsManagerState::review());
    // The buttons were never laid out, so they take their preferred size before they are drawn.
    for (QPushButton* button : { sheet.removeButton(), sheet.closeButton() })
        button->resize(button->sizeHint());
    const QImage main = sheet.removeButton()->grab().toImage();
    // A pixel near the left edge at half height shows the button's fill and keeps clear of the
    // centred title.
    const QColor mainFill(main.pixel(4, main.height() / 2));
    // A margin of 80 tells a real blue from a grey, whose red and blue are nearly equal.
    EXPECT_GT(mainFill.blue(), mainFill.red() + 80) << "the main action is blue";
    const QImage cancel = sheet.closeButton()->grab().toImage();
    const QColor cancelFill(cancel.pixel(4, cancel.height() / 2));
    EXPECT_TRUE(cancelFill.alpha() < 128 || cancelFill.lightness() < 130) << "not the opaque light default";
}

// The sheet stands on its own dark picture, under the outline's transparent rows as well.
TEST_F(ReviewSheetTest, TheSheetDrawsItsDarkBackground)
{
    RemoveListViewController sheet;
    auto model = std::make_shared<OperationsListViewRepresentation>(operationItems({}));
    sheet.setModelViewRepresentation(model);
    model->setState(OperationsManagerState::review());
    sheet.resize(720, 520);
    const QImage shown = sheet.grab().toImage();
    // The list is empty, so the centre of the outline shows what lies behind the rows and not a
    // row's text.
    const QPoint middle = sheet.outline().view()->geometry().center();
    const QColor behindRows(shown.pixel(middle));
    EXPECT_LT(behindRows.lightness(), 80) << behindRows.name().toStdString();
}

// After a run without failures the success line names the count and the folder; with
// failures, or without a named folder, there is none.
TEST_F(ReviewSheetTest, SuccessLineByActionAndFolder)
{
    RemoveListViewController sheet;
    auto model = std::make_shared<OperationsListViewRepresentation>(operationItems({}));
    sheet.setModelViewRepresentation(model);
    model->setDestinationFolder(QUrl::fromLocalFile("/dest/Target"));
    model->setAction(CollectionAction::copy);
    model->setState(OperationsManagerState::completed(3, 30, 0));
    // The folder appears by its last name only: /dest/Target gives "Target".
    EXPECT_EQ(sheet.successInfoTextField()->text(), SheetTexts::copiedItemsCountInfoWithCount(3, "Target"));
    ASSERT_TRUE(sheet.animationContainer());
    // The line's text is set at once, but its container stays hidden as long as the result
    // animation covers the sheet. hideResults() is what brings it out.
    EXPECT_TRUE(sheet.successInfoTextContainer()->isHidden());
    sheet.animationContainer()->hideResults();
    EXPECT_FALSE(sheet.successInfoTextContainer()->isHidden());

    // One failure is enough to clear the text that the successful run before it had set.
    model->setState(OperationsManagerState::completed(2, 20, 1));
    EXPECT_TRUE(sheet.successInfoTextField()->text().isEmpty());

    // A copy without failures but with no folder to name must also leave the line empty.
    model->setDestinationFolder(std::nullopt);
    model->setState(OperationsManagerState::completed(3, 30, 0));
    EXPECT_TRUE(sheet.successInfoTextField()->text().isEmpty());
    EXPECT_TRUE(sheet.successInfoTextContainer()->isHidden());
}

// A mixed run shows the not removed items first; a group folded with its arrow stays folded
// when the outline reloads; the processing flag disables every checkbox.
TEST_F(ReviewSheetTest, MixedRunOutlineGroupsFoldingAndProcessing)
{
    const std::vector<ItemRef> refs { realFile("a.txt"), realFile("b.txt"), realFile("c.txt") };
    ASSERT_TRUE(collection->model().addItemsToCollection(refs));
    const auto items = operationItems(refs);
    // One of each outcome: a.txt succeeds, b.txt fails, and c.txt succeeds with a warning. The
    // warning counts as removed, so the groups hold one and two items.
    items[0]->updateState(OperationResult::success());
    items[1]->updateState(OperationResult::failed(permissionError()));
    items[2]->updateState(OperationResult::success(WarningMessage("Renamed", "Stored as c 2.txt")));
    auto model = std::make_shared<OperationsListViewRepresentation>(items);
    RemoveListViewController sheet;
    sheet.resize(700, 600);
    sheet.show();
    sheet.setModelViewRepresentation(model);
    // The items' states are set beforehand, as this update is what sorts them into groups by
    // result.
    model->update(OperationsManagerState::completed(2, 20, 1), items, std::nullopt);

    QTreeView* outline = sheet.outline().view();
    OperationsOutlineModel* rows = sheet.outline().model();
    ASSERT_EQ(rows->rowCount(), 2);
    const QModelIndex notRemoved = rows->index(0, 0);
    const QModelIndex removed = rows->index(1, 0);
    EXPECT_EQ(rows->data(notRemoved, Qt::DisplayRole).toString(), SheetTexts::notRemovedItemsSectionTitle());
    EXPECT_EQ(rows->data(removed, Qt::DisplayRole).toString(), SheetTexts::removedItemsSectionTitle());
    EXPECT_EQ(rows->rowCount(notRemoved), 1);
    EXPECT_EQ(rows->rowCount(removed), 2);
    // Group rows are 44 high and item rows 68.
    EXPECT_EQ(outline->visualRect(notRemoved).height(), 44);
    EXPECT_EQ(outline->visualRect(rows->index(0, 0, notRemoved)).height(), 68);

    // Rows by result: a success hides its checkbox, a review shows no status at all.
    const auto shown = itemRows(sheet);
    ASSERT_EQ(shown.size(), 3u);
    OperationItemDelegate* rowPainter = sheet.outline().delegate();
    // b.txt was second in the list and now comes first, because the group of not removed items
    // stands on top.
    EXPECT_EQ(itemOf(sheet, shown[0]), items[1]);
    EXPECT_EQ(OperationItemDelegate::statusImageName(items[1]->state()), "error_state");
    EXPECT_TRUE(rowPainter->checkboxShown(*items[1]));
    EXPECT_EQ(OperationItemDelegate::statusImageName(items[0]->state()), "success_state");
    EXPECT_FALSE(rowPainter->checkboxShown(*items[0]));
    EXPECT_EQ(OperationItemDelegate::statusImageName(items[2]->state()), "warning_state");
    EXPECT_EQ(rows->data(shown[0], Qt::ToolTipRole).toString(), items[1]->displayPath());
    // Every row shows its icon and status image, also where the desktop has no icon theme;
    // only a row that may still run shows its checkbox.
    for (const QModelIndex& row : shown) {
        const QRect place = outline->visualRect(row);
        ASSERT_FALSE(itemOf(sheet, row)->icon().isNull());
        EXPECT_TRUE(paintedIn(sheet, OperationItemDelegate::iconRect(place))) << itemOf(sheet, row)->displayPath().toStdString();
        EXPECT_TRUE(paintedIn(sheet, OperationItemDelegate::statusRect(place)));
        // shown[0] is the failed row, the only one of the three that could take part in another
        // run.
        EXPECT_EQ(paintedIn(sheet, OperationItemDelegate::checkboxRect(place)), row == shown[0]);
    }

    // Fold the removed items with the arrow, then reload.
    clickIn(sheet, removed, &OperationItemDelegate::arrowRect);
    EXPECT_FALSE(outline->isExpanded(removed));
    const auto removedGroup = std::dynamic_pointer_cast<OperationsGroup>(model->displayItems()[1]);
    ASSERT_TRUE(removedGroup);
    EXPECT_FALSE(removedGroup->isExpanded());
    sheet.reloadOutline();
    // The rows are asked for again here, as indexes taken before the reload may no longer be
    // valid.
    EXPECT_TRUE(outline->isExpanded(rows->index(0, 0)));
    EXPECT_FALSE(outline->isExpanded(rows->index(1, 0)));

    // While processing, a click on the checkbox changes nothing.
    sheet.isProcessing()->setValue(true);
    clickIn(sheet, itemRows(sheet)[0], &OperationItemDelegate::checkboxRect);
    EXPECT_TRUE(items[1]->isSelected());
    sheet.isProcessing()->setValue(false);

    // Unchecking a row takes its item out of the next run.
    clickIn(sheet, itemRows(sheet)[0], &OperationItemDelegate::checkboxRect);
    EXPECT_FALSE(items[1]->isSelected());
}

// The popover is 250 points wide below 120 characters and 440 from there; trailing line
// feeds neither show nor count.
TEST_F(ReviewSheetTest, PopoverWidthRule)
{
    // The first two rows sit on either side of the limit: 119 characters give 250 and 120 give
    // 440. The third has 121 characters with its line feeds but counts as 119, so it stays narrow.
    // A line feed inside the text is kept.
    const struct {
        QString text;
        int width;
        QString shown;
    } cases[] = {
        { QString(119, u'x'), 250, QString(119, u'x') },
        { QString(120, u'x'), 440, QString(120, u'x') },
        { QString(119, u'x') + "\n\n", 250, QString(119, u'x') },
        { "line one\nline two\n", 250, "line one\nline two" },
        { QString(), 250, QString() },
    };
    for (const auto& c : cases) {
        // A new controller for each case, so the width chosen for one text cannot carry over to
        // the next.
        RemoveErrorController controller;
        controller.setDescriptionText(c.text);
        EXPECT_EQ(controller.descriptionTextField()->width(), c.width) << c.text.size();
        EXPECT_EQ(controller.descriptionTextField()->text(), c.shown);
    }
}

// A name holding a newline shows on one line with the newline as its symbol, as the lists show
// it: its row is drawn as the row of a name that holds the symbol itself.
TEST_F(ReviewSheetTest, ANameWithANewlineShowsOnOneLine)
{
    // Draws one file's row in a sheet of its own and returns the picture. The size is the same
    // each time, so two pictures differ only if the rows are drawn differently.
    auto rowImage = [&](const QString& name) {
        const auto items = operationItems({ realFile(name) });
        auto model = std::make_shared<OperationsListViewRepresentation>(items);
        RemoveListViewController sheet;
        sheet.resize(700, 600);
        sheet.show();
        sheet.setModelViewRepresentation(model);
        const auto rows = itemRows(sheet);
        QTreeView* outline = sheet.outline().view();
        // Without a row the result is a null image, which the assertion below catches. Two null
        // images would otherwise compare as equal.
        return rows.empty() ? QImage() : outline->viewport()->grab(outline->visualRect(rows.front())).toImage();
    };
    const QImage withNewline = rowImage(QStringLiteral("first\nsecond"));
    // U+240A is the visible symbol for a line feed, here as a real character of the file name.
    const QImage withSymbol = rowImage(QStringLiteral("first\u240Asecond"));
    ASSERT_FALSE(withNewline.isNull());
    EXPECT_EQ(withNewline, withSymbol);
    // A counter-check: it shows that the comparison can tell names apart and that the line feed
    // was not simply turned into a space.
    EXPECT_NE(withNewline, rowImage(QStringLiteral("first second"))) << "the newline shows, not as a space";
}

// The status button explains the result once: a second press keeps the open popover; a
// warning shows its message, not its title.
TEST_F(ReviewSheetTest, StatusButtonOpensOnePopover)
{
    const auto items = operationItems({ realFile("a.txt"), realFile("b.txt") });
    items[0]->updateState(OperationResult::failed(permissionError()));
    items[1]->updateState(OperationResult::success(WarningMessage("Renamed", "Stored as b 2.txt")));
    auto model = std::make_shared<OperationsListViewRepresentation>(items);
    RemoveListViewController sheet;
    sheet.resize(700, 600);
    sheet.show();
    sheet.setModelViewRepresentation(model);
    model->update(OperationsManagerState::completed(1, 10, 1), items, std::nullopt);
    // The failed a.txt is in the first row and the b.txt with its warning in the second, as failed
    // items are listed first.
    const auto rows = itemRows(sheet);
    ASSERT_EQ(rows.size(), 2u);
    OperationItemDelegate* rowPainter = sheet.outline().delegate();

    clickIn(sheet, rows[0], &OperationItemDelegate::statusRect);
    // Follows the popover without owning it, so the pointer turns null if closing deletes it.
    QPointer<Popover> first = rowPainter->popover();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isShown());
    clickIn(sheet, rows[0], &OperationItemDelegate::statusRect);
    // The second click must find the same object. A popover closed and opened anew would have
    // another address.
    EXPECT_EQ(rowPainter->popover(), first.data());
    auto* content = qobject_cast<RemoveErrorController*>(first->contentView());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->descriptionTextField()->text(), "Operation not permitted");
    content->closeButton()->click();
    // Closing may either delete the popover or only hide it, and both are accepted here.
    EXPECT_FALSE(first && first->isShown());

    clickIn(sheet, rows[1], &OperationItemDelegate::statusRect);
    ASSERT_TRUE(rowPainter->popover());
    auto* warning = qobject_cast<RemoveErrorController*>(rowPainter->popover()->contentView());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->descriptionTextField()->text(), "Stored as b 2.txt");
    rowPainter->popover()->close();
}

// Review & Remove on real files: a locked item fails and explains itself, Retry after it
// is unlocked removes it, Close lets the command go.
TEST_F(ReviewSheetTest, ReviewRemoveRetryAndClose)
{
    useRealSheets();
    const ItemRef plain = realFile("plain.txt");
    const ItemRef locked = realFile("locked.txt");
    const QString lockedPath = files.path("locked.txt");
    // The lock is set before the collection is filled and lasts only for the first run. It is the
    // cause of that run's one failure.
    if (!testsupport::chattr("+i", lockedPath))
        GTEST_SKIP() << "chattr +i is not supported on the file system of the test folder";
    ASSERT_TRUE(collection->model().addItemsToCollection({ plain, locked }));
    diagram->rootScanned = true;
    // Choosing the action is what opens the sheet, so the presenter can be fetched only after this
    // call.
    collection->actionTypeMenuController().setAction(CollectionAction::remove);

    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->sheet()->windowModality(), Qt::WindowModal);
    RemoveListViewController* view = sheet->viewController();
    EXPECT_EQ(view->topDescriptionField()->text(), SheetTexts::reviewAndConfirmRemovalSelectedItems());
    EXPECT_EQ(itemRows(*view).size(), 2u);

    view->removeButton()->click();
    // Lets queued events through, so the state read next is that of a run in progress: main button
    // off and checkboxes frozen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->removeButton()->isEnabled());
    EXPECT_TRUE(view->outline().delegate()->isProcessing());
    ASSERT_TRUE(driveToFinish());
    // Unlocked before the first expectation on the result, so the retry can remove the file and
    // nothing immutable stays behind if an assertion stops the test.
    testsupport::chattr("-i", lockedPath);
    EXPECT_FALSE(QFileInfo::exists(files.path("plain.txt")));
    EXPECT_TRUE(QFileInfo::exists(lockedPath));
    EXPECT_EQ(view->topDescriptionField()->text(), SheetTexts::removalCompletedWithErrorsLabel());
    EXPECT_EQ(view->removeButton()->text(), SheetTexts::retryButtonTitle());
    EXPECT_TRUE(view->closeButton()->isEnabled());
    // The sheet reports the run it showed at once, over its window, besides the manager.
    ASSERT_EQ(sheetReports.size(), 1u);
    // The flag tells whether the run was without failures, and the second part is the window to
    // report over. It is false here because of the locked file.
    EXPECT_FALSE(sheetReports[0].first);
    EXPECT_EQ(sheetReports[0].second, view->window());
    EXPECT_EQ(reports.back(), std::make_pair(false, true));

    // The failed row, first, explains itself.
    const auto rows = itemRows(*view);
    ASSERT_EQ(rows.size(), 2u);
    const auto failedItem = itemOf(*view, rows[0]);
    EXPECT_EQ(failedItem->path(), lockedPath);
    EXPECT_EQ(OperationItemDelegate::statusImageName(failedItem->state()), "error_state");
    clickIn(*view, rows[0], &OperationItemDelegate::statusRect);
    Popover* popover = view->outline().delegate()->popover();
    ASSERT_TRUE(popover);
    auto* content = qobject_cast<RemoveErrorController*>(popover->contentView());
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->descriptionTextField()->text().isEmpty());
    // The popover shows the error's text trimmed, so the expected text has to be trimmed as well.
    EXPECT_EQ(content->descriptionTextField()->text(), failedItem->state().error()->localizedDescription().trimmed());
    popover->close();

    operationState->states.clear();
    // The same button now acts as Retry, with the locked item as the only one left to remove.
    view->removeButton()->click();
    ASSERT_TRUE(driveToFinish());
    EXPECT_FALSE(QFileInfo::exists(lockedPath));
    EXPECT_EQ(view->topDescriptionField()->text(), SheetTexts::removalSuccessfullyCompletedLabel());
    EXPECT_EQ(view->removeButton()->text(), SheetTexts::closeButtonTitle());
    // The sheet's report of a full success is posted to the event loop, unlike that of a failed
    // run, so events must be processed before it can be counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(sheetReports.size(), 2u) << "a run without failures is reported from the main queue";
    EXPECT_TRUE(sheetReports[1].first);
    EXPECT_TRUE(view->closeButton()->isHidden());
    // The result animation plays over the sheet; the success line waits for "Show details".
    ASSERT_TRUE(view->animationContainer());
    EXPECT_TRUE(view->successInfoTextContainer()->isHidden());
    view->animationContainer()->hideResults();
    EXPECT_FALSE(view->successInfoTextContainer()->isHidden());
    // The count covers both runs: plain.txt went in the first and locked.txt in the retry, which
    // makes two.
    EXPECT_EQ(view->successInfoTextField()->text(), SheetTexts::removedItemsCountInfoWithCount(2));

    // Taken before the click, since the commands give up their reference when the sheet closes.
    const std::weak_ptr<OperationsManager> manager = collection->commands().operationsManager();
    view->removeButton()->click();
    EXPECT_FALSE(collection->commands().operationsManager());
    EXPECT_FALSE(collection->commands().isReviewWindowVisible());
    // Widgets released with deleteLater() live on until this event is handled. Flushing them first
    // ensures that no leftover part of the sheet still holds the manager when it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(manager.expired());
}

// The bottom bar carries a footer of its own for the collection's numbers: right when the
// sheet opens, and following the collection while the sheet is shown.
TEST_F(ReviewSheetTest, BottomBarFooterFollowsTheCollection)
{
    useRealSheets();
    // Sizes are shown in decimal units: 1,000,000 and 500,000 bytes together read "1.5" and "MB",
    // and the first file alone reads "1" and "MB".
    const ItemRef a = realFile("a.txt", 1'000'000);
    const ItemRef b = realFile("b.txt", 500'000);
    ASSERT_TRUE(collection->model().addItemsToCollection({ a, b }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->isVisible());

    VLSelectionInfoPresenterImpl& footer = *sheet->selectionInfoPresenter();
    RemoveListViewController& view = *sheet->viewController();
    // Being inside the sheet's own size container shows that this is not the main window's footer
    // moved over.
    ASSERT_TRUE(view.sizeContainerView()->isAncestorOf(footer.view()));
    EXPECT_TRUE(footer.view()->isVisible());
    const auto value
        = [](VLFilesSizePresenterImpl& figure) { return figure.valueAttributedString().string(); };
    const auto word
        = [](VLFilesSizePresenterImpl& figure) { return figure.metrixAttributedString().string(); };
    EXPECT_EQ(value(footer.sizePresenter()), "1.5");
    EXPECT_EQ(word(footer.sizePresenter()), "MB");
    EXPECT_EQ(value(footer.countPresenter()), "2");
    EXPECT_EQ(word(footer.countPresenter()), "Items");

    collection->model().removeFromCollectionItem(b);
    // The footer follows the collection with some delay, so the test waits for the new count, at
    // most five seconds, before it reads the other figures.
    ASSERT_TRUE(QTest::qWaitFor([&] { return value(footer.countPresenter()) == QStringLiteral("1"); }, 5000))
        << value(footer.countPresenter()).toStdString();
    // The word follows the number: "Items" for two, "Item" for one.
    EXPECT_EQ(word(footer.countPresenter()), "Item");
    EXPECT_EQ(value(footer.sizePresenter()), "1");
    EXPECT_EQ(word(footer.sizePresenter()), "MB");

    // A sheet without a collection behind it shows no footer.
    RemoveListPresenter lone(nullptr, nullptr, nullptr, &host);
    // Built without a manager, menu or selection info, the presenter has no numbers to show, so
    // its footer stays hidden.
    EXPECT_TRUE(lone.selectionInfoPresenter()->view()->isHidden());
}

// A right click marks its row and opens the row menu, whose items act on that row; on no
// row the menu's items are off.
TEST_F(ReviewSheetTest, TheRowMenuOpensOnTheRightClickedRowAndActsOnIt)
{
    useRealSheets();
    const ItemRef a = realFile("a.txt");
    const ItemRef b = realFile("b.txt");
    ASSERT_TRUE(collection->model().addItemsToCollection({ a, b }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    QStringList previewed;
    // Takes the place of the real preview and only notes the path, which tells which row a command
    // acted on.
    sheet->setQuickLookHandler([&](const QString& path) { previewed << path; });
    RemoveListOutline& outline = sheet->viewController()->outline();
    QMenu* menu = outline.contextMenu();
    ASSERT_EQ(menu->actions().size(), 3);
    // Reads the entries anew on each call, as their state is decided each time the menu opens.
    const auto enabledItems = [menu] {
        std::vector<bool> enabled;
        for (const QAction* item : menu->actions())
            enabled.push_back(item->isEnabled());
        return enabled;
    };

    // A review has no groups, so the second top row is directly b.txt.
    const QRect secondRow = outline.view()->visualRect(outline.model()->index(1, 0));
    ASSERT_TRUE(secondRow.isValid());
    // Emitting the view's signal does what a right click would do, with the point given in
    // viewport coordinates.
    Q_EMIT outline.view()->customContextMenuRequested(secondRow.center());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(enabledItems(), std::vector<bool>({ true, true, true }));
    menu->actions()[2]->trigger(); // Quick Look
    EXPECT_EQ(previewed, QStringList { files.path("b.txt") });
    menu->hide();

    // Two pixels above the lower edge of the viewport. Two rows do not reach that far, so the
    // point lies on no row.
    const QPoint belowRows(secondRow.center().x(), outline.view()->viewport()->height() - 2);
    Q_EMIT outline.view()->customContextMenuRequested(belowRows);
    EXPECT_EQ(enabledItems(), std::vector<bool>({ false, false, false }));
    // The click beside the rows must also forget the row clicked before, or the commands would
    // still act on b.txt.
    EXPECT_FALSE(outline.itemUrl(RemoveListOutline::SelectionType::clicked));
    menu->hide();
}

// The context menu acts on the right-clicked row, the main menu on the selected one; a
// group row has no location, so neither acts on it.
TEST_F(ReviewSheetTest, ItemCommandsFollowClickedOrSelectedRow)
{
    useRealSheets();
    const ItemRef a = realFile("a.txt");
    const ItemRef b = realFile("b.txt");
    ASSERT_TRUE(collection->model().addItemsToCollection({ a, b }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    QStringList previewed;
    sheet->setQuickLookHandler([&](const QString& path) { previewed << path; });
    RemoveListViewController* view = sheet->viewController();
    QTreeView* outline = view->outline().view();
    ASSERT_EQ(view->outline().model()->rowCount(), 2);

    QAction quickLook;
    // An entry of the main menu is recognised by the number in its data. As the checks below show,
    // 1 stands for the preview.
    quickLook.setData(1);
    // Nothing is selected yet, so the command has no item to act on.
    EXPECT_FALSE(sheet->canPerformMainMenuAction(&quickLook));
    // Selected and clicked row are set to different files on purpose, so the noted path shows
    // which of the two a command used.
    outline->setCurrentIndex(view->outline().model()->index(0, 0));
    view->outline().setClickedRow(view->outline().model()->index(1, 0));
    EXPECT_TRUE(sheet->canPerformMainMenuAction(&quickLook));
    sheet->performMainMenuAction(&quickLook);
    view->performContextAction(
        RemoveListOutline::ContextMenuType::quickLook, RemoveListOutline::SelectionType::clicked);
    sheet->performMainMenuAction(3);
    // Two entries after three commands: a.txt from the selected row and b.txt from the clicked
    // one. The command with number 3 previews nothing.
    EXPECT_EQ(previewed, (QStringList { files.path("a.txt"), files.path("b.txt") }));

    view->outline().setClickedRow(QModelIndex());
    // Clearing the clicked row leaves it without a location, although a.txt is still selected. The
    // clicked row does not fall back on the selection.
    EXPECT_FALSE(view->outline().itemUrl(RemoveListOutline::SelectionType::clicked));
    view->removeButton()->click();
    ASSERT_TRUE(driveToFinish());
    // A run without failures closes with its main button.
    view->removeButton()->click();
    EXPECT_FALSE(collection->commands().operationsManager());
}

// While the result scene plays over the sheet, the pointer still reaches the sheet's own
// Close button and the scene's "Show details" button: a click at each, through the window.
TEST_F(ReviewSheetTest, TheResultScenesButtonsTakeTheirClicks)
{
    useRealSheets();
    ASSERT_TRUE(collection->model().addItemsToCollection({ realFile("plain.txt") }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    RemoveListViewController* view = sheet->viewController();
    view->removeButton()->click();
    ASSERT_TRUE(driveToFinish());
    ASSERT_EQ(view->removeButton()->text(), SheetTexts::closeButtonTitle());
    ASSERT_TRUE(view->animationContainer());
    QWidget* window = view->window();
    // The click below is sent to the native window, which exists only once the widget has been
    // shown.
    ASSERT_NE(window->windowHandle(), nullptr);
    // Gives a widget's centre in window coordinates, which is what both childAt() and the click
    // expect.
    const auto centreOf
        = [window](QWidget* target) { return target->mapTo(window, target->rect().center()); };
    QPushButton* details = view->animationContainer()->showDetailsButton();
    // childAt() returns the topmost widget at a point, so this fails if part of the scene lies
    // over its own button.
    EXPECT_EQ(window->childAt(centreOf(details)), details);
    QWidget* hit = window->childAt(centreOf(view->removeButton()));
    // The scene spreads over the sheet, yet at this point it must let the sheet's button through.
    ASSERT_EQ(hit, view->removeButton()) << (hit ? hit->metaObject()->className() : "none") << " " << (hit ? hit->objectName().toStdString() : "");

    // Sent to the window and not to the button, so the toolkit's own routing decides who gets it.
    // A direct click() would pass even with the button covered.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf(view->removeButton()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(collection->commands().isReviewWindowVisible());
    EXPECT_FALSE(collection->commands().operationsManager());
}

// The sheet blocks the main window, yet Ctrl+Q in it reaches the window's Quit (the action
// with the quit role).
TEST_F(ReviewSheetTest, QuitsKeyWorksInTheSheet)
{
    useRealSheets();
    int quits = 0;
    // The action belongs to the host, the window that the sheet blocks, and not to the sheet where
    // the key is pressed.
    auto* quit = new QAction(&host);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    quit->setMenuRole(QAction::QuitRole);
    host.addAction(quit);
    QObject::connect(quit, &QAction::triggered, [&] {
        ++quits;
        // Stands in for the program's quit handler: it asks the commands whether the program may
        // end, and with no run in progress they must agree.
        EXPECT_TRUE(collection->commands().applicationShouldTerminate());
    });
    ASSERT_TRUE(collection->model().addItemsToCollection({ realFile("a.txt") }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet && sheet->isVisible());
    sheet->sheet()->activateWindow();
    // Shortcuts are matched against the active window, so the sheet has to be active before the
    // key is sent.
    QApplication::setActiveWindow(sheet->sheet());
    QTest::keyClick(sheet->sheet(), Qt::Key_Q, Qt::ControlModifier);
    // Exactly one: the key must neither be lost nor trigger the action twice.
    EXPECT_EQ(quits, 1);
    // Agreeing to quit also closes the review and releases its manager.
    EXPECT_FALSE(collection->commands().isReviewWindowVisible());
    EXPECT_FALSE(collection->commands().operationsManager());
}

} // namespace

// The result line and the "Show details" button stand on the dark bar in the program's light
// text and button kind; the sheet keeps its width from review through the run to the result.
TEST_F(ReviewSheetTest, TheResultPageIsDrawnInTheProgramsColoursAtASteadyWidth)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout hands the sheet to the window as a child, so the window deletes it at the end of
    // the test.
    RemoveListViewController& sheet = *new RemoveListViewController;
    layout->addWidget(&sheet);
    auto model = std::make_shared<OperationsListViewRepresentation>(operationItems({}));
    sheet.setModelViewRepresentation(model);
    model->setDestinationFolder(QUrl::fromLocalFile("/dest/Documents"));
    model->setAction(CollectionAction::copy);
    model->setState(OperationsManagerState::review());
    window.resize(720, 520);
    window.show();
    QCoreApplication::processEvents();
    for (const OperationsManagerState& state : { OperationsManagerState::inProgress(0.5),
             OperationsManagerState::completed(2, 20, 0) }) {
        model->setState(state);
        // New texts and controls change the layout by a posted request. It is delivered here, so
        // the widths are measured after the change and not before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.width(), 720);
        // A minimum above 720 would make the window grow, even if its width happened to be still
        // unchanged at this moment.
        EXPECT_LE(window.minimumSizeHint().width(), 720);
    }
    ASSERT_TRUE(sheet.animationContainer());
    QPushButton* details = sheet.animationContainer()->showDetailsButton();
    details->resize(details->sizeHint());
    const QImage button = details->grab().toImage();
    const QColor fill(button.pixel(4, button.height() / 2));
    EXPECT_TRUE(fill.alpha() < 128 || fill.lightness() < 130) << "not the light default";
    // The success line is hidden behind the scene until this call, so it could not be grabbed
    // earlier.
    sheet.animationContainer()->hideResults();
    QCoreApplication::processEvents();
    QLabel& line = *sheet.successInfoTextField();
    ASSERT_TRUE(line.isVisible());
    // The brightest pixel of the line is its text: light on the dark bar.
    const QImage shown = window.grab(QRect(line.mapTo(&window, QPoint(0, 0)), line.size())).toImage();
    int lightest = 0;
    // Looks for the highest lightness in the grabbed strip. The text covers only a few pixels, so
    // an average would be dominated by the dark bar.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            lightest = std::max(lightest, shown.pixelColor(x, y).lightness());
    EXPECT_GT(lightest, 180);
}
