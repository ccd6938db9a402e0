#include "CommandFixture.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationItemCellView.h"
#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsGroupCellView.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"
#include "Space_Atlas/operations/RemoveAnimationContainer.h"
#include "Space_Atlas/operations/RemoveErrorController.h"
#include "Space_Atlas/operations/RemoveErrorPopover.h"
#include "Space_Atlas/operations/RemoveListPresenter.h"
#include "Space_Atlas/operations/RemoveListViewController.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "VLCommonCocoaControls/VLSelectionInfoPresenterImpl.h"
#include "foundation/SimpleObservableBoolean.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using SheetTexts = RemoveListViewControllerLocalizable;
using Kind = OperationsManagerState::Kind;

class ReviewSheetTest : public ::testing::Test, public CommandFixture {
protected:
    // Real sheets over a host window in place of the fixture's fakes.
    void useRealSheets()
    {
        host.resize(900, 700);
        host.show();
        collection->setReviewSheetFactory(
            [this, make = RemoveListPresenter::factoryFor(&host)](
                const std::shared_ptr<OperationsManager>& manager, ActionTypeContextMenuController& menu,
                const std::shared_ptr<SelectionInfoState>& selectionInfo) {
                const auto presenter = make(manager, menu, selectionInfo);
                lastPresenter = std::dynamic_pointer_cast<RemoveListPresenter>(presenter);
                return presenter;
            });
    }
    RemoveListPresenter* presenter() const { return lastPresenter.lock().get(); }
    std::vector<std::shared_ptr<OperationItem>> operationItems(const std::vector<ItemRef>& refs)
    {
        std::vector<std::shared_ptr<OperationItem>> items;
        for (const ItemRef& ref : refs)
            items.push_back(std::make_shared<OperationItem>(ref, collection));
        return items;
    }
    static std::vector<OperationItemCellView*> itemCells(RemoveListViewController& sheet)
    {
        std::vector<OperationItemCellView*> cells;
        QTreeWidget* outline = sheet.outlineView();
        for (QTreeWidgetItemIterator it(outline); *it; ++it)
            if (auto* cell = qobject_cast<OperationItemCellView*>(outline->itemWidget(*it, 0)))
                cells.push_back(cell);
        return cells;
    }

    QWidget host;
    std::weak_ptr<RemoveListPresenter> lastPresenter;
};

OperationError permissionError()
{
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
        bool mainEnabled, closeShown, closeEnabled, optionsShown, progressShown, processing;
    };
    const auto review = OperationsManagerState::review();
    const auto running = OperationsManagerState::inProgress(0.4);
    const auto failed = OperationsManagerState::completed(2, 20, 1);
    const auto done = OperationsManagerState::completed(3, 30, 0);
    const Case cases[] = {
        { review, CollectionAction::remove, SheetTexts::reviewAndComfirmRemovalSelectedItems(),
            SheetTexts::removeButtonTitle(), true, true, true, true, false, false },
        { review, CollectionAction::move, SheetTexts::reviewAndComfirmMoveSelectedItems(),
            SheetTexts::moveToFolderButtonTitle(), true, true, true, true, false, false },
        { review, CollectionAction::copy, SheetTexts::reviewAndComfirmCopySelectedItems(),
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
        model->setState(c.state);
        EXPECT_EQ(sheet.topDescriptionField()->text(), c.top);
        EXPECT_EQ(sheet.removeButton()->text(), c.mainButton);
        EXPECT_EQ(sheet.removeButton()->isEnabled(), c.mainEnabled);
        EXPECT_EQ(!sheet.closeButton()->isHidden(), c.closeShown);
        EXPECT_EQ(sheet.closeButton()->isEnabled(), c.closeEnabled);
        EXPECT_EQ(sheet.closeButton()->text(), SheetTexts::cancelButtonTitle());
        EXPECT_EQ(!sheet.optionsBox()->isHidden(), c.optionsShown);
        EXPECT_EQ(!sheet.progressBar()->isHidden(), c.progressShown);
        EXPECT_EQ(sheet.isProcessing()->value(), c.processing);
        if (c.progressShown) {
            EXPECT_EQ(sheet.progressBar()->value(), sheet.progressBar()->maximum() * 4 / 10);
        }
    }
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
    EXPECT_EQ(sheet.successInfoTextField()->text(), SheetTexts::copiedItemsCountInfoWithCount(3, "Target"));
    ASSERT_TRUE(sheet.animationContainer());
    EXPECT_TRUE(sheet.successInfoTextContainer()->isHidden());
    sheet.animationContainer()->hideResults();
    EXPECT_FALSE(sheet.successInfoTextContainer()->isHidden());

    model->setState(OperationsManagerState::completed(2, 20, 1));
    EXPECT_TRUE(sheet.successInfoTextField()->text().isEmpty());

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
    ASSERT_TRUE(collection->addItemsToCollection(refs));
    const auto items = operationItems(refs);
    items[0]->updateState(OperationResult::success());
    items[1]->updateState(OperationResult::failed(permissionError()));
    items[2]->updateState(OperationResult::success(WarningMessage("Renamed", "Stored as c 2.txt")));
    auto model = std::make_shared<OperationsListViewRepresentation>(items);
    RemoveListViewController sheet;
    sheet.resize(700, 600);
    sheet.show();
    sheet.setModelViewRepresentation(model);
    model->update(OperationsManagerState::completed(2, 20, 1), items, std::nullopt);

    QTreeWidget* outline = sheet.outlineView();
    ASSERT_EQ(outline->topLevelItemCount(), 2);
    auto* notRemoved = qobject_cast<OperationsGroupCellView*>(outline->itemWidget(outline->topLevelItem(0), 0));
    auto* removed = qobject_cast<OperationsGroupCellView*>(outline->itemWidget(outline->topLevelItem(1), 0));
    ASSERT_TRUE(notRemoved && removed);
    EXPECT_EQ(notRemoved->titleLabel()->text(), SheetTexts::notRemovedItemsSectionTitle());
    EXPECT_EQ(removed->titleLabel()->text(), SheetTexts::removedItemsSectionTitle());
    EXPECT_EQ(outline->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(outline->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(outline->visualItemRect(outline->topLevelItem(0)).height(), 44);
    EXPECT_EQ(outline->visualItemRect(outline->topLevelItem(0)->child(0)).height(), 68);

    // Rows by result: a success hides its checkbox, a review shows no status at all.
    const auto cells = itemCells(sheet);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->item(), items[1]);
    EXPECT_EQ(cells[0]->statusButton()->property("statusImage").toString(), "error_state");
    EXPECT_FALSE(cells[0]->checkboxBtn()->isHidden());
    EXPECT_EQ(cells[1]->statusButton()->property("statusImage").toString(), "success_state");
    EXPECT_TRUE(cells[1]->checkboxBtn()->isHidden());
    EXPECT_EQ(cells[2]->statusButton()->property("statusImage").toString(), "warning_state");
    EXPECT_EQ(cells[0]->pathLabel()->toolTip(), items[1]->displayPath());
    // Every row shows an icon, also where the desktop has no icon theme.
    for (OperationItemCellView* cell : cells) {
        const QImage shown = cell->grab().toImage();
        const QRect icon = cell->iconImgView()->geometry();
        ASSERT_FALSE(cell->item()->icon().isNull());
        bool drawn = false;
        for (int y = icon.top(); y <= icon.bottom() && !drawn; ++y)
            for (int x = icon.left(); x <= icon.right() && !drawn; ++x)
                drawn = shown.pixelColor(x, y) != shown.pixelColor(icon.topLeft() - QPoint(2, 0));
        EXPECT_TRUE(drawn) << cell->item()->displayPath().toStdString();
    }
    EXPECT_EQ(cells[0]->pathLabel()->text(), QFileInfo(items[1]->displayPath()).path());

    // Fold the removed items with the arrow, then reload.
    removed->expandBtn()->click();
    EXPECT_FALSE(outline->topLevelItem(1)->isExpanded());
    const auto removedGroup = std::dynamic_pointer_cast<OperationsGroup>(model->displayItems()[1]);
    ASSERT_TRUE(removedGroup);
    EXPECT_FALSE(removedGroup->isExpanded());
    EXPECT_EQ(removed->expandBtn()->property("arrowImage").toString(), "arrowRight");
    sheet.reloadOutline();
    EXPECT_TRUE(outline->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(outline->topLevelItem(1)->isExpanded());

    sheet.isProcessing()->setValue(true);
    for (OperationItemCellView* cell : itemCells(sheet))
        EXPECT_FALSE(cell->checkboxBtn()->isEnabled());
    sheet.isProcessing()->setValue(false);
    for (OperationItemCellView* cell : itemCells(sheet))
        EXPECT_TRUE(cell->checkboxBtn()->isEnabled());

    // Unchecking a row takes its item out of the next run.
    cells[0]->checkboxBtn()->click();
    EXPECT_FALSE(items[1]->isSelected());
}

// The popover is 250 points wide below 120 characters and 440 from there; trailing line
// feeds neither show nor count.
TEST_F(ReviewSheetTest, PopoverWidthRule)
{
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
        RemoveErrorController controller;
        controller.setDescriptionText(c.text);
        EXPECT_EQ(controller.descriptionTextField()->width(), c.width) << c.text.size();
        EXPECT_EQ(controller.descriptionTextField()->text(), c.shown);
    }
}

// The status button explains the result once: a second press keeps the open popover; a
// warning shows its message, not its title.
TEST_F(ReviewSheetTest, StatusButtonOpensOnePopover)
{
    host.show();
    const auto items = operationItems({ realFile("a.txt"), realFile("b.txt") });
    items[0]->updateState(OperationResult::failed(permissionError()));
    items[1]->updateState(OperationResult::success(WarningMessage("Renamed", "Stored as b 2.txt")));
    auto* failedCell = new OperationItemCellView(&host);
    failedCell->configure(items[0]);
    auto* warnedCell = new OperationItemCellView(&host);
    warnedCell->configure(items[1]);
    failedCell->show();
    warnedCell->show();

    failedCell->statusButton()->click();
    QPointer<Popover> first = failedCell->popover();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isShown());
    failedCell->statusButton()->click();
    EXPECT_EQ(failedCell->popover(), first.data());
    auto* content = qobject_cast<RemoveErrorController*>(first->contentView());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->descriptionTextField()->text(), "Operation not permitted");
    content->closeButton()->click();
    EXPECT_FALSE(first && first->isShown());

    warnedCell->statusButton()->click();
    ASSERT_TRUE(warnedCell->popover());
    auto* warning = qobject_cast<RemoveErrorController*>(warnedCell->popover()->contentView());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->descriptionTextField()->text(), "Stored as b 2.txt");
    warnedCell->popover()->close();
}

// Review & Remove on real files: a locked item fails and explains itself, Retry after it
// is unlocked removes it, Close lets the command go.
TEST_F(ReviewSheetTest, ReviewRemoveRetryAndClose)
{
    useRealSheets();
    const ItemRef plain = realFile("plain.txt");
    const ItemRef locked = realFile("locked.txt");
    const QString lockedPath = files.path("locked.txt");
    if (!testsupport::chattr("+i", lockedPath))
        GTEST_SKIP() << "chattr +i is not supported on the file system of the test folder";
    ASSERT_TRUE(collection->addItemsToCollection({ plain, locked }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);

    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->sheet()->windowModality(), Qt::WindowModal);
    RemoveListViewController* view = sheet->viewController();
    EXPECT_EQ(view->topDescriptionField()->text(), SheetTexts::reviewAndComfirmRemovalSelectedItems());
    EXPECT_EQ(itemCells(*view).size(), 2u);

    view->removeButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->removeButton()->isEnabled());
    for (OperationItemCellView* cell : itemCells(*view))
        EXPECT_FALSE(cell->checkboxBtn()->isEnabled());
    ASSERT_TRUE(driveToFinish());
    testsupport::chattr("-i", lockedPath);
    EXPECT_FALSE(QFileInfo::exists(files.path("plain.txt")));
    EXPECT_TRUE(QFileInfo::exists(lockedPath));
    EXPECT_EQ(view->topDescriptionField()->text(), SheetTexts::removalCompletedWithErrorsLabel());
    EXPECT_EQ(view->removeButton()->text(), SheetTexts::retryButtonTitle());
    EXPECT_TRUE(view->closeButton()->isEnabled());
    // The sheet reports the run it showed at once, over its window, besides the manager.
    ASSERT_EQ(sheetReports.size(), 1u);
    EXPECT_FALSE(sheetReports[0].first);
    EXPECT_EQ(sheetReports[0].second, view->window());
    EXPECT_EQ(reports.back(), std::make_pair(false, true));

    // The failed row, first, explains itself.
    const auto cells = itemCells(*view);
    ASSERT_EQ(cells.size(), 2u);
    OperationItemCellView* failedCell = cells[0];
    EXPECT_EQ(failedCell->item()->displayPath(), lockedPath);
    EXPECT_EQ(failedCell->statusButton()->property("statusImage").toString(), "error_state");
    failedCell->statusButton()->click();
    ASSERT_TRUE(failedCell->popover());
    auto* content = qobject_cast<RemoveErrorController*>(failedCell->popover()->contentView());
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->descriptionTextField()->text().isEmpty());
    EXPECT_EQ(content->descriptionTextField()->text(), failedCell->item()->state().error()->localizedDescription().trimmed());
    failedCell->popover()->close();

    operationState->states.clear();
    view->removeButton()->click();
    ASSERT_TRUE(driveToFinish());
    EXPECT_FALSE(QFileInfo::exists(lockedPath));
    EXPECT_EQ(view->topDescriptionField()->text(), SheetTexts::removalSuccessfullyCompletedLabel());
    EXPECT_EQ(view->removeButton()->text(), SheetTexts::closeButtonTitle());
    QCoreApplication::processEvents();
    ASSERT_EQ(sheetReports.size(), 2u) << "a run without failures is reported from the main queue";
    EXPECT_TRUE(sheetReports[1].first);
    EXPECT_TRUE(view->closeButton()->isHidden());
    // The result animation plays over the sheet; the success line waits for "Show details".
    ASSERT_TRUE(view->animationContainer());
    EXPECT_TRUE(view->successInfoTextContainer()->isHidden());
    view->animationContainer()->hideResults();
    EXPECT_FALSE(view->successInfoTextContainer()->isHidden());
    EXPECT_EQ(view->successInfoTextField()->text(), SheetTexts::removedItemsCountInfoWithCount(2));

    const std::weak_ptr<OperationsManager> manager = collection->operationsManager();
    view->removeButton()->click();
    EXPECT_FALSE(collection->operationsManager());
    EXPECT_FALSE(collection->isReviewWindowVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(manager.expired());
}

// The bottom bar carries a footer of its own for the collection's numbers: right when the
// sheet opens, and following the collection while the sheet is shown.
TEST_F(ReviewSheetTest, BottomBarFooterFollowsTheCollection)
{
    useRealSheets();
    const ItemRef a = realFile("a.txt", 1'000'000);
    const ItemRef b = realFile("b.txt", 500'000);
    ASSERT_TRUE(collection->addItemsToCollection({ a, b }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->isVisible());

    VLSelectionInfoPresenterImpl& footer = *sheet->selectionInfoPresenter();
    RemoveListViewController& view = *sheet->viewController();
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

    collection->removeFromCollectionItem(b);
    QTRY_COMPARE(value(footer.countPresenter()), QStringLiteral("1"));
    EXPECT_EQ(word(footer.countPresenter()), "Item");
    EXPECT_EQ(value(footer.sizePresenter()), "1");
    EXPECT_EQ(word(footer.sizePresenter()), "MB");

    // A sheet without a collection behind it shows no footer.
    RemoveListPresenter lone(nullptr, nullptr, nullptr, &host);
    EXPECT_TRUE(lone.selectionInfoPresenter()->view()->isHidden());
}

// The context menu acts on the right-clicked row, the main menu on the selected one; a
// group row has no location, so neither acts on it.
TEST_F(ReviewSheetTest, ItemCommandsFollowClickedOrSelectedRow)
{
    useRealSheets();
    const ItemRef a = realFile("a.txt");
    const ItemRef b = realFile("b.txt");
    ASSERT_TRUE(collection->addItemsToCollection({ a, b }));
    diagram->rootScanned = true;
    collection->actionTypeMenuController().setAction(CollectionAction::remove);
    RemoveListPresenter* sheet = presenter();
    ASSERT_TRUE(sheet);
    QStringList previewed;
    sheet->setQuickLookHandler([&](const QString& path) { previewed << path; });
    RemoveListViewController* view = sheet->viewController();
    QTreeWidget* outline = view->outlineView();
    ASSERT_EQ(outline->topLevelItemCount(), 2);

    QAction quickLook;
    quickLook.setData(1);
    EXPECT_FALSE(sheet->canPerformMainMenuAction(&quickLook));
    outline->setCurrentItem(outline->topLevelItem(0));
    view->setClickedRow(outline->topLevelItem(1));
    EXPECT_TRUE(sheet->canPerformMainMenuAction(&quickLook));
    sheet->performMainMenuAction(&quickLook);
    view->performContextAction(
        RemoveListViewController::ContextMenuType::quickLook, RemoveListViewController::SelectionType::clicked);
    sheet->performMainMenuAction(3);
    EXPECT_EQ(previewed, (QStringList { files.path("a.txt"), files.path("b.txt") }));

    view->setClickedRow(nullptr);
    EXPECT_FALSE(view->itemUrl(RemoveListViewController::SelectionType::clicked));
    view->removeButton()->click();
    ASSERT_TRUE(driveToFinish());
    // A run without failures closes with its main button.
    view->removeButton()->click();
    EXPECT_FALSE(collection->operationsManager());
}

// While the result scene plays over the sheet, the pointer still reaches the sheet's own
// Close button and the scene's "Show details" button: a click at each, through the window.
TEST_F(ReviewSheetTest, TheResultScenesButtonsTakeTheirClicks)
{
    useRealSheets();
    ASSERT_TRUE(collection->addItemsToCollection({ realFile("plain.txt") }));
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
    ASSERT_NE(window->windowHandle(), nullptr);
    const auto centreOf
        = [window](QWidget* target) { return target->mapTo(window, target->rect().center()); };
    QPushButton* details = view->animationContainer()->showDetailsButton();
    EXPECT_EQ(window->childAt(centreOf(details)), details);
    QWidget* hit = window->childAt(centreOf(view->removeButton()));
    ASSERT_EQ(hit, view->removeButton()) << (hit ? hit->metaObject()->className() : "none") << " " << (hit ? hit->objectName().toStdString() : "");

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centreOf(view->removeButton()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(collection->isReviewWindowVisible());
    EXPECT_FALSE(collection->operationsManager());
}

} // namespace
