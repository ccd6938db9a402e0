/*
 * Tests the disk usage bar, whose segments share its width in proportion to their sizes. A test
 * sets sizes by category, moves a hand-driven clock and advances the animations, then compares the
 * shown widths or the drawn pixels. Hover and click handlers are called directly on a segment, and
 * clicks are followed through the bar to a recording delegate. The category colours are shared
 * state, filled before each test and emptied after it.
 */
#include "DiskUsageTesting.h"

#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "VLCommonCocoaControls/DiskUsageDiagramViewController.h"

#include <gtest/gtest.h>

#include <limits>

using namespace DiskUsageTesting;
using DiskUsageCategory::Type;

namespace {

// Keeps the category numbers in the order they arrive, so a test can tell which segment was
// clicked and how often.
class RecordingCategoryDelegate : public QObject, public DiskUsageCategoryDelegate {
public:
    void rescanCategory(int category) override { rescans.push_back(category); }
    void showView(int category) override { shown.push_back(category); }
    std::vector<int> rescans;
    std::vector<int> shown;
};

class DiskUsageBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Filled before the bar is built, with one colour for each of the four segments the tests
        // expect. The table is shared, so TearDown has to empty it.
        DiskUsageCategory::categoryColors() = { { Type::junkFiles, QColor(255, 0, 0) },
            { Type::duplicateFiles, QColor(0, 0, 255) }, { Type::applications, QColor(0, 160, 0) },
            { Type::largeAndOldFiles, QColor(250, 200, 0) } };
        bar = std::make_unique<DiskUsageDiagramViewController>();
        // The clock is declared before the bar and so outlives it, which keeps the time source
        // valid while the bar is destroyed.
        bar->setClock(clock.function());
        bar->resize(302, 20);
    }
    void TearDown() override { DiskUsageCategory::categoryColors().clear(); }

    // The width as drawn now, which lags behind segmentWidth(), the final width, while an
    // animation runs.
    double shownWidth(Type category) const { return bar->segments().at(category)->displayedWidth(); }
    void finishAnimations()
    {
        // Half a second is the full length of a width change, so one step brings each running
        // animation to its end.
        clock.now += 0.5;
        AnimationGroup::advanceAll(bar.get());
    }

    TestClock clock;
    std::unique_ptr<DiskUsageDiagramViewController> bar;
};

TEST_F(DiskUsageBarTest, SegmentsAppearOneByOneAndShareTheWidthOverHalfASecond)
{
    ASSERT_EQ(bar->segments().size(), 4u);
    for (const auto& [category, segment] : bar->segments())
        EXPECT_TRUE(segment->isHidden());

    bar->setSegmentSize(Type::junkFiles, 1);
    EXPECT_FALSE(bar->segments().at(Type::junkFiles)->isHidden());
    EXPECT_TRUE(bar->segments().at(Type::duplicateFiles)->isHidden());
    EXPECT_EQ(bar->amountOfLoadedSegments(), 1);

    bar->setSegmentSize(Type::duplicateFiles, 1);
    bar->setSegmentSize(Type::applications, 2);
    EXPECT_EQ(bar->overallSize(), 4);
    // The bar is 302 wide, and 4 of that is not shared out here. With sizes 1, 1 and 2 the rest
    // splits into 74.5, 74.5 and 149.
    EXPECT_DOUBLE_EQ(bar->availableWidth(), 298.0);
    EXPECT_DOUBLE_EQ(bar->segments().at(Type::applications)->segmentWidth(), 149.0);

    // The clock has stood still since the first size was set, so all the width changes are now at
    // the same halfway point.
    clock.now += 0.25;
    AnimationGroup::advanceAll(bar.get());
    const double midway = shownWidth(Type::applications);
    EXPECT_GT(midway, 0.0);
    EXPECT_LT(midway, 149.0) << "the width is still moving a quarter second in";

    finishAnimations();
    EXPECT_DOUBLE_EQ(shownWidth(Type::junkFiles), 74.5);
    EXPECT_DOUBLE_EQ(shownWidth(Type::duplicateFiles), 74.5);
    EXPECT_DOUBLE_EQ(shownWidth(Type::applications), 149.0);

    // What a person sees: red, blue and green side by side, each in its share.
    const QImage image = grabWidget(*bar);
    // The samples lie near the middle of each share: 37 in the first 74.5, 113 in the second and
    // 225 in the last 149.
    EXPECT_EQ(image.pixel(37, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(113, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(225, 10), qRgb(0, 160, 0));
    EXPECT_EQ(image.pixel(300, 10), qRgb(0, 160, 0)) << "the loaded segments fill the bar";

    // Ten down to four: the total drops by six and every sized segment moves again.
    bar->setSegmentSize(Type::applications, 10);
    finishAnimations();
    EXPECT_EQ(bar->overallSize(), 12);
    // The total goes from 1 + 1 + 10 = 12 to 1 + 1 + 4 = 6. The junk segment keeps its size of 1
    // but doubles its share, from 298 / 12 to 298 / 6.
    bar->setSegmentSize(Type::applications, 4);
    EXPECT_EQ(bar->overallSize(), 6);
    finishAnimations();
    EXPECT_DOUBLE_EQ(shownWidth(Type::junkFiles), 298.0 / 6);
    EXPECT_DOUBLE_EQ(shownWidth(Type::applications), 298.0 * 4 / 6);
}

TEST_F(DiskUsageBarTest, TheSameSizeAgainStartsNothingAndAZeroTotalGivesZeroWidths)
{
    // Zero is a real size: the segment counts as loaded. With a total of 0 the share would be 0 /
    // 0, so the width has to be set to 0 without dividing.
    bar->setSegmentSize(Type::junkFiles, 0);
    bar->setSegmentSize(Type::duplicateFiles, 0);
    finishAnimations();
    EXPECT_EQ(bar->overallSize(), 0);
    for (const Type category : { Type::junkFiles, Type::duplicateFiles }) {
        EXPECT_EQ(shownWidth(category), 0.0) << "never NaN";
        EXPECT_EQ(bar->segments().at(category)->segmentWidth(), 0.0);
    }

    bar->setSegmentSize(Type::junkFiles, 8);
    finishAnimations();
    // Finished groups are removed by deferred deletion. Without this flush the earlier one could
    // still be found as a child and be taken for a new animation.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bar->setSegmentSize(Type::junkFiles, 8);
    EXPECT_TRUE(bar->findChildren<AnimationGroup*>().isEmpty()) << "an equal size animates nothing";
    // Unlike zero, no size at all leaves the segment hidden and out of the count, which stays at
    // the two categories sized above.
    bar->segments().at(Type::largeAndOldFiles)->setSize(std::nullopt);
    EXPECT_TRUE(bar->segments().at(Type::largeAndOldFiles)->isHidden());
    EXPECT_EQ(bar->amountOfLoadedSegments(), 2);
}

TEST_F(DiskUsageBarTest, TheTotalSaturatesAtTheSignedLimit)
{
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    bar->setSegmentSize(Type::junkFiles, limit);
    // Adding the two sizes would overflow a signed 64-bit value, so the total stops at the limit.
    // Each share is then limit / limit = 1, and a segment may be as wide as the whole available
    // width but no wider.
    bar->setSegmentSize(Type::duplicateFiles, limit);
    EXPECT_EQ(bar->overallSize(), limit);
    finishAnimations();
    for (const Type category : { Type::junkFiles, Type::duplicateFiles }) {
        EXPECT_TRUE(std::isfinite(shownWidth(category)));
        EXPECT_LE(shownWidth(category), bar->availableWidth());
    }
}

TEST_F(DiskUsageBarTest, HoverShowsNameAndSizeAndAClickAsksForTheCategory)
{
    auto* segment = bar->segments().at(Type::applications);
    DiagramSegmentPopoverUIConfigurator popoverStyle { 6.0, std::make_shared<ColoredTextStyle>(),
        QColor(Qt::black) };
    bar->setStyleConfigurator(
        DiagramUIConfigurator<Type> { QColor(Qt::transparent), 0.0, 4.0, std::nullopt, popoverStyle });
    // 1024 bytes make exactly one unit, hence the "1.00 KB" in the popover text.
    bar->setSegmentSize(Type::applications, 1024);

    segment->mouseEntered();
    EXPECT_TRUE(segment->isPopoverShown());
    EXPECT_EQ(segment->popoverVC()->sizeLabel()->stringValue(), "Applications: 1.00 KB");
    EXPECT_EQ(segment->cursor().shape(), Qt::PointingHandCursor);
    segment->mouseExited();
    EXPECT_FALSE(segment->isPopoverShown());

    bar->setCursorChangingEnabled(false);
    // A cursor the bar does not use itself, so any change made on hover would be noticed.
    segment->setCursor(Qt::IBeamCursor);
    segment->mouseEntered();
    EXPECT_TRUE(segment->isPopoverShown()) << "the popover still shows";
    EXPECT_EQ(segment->cursor().shape(), Qt::IBeamCursor) << "the cursor is left alone";
    segment->mouseExited();

    // Clicks before a delegate do nothing; later the delegate set last hears them.
    segment->mousePressed();
    segment->mouseReleased();
    auto first = std::make_unique<RecordingCategoryDelegate>();
    bar->setDelegate(WeakReference<DiskUsageCategoryDelegate>(first.get()));
    // The press and release just before this used up the pair, so this lone release must not count
    // as a click.
    segment->mouseReleased();
    EXPECT_TRUE(first->shown.empty()) << "a release alone is no click";
    auto* duplicates = bar->segments().at(Type::duplicateFiles);
    duplicates->mousePressed();
    duplicates->mouseReleased();
    EXPECT_EQ(first->shown, std::vector<int> { 1 });

    RecordingCategoryDelegate second;
    // Replaces the first delegate. Its list must stay at one entry while the new one receives
    // category 2.
    bar->setDelegate(WeakReference<DiskUsageCategoryDelegate>(&second));
    segment->mousePressed();
    segment->mouseReleased();
    EXPECT_EQ(second.shown, std::vector<int> { 2 });
    EXPECT_EQ(first->shown.size(), 1u);
}

TEST_F(DiskUsageBarTest, ASegmentStyleForOneCategoryStylesThatSegmentOnly)
{
    Shadow shadow { QPointF(0, 3), 2, QColor(0, 0, 0, 200) };
    // Naming a category limits the shadow to that segment; the configuration further down names
    // none and so reaches all four.
    bar->setStyleConfigurator(DiagramUIConfigurator<Type> { std::nullopt, 0.0, 4.0,
        DiagramSegmentUIConfigurator<Type> { Type::duplicateFiles, shadow }, std::nullopt });
    EXPECT_TRUE(bar->segments().at(Type::duplicateFiles)->shadow());
    EXPECT_FALSE(bar->segments().at(Type::junkFiles)->shadow());
    EXPECT_EQ(bar->segments().at(Type::junkFiles)->popoverVC()->sizeLabel()->stringValue(), "")
        << "without a popover style the label keeps its own text";

    bar->setStyleConfigurator(DiagramUIConfigurator<Type> {
        std::nullopt, 0.0, 4.0, DiagramSegmentUIConfigurator<Type> { std::nullopt, shadow }, std::nullopt });
    for (const auto& [category, segment] : bar->segments())
        EXPECT_TRUE(segment->shadow());
    bar->setStyleConfigurator(std::nullopt);
    EXPECT_TRUE(bar->segments().at(Type::junkFiles)->shadow()) << "clearing the style keeps the look";
}

} // namespace
