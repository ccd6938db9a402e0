/*
 * Checks how the overview panel swaps between a page for a row without a scan result and a page
 * with the result lists, and what each state shows. The fixture builds a small folder tree and
 * hands one folder column to both the overview and the list proxy, so both work on the same list.
 * A test picks a folder with updateWithItem, gives the lists their content with setRoot, and then
 * runs the fake queue, because part of that work is put off to the next turn. Clicks and scan
 * requests come out at a recording listener.
 */
#include "support/FakeScheduler.h"

#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/NoScannedVolumeViewControllerListener.h"
#include "Space_Atlas/app/ScanResultsPage.h"
#include "Space_Atlas/app/VolumeOverviewPage.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/ArrowAnimationController.h"
#include "Space_Atlas/controls/VLPathControl.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scanning/OverviewVolumeViewController.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Keeps the pressed URLs in click order and counts the scan requests, so a test can prove that a
// call came and also that a click had no effect.
class RecordingListener : public NoScannedVolumeViewControllerListener {
public:
    void onPathComponentPressedWithUrl(const QUrl& url) override { pressed.push_back(url); }
    void rightPanelStartScanSelectedItem() override { ++scanRequests; }

    std::vector<QUrl> pressed;
    int scanRequests = 0;
};

// The overview with the folder column and a proxy, over a scanned tree /scan with
// /scan/docs/deep and files in both.
struct OverviewControllerTest : ::testing::Test {
    // The tree must be complete before the overview is wired up. Column and proxy are joined here
    // as well, because the tests compare the visible list with column->view() and ask the proxy
    // which list is active.
    OverviewControllerTest()
    {
        // The folder items are plain pointers made in the tree's arena, and nothing here deletes
        // them. The tree is the first member, so it is destroyed after the other members.
        root = FolderSystemItem::initWithPathSizeNoParent(
            tree->mainArena(), "/scan", nullptr, 0, false, 0, false, false);
        docs = FolderSystemItem::initWithPathSize("docs", root, 0, false, 0, false, false);
        deep = FolderSystemItem::initWithPathSize("deep", docs, 0, false, 0, false, false);
        FileSystemItem::initWithPathSize("big.bin", root, 9'000, 0, false, false);
        FileSystemItem::initWithPathSize("report.pdf", deep, 4'000, 0, false, false);
        root->calctotalsizeex();

        overview->setListener(listener);
        overview->setOutlineBrowser(column);
        proxy->setOutline(column);
        overview->setListProxyController(proxy);
        // 380 is the narrow case of the hint layout test, which later widens the panel to 900.
        overview->resize(380, 700);
        overview->show();
        // Lets the show and layout events run, so that visibility and frames are settled when a
        // test body starts.
        QApplication::processEvents();
    }

    // Gives up the overview before any member is destroyed, while the queue it was given by raw
    // pointer still exists.
    ~OverviewControllerTest() override { overview.reset(); }

    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    FolderSystemItem* root;
    FolderSystemItem* docs;
    FolderSystemItem* deep;
    // Work posted here waits until a test calls runDue(), which makes the state before and after
    // the turn checkable. It must stay declared above column and overview, which are built with
    // it.
    FakeScheduler queue;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::shared_ptr<OutlineColumnsController> column = OutlineColumnsController::createShared(queue);
    std::shared_ptr<ListProxyController> proxy = std::make_shared<ListProxyController>();
    std::shared_ptr<NoScannedVolumeViewController> overview
        = std::make_shared<NoScannedVolumeViewController>(&queue);
};

// The unscanned row is a FolderItem with just a path and a name, while the scanned one is a folder
// of the tree. The same updateWithItem call takes both and chooses the page by itself.
TEST_F(OverviewControllerTest, ARowNotScannedShowsTheOverviewAndAResultTheListsWithTheRootsPath)
{
    const auto row = std::make_shared<FolderItem>(QByteArrayLiteral("/scan"), QStringLiteral("scan"));
    overview->updateWithItem(row.get(), false);
    EXPECT_FALSE(overview->showsResults());
    EXPECT_TRUE(overview->overviewPage()->isVisible());
    EXPECT_FALSE(overview->resultsPage()->isVisible());
    EXPECT_EQ(overview->resultsPage()->visibleList(), nullptr);
    // The first pair of brackets fetches the stored action, the second runs it, which stands in
    // for a press of the scan button.
    overview->overviewPage()->overviewPanel()->scanAction()();
    EXPECT_EQ(listener->scanRequests, 1);

    overview->updateWithItem(deep, false);
    EXPECT_TRUE(overview->showsResults());
    EXPECT_FALSE(overview->overviewPage()->isVisible());
    EXPECT_TRUE(overview->resultsPage()->isVisible());
    EXPECT_EQ(overview->resultsPage()->visibleList(), column->view());
    VLPathControl& path = *overview->resultsPage()->pathControl();
    // The path runs from the scanned root down to the shown folder, and the root appears by its
    // name "scan", not as "/scan".
    EXPECT_EQ(path.titles(),
        (QStringList { QStringLiteral("scan"), QStringLiteral("docs"), QStringLiteral("deep") }));
    // Index 1 is the middle component, docs, so the listener must get /scan/docs and not the
    // folder shown.
    QTest::mouseClick(&path, Qt::LeftButton, {}, path.componentFrames()[1].center().toPoint());
    ASSERT_EQ(listener->pressed.size(), 1u);
    EXPECT_EQ(listener->pressed[0], QUrl::fromLocalFile(QStringLiteral("/scan/docs")));
    // Between two folders: nothing.
    QTest::mouseClick(&path, Qt::LeftButton, {},
        QPoint(int(path.componentFrames()[1].right() + PathControl::separatorWidth / 2), path.height() / 2));
    EXPECT_EQ(listener->pressed.size(), 1u);

    // Back to a row without result: at once.
    overview->updateWithItem(row.get(), false);
    EXPECT_TRUE(overview->overviewPage()->isVisible());
    EXPECT_EQ(overview->resultsPage()->visibleList(), nullptr);
}

TEST_F(OverviewControllerTest, TheFirstScanSwitchesWithAnAnimationThatEndsOnTheResults)
{
    // The panel is first put in the unscanned state, so that the animation has an overview page to
    // fade out.
    const auto row = std::make_shared<FolderItem>(QByteArrayLiteral("/scan"), QStringLiteral("scan"));
    overview->updateWithItem(row.get(), false);
    overview->animateSwitchToScannedStateWithItem(root);
    EXPECT_TRUE(overview->isAnimating());
    // The state changes at the start of the animation: showsResults() is already true while the
    // old page is still visible.
    EXPECT_TRUE(overview->showsResults());
    EXPECT_TRUE(overview->overviewPage()->isVisible()) << "the overview fades out";
    // The arrow hint fades in longer than the results page around it; once the page is fully
    // shown it must not keep an effect of its own around the hint's, or the two nested effects
    // fight over the painter on every frame.
    bool nested = false;
    // qWaitFor keeps the event loop turning, which drives the animation, and calls the lambda
    // again and again for at most 3000 ms.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The cast gives null when a widget has no effect, so a page or hint without one
            // counts as not nested.
            const auto* page
                = qobject_cast<QGraphicsOpacityEffect*>(overview->resultsPage()->graphicsEffect());
            const auto* arrow = qobject_cast<QGraphicsOpacityEffect*>(
                overview->resultsPage()->arrowView()->graphicsEffect());
            // The flag stays set once a sample has seen the bad state, because by the end of the
            // animation it would have gone again.
            nested = nested || (page && page->opacity() >= 1.0 && arrow && arrow->opacity() < 1.0);
            return !overview->isAnimating();
        },
        3000));
    EXPECT_FALSE(nested);
    EXPECT_EQ(overview->resultsPage()->graphicsEffect(), nullptr);
    EXPECT_FALSE(overview->overviewPage()->isVisible());
    EXPECT_TRUE(overview->resultsPage()->isVisible());
    EXPECT_EQ(overview->resultsPage()->visibleList(), column->view());
}

TEST_F(OverviewControllerTest, TheSwitchShowsTheChosenListAndTellsTheProxy)
{
    overview->updateWithItem(root, false);
    overview->setRoot(root, nullptr);
    // setRoot leaves the biggest files list untouched until the queue runs, so null is expected
    // here and the root after runDue().
    EXPECT_EQ(overview->biggestVC()->list()->displayRoot(), nullptr)
        << "the list takes the root on the next turn";
    queue.runDue();
    EXPECT_EQ(overview->biggestVC()->list()->displayRoot(), root);
    ASSERT_NE(overview->biggestVC()->list()->displayFiles(), nullptr);
    // big.bin has 9'000 against 4'000 for report.pdf, so it comes first.
    EXPECT_EQ(overview->biggestVC()->list()->displayFiles()->front()->name(), QStringLiteral("big.bin"));
    // The first column holds the direct children of the root, docs and big.bin. deep and
    // report.pdf lie further down and are not counted.
    EXPECT_EQ(column->strip().rootColumn()->outlineView().model()->rowCount(), 2);

    // Segment 1 is the biggest files list and segment 0 the folder column. The page and the proxy
    // must follow together, or the proxy would answer for a list that is not shown.
    overview->segmentView()->setSelectedSegment(1);
    EXPECT_EQ(overview->resultsPage()->visibleList(), overview->biggestVC()->view());
    EXPECT_EQ(proxy->activeType(), ActiveControllerType::biggest);
    EXPECT_TRUE(proxy->hasItems());

    overview->segmentView()->setSelectedSegment(0);
    EXPECT_EQ(overview->resultsPage()->visibleList(), column->view());
    EXPECT_EQ(proxy->activeType(), ActiveControllerType::outline);
}

TEST_F(OverviewControllerTest, TheArrowHintShowsWhileTheShownListHasItemsAndNoneIsSelected)
{
    const auto row = std::make_shared<FolderItem>(QByteArrayLiteral("/scan"), QStringLiteral("scan"));
    overview->updateWithItem(row.get(), false);
    EXPECT_EQ(overview->resultsPage()->arrowAlpha(), 0.0);

    overview->updateWithItem(root, false);
    overview->setRoot(root, nullptr);
    queue.runDue();
    EXPECT_EQ(overview->resultsPage()->arrowAlpha(), 1.0)
        << "the folder column lists the root's two children";
    EXPECT_TRUE(overview->resultsPage()->arrowView()->animated());

    // The hint is judged anew for the list now shown, which has files and no selection.
    overview->segmentView()->setSelectedSegment(1);
    EXPECT_EQ(overview->resultsPage()->arrowAlpha(), 1.0);
    overview->biggestVC()->pane().selectRows({ 0 });
    EXPECT_EQ(overview->resultsPage()->arrowAlpha(), 0.0);
    EXPECT_FALSE(overview->resultsPage()->arrowView()->animated());
    overview->biggestVC()->pane().selectRows({});
    EXPECT_EQ(overview->resultsPage()->arrowAlpha(), 1.0);

    // An empty folder: nothing to select, no hint.
    FolderSystemItem* empty = FolderSystemItem::initWithPathSize("empty", root, 0, false, 0, false, false);
    // The folder was made after the tree was totalled and has no children, so the column has no
    // row to select.
    overview->setRoot(empty, nullptr);
    queue.runDue();
    EXPECT_EQ(overview->resultsPage()->arrowAlpha(), 0.0);

    overview->updateWithItem(row.get(), false);
    EXPECT_EQ(overview->resultsPage()->arrowAlpha(), 0.0);
}

TEST_F(OverviewControllerTest, TheHintLiesBesideTheFirstColumnWhenThereIsRoomElseUnderTheLists)
{
    overview->updateWithItem(root, false);
    overview->setRoot(root, nullptr);
    queue.runDue();
    QApplication::processEvents();
    ASSERT_EQ(overview->resultsPage()->arrowAlpha(), 1.0);
    // Page parts can have different parents, so their frames are mapped to the overview before
    // they are compared.
    const auto frameOf
        = [&](QWidget* view) { return QRect(view->mapTo(overview.get(), QPoint()), view->size()); };

    // 380 wide: no room right of the first column.
    EXPECT_FALSE(overview->resultsPage()->arrowViewIsBesideLists());
    QRect hint = frameOf(overview->resultsPage()->arrowView());
    QRect lists = frameOf(overview->resultsPage()->filesContainer());
    // QRect::bottom() is the last row inside the rectangle, so a greater top means that the two do
    // not overlap.
    EXPECT_GT(hint.top(), lists.bottom());
    EXPECT_EQ(hint.width(), lists.width());
    // What a person sees: the light arrows in the strip.
    const QImage image = overview->grab().toImage();
    // The image counts device pixels but the frames do not. At a ratio of 2 the point (10, 20) is
    // read at pixel (20, 40).
    const qreal ratio = image.devicePixelRatio();
    bool arrowDrawn = false;
    // Both loops stop at the first pixel lighter than 180 of 255, as one is enough to show that
    // something light was drawn.
    for (int y = hint.top(); y < hint.top() + ArrowAnimationView::arrowHeight && !arrowDrawn; ++y)
        for (int x = hint.left(); x <= hint.right() && !arrowDrawn; ++x)
            arrowDrawn = image.pixelColor(int(x * ratio), int(y * ratio)).lightness() > 180;
    EXPECT_TRUE(arrowDrawn);

    overview->resize(900, 700);
    QApplication::processEvents();
    EXPECT_TRUE(overview->resultsPage()->arrowViewIsBesideLists());
    hint = frameOf(overview->resultsPage()->arrowView());
    lists = frameOf(overview->resultsPage()->filesContainer());
    // Beside the column the hint lies over the lists container: it starts arrowLeft from its left
    // edge and shares its right edge, top and height.
    EXPECT_EQ(hint.left(), lists.left() + ScanResultsPage::arrowLeft);
    EXPECT_EQ(hint.right(), lists.right());
    EXPECT_EQ(hint.top(), lists.top());
    EXPECT_EQ(hint.height(), lists.height());
    // As the hint covers part of the lists here, clicks must pass through it to reach what is
    // below.
    EXPECT_TRUE(overview->resultsPage()->arrowView()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
