/*
 * Drives a progress bar through simulated time and checks how its value approaches a target, when
 * it reports completion and what it paints. One fake scheduler runs the bar's timers and also
 * supplies its clock, so both advance together and a test waits for nothing real. A typical test
 * sets a target, lets settle run the approach to its end and then compares value, elapsed
 * milliseconds and pending timers. Targets below the one already held are dropped, so a test that
 * needs a lower value must switch the bar off first.
 */
#include "Space_Atlas/controls/CustomProgressBar.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "support/FakeScheduler.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class CustomProgressBarTest : public testing::Test {
protected:
    CustomProgressBarTest()
        : bar(clock)
    {
        bar.resize(200, 8);
        // The scheduler counts milliseconds while the bar's clock is in seconds.
        bar.setClock([this] { return double(clock.nowMilliseconds()) / 1000.0; });
    }
    // Runs the approach to its end; the milliseconds it took.
    qint64 settle()
    {
        const qint64 start = clock.nowMilliseconds();
        while (bar.isApproaching() && clock.nowMilliseconds() - start < 10'000)
            clock.advance(1);
        return clock.nowMilliseconds() - start;
    }
    QImage render()
    {
        QImage image(bar.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    FakeScheduler clock;
    CustomProgressBar bar;
};

TEST_F(CustomProgressBarTest, ALowerTargetIsDroppedAndTheBarSettlesAtTheHigherOne)
{
    bar.setProgress(0.5F);
    bar.setProgress(0.3F);
    EXPECT_FLOAT_EQ(bar.finalValue(), 0.5F);
    const qint64 took = settle();
    EXPECT_FLOAT_EQ(bar.currentValue(), 0.5F);
    // 30 steps of 1/30 s.
    EXPECT_NEAR(took, 1000, 40);

    bar.setProgress(0.3F);
    EXPECT_FALSE(bar.isApproaching());
    EXPECT_FLOAT_EQ(bar.currentValue(), 0.5F);

    // The same target again: nothing is left to go, the timer stops on its first tick.
    bar.setProgress(0.5F);
    EXPECT_TRUE(bar.isApproaching());
    // 34 ms is just over one tick of 1/30 s, about 33.3 ms.
    clock.advance(34);
    EXPECT_FALSE(bar.isApproaching());
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(CustomProgressBarTest, TheLastStretchRunsFasterAndCompletesOnceAFifthOfASecondLater)
{
    int completions = 0;
    bar.setCompletionOnFinish([&] { ++completions; });
    bar.setProgress(0.9F);
    EXPECT_DOUBLE_EQ(bar.tickInterval(), 1.0 / 30.0);
    settle();
    EXPECT_EQ(completions, 0);

    bar.setProgress(1.0F);
    // The shorter tick goes with the target of 1.0; 30 steps of 1/150 s make the 200 ms expected
    // below.
    EXPECT_DOUBLE_EQ(bar.tickInterval(), 1.0 / 150.0);
    const qint64 took = settle();
    EXPECT_FLOAT_EQ(bar.currentValue(), 1.0F);
    EXPECT_NEAR(took, 200, 8);
    EXPECT_EQ(completions, 0);
    // The delay counts from the end of the approach, not from setProgress: nothing at 199 ms, the
    // call at 200 ms. The callback is dropped after that, so it cannot run twice.
    clock.advance(199);
    EXPECT_EQ(completions, 0);
    clock.advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(bar.hasCompletionOnFinish());
    clock.advance(5000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(CustomProgressBarTest, ATargetShortOfOneNeverCompletes)
{
    int completions = 0;
    bar.setCompletionOnFinish([&] { ++completions; });
    bar.setProgress(0.99F);
    EXPECT_DOUBLE_EQ(bar.tickInterval(), 1.0 / 30.0);
    settle();
    clock.advance(1000);
    EXPECT_EQ(completions, 0);
    // The callback stays in place, since the bar has not reached 1.0.
    EXPECT_TRUE(bar.hasCompletionOnFinish());
}

TEST_F(CustomProgressBarTest, NonFiniteValuesAreIgnoredAndOthersClamped)
{
    struct Case {
        float value;
        bool accepted;
        float target;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The refused rows keep the target of 0.25; -0.5 is refused because it lies below that, even
    // if clamped to 0. The value 1.5 becomes 1.0 and so completes as well.
    const Case cases[] = {
        { std::numeric_limits<float>::quiet_NaN(), false, 0.25F },
        { inf, false, 0.25F },
        { -inf, false, 0.25F },
        { -0.5F, false, 0.25F },
        { 1.5F, true, 1.0F },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Switching off takes the bar back to 0, so every row climbs to 0.25 afresh, whatever the
        // row before left behind.
        bar.turnOnCandyAnimation(false);
        settle();
        bar.setProgress(0.25F);
        settle();
        int completions = 0;
        bar.setCompletionOnFinish([&] { ++completions; });
        bar.setProgress(c.value);
        EXPECT_FLOAT_EQ(bar.finalValue(), c.target);
        const qint64 took = settle();
        EXPECT_LT(took, 10'000) << "the approach never ended";
        EXPECT_FLOAT_EQ(bar.currentValue(), c.target);
        clock.advance(500);
        EXPECT_EQ(completions, c.accepted ? 1 : 0);
        EXPECT_TRUE(std::isfinite(bar.currentValue()));
        // The callback holds a reference to this row's counter, which goes out of scope here, so
        // it has to be removed first.
        bar.setCompletionOnFinish(nullptr);
    }
}

TEST_F(CustomProgressBarTest, ATargetOneStepTooSmallToReachStopsTheTimer)
{
    // The gap to 0.5 is about 3e-8. A thirtieth of it is too small to change a float of this size,
    // so adding such steps would never arrive; the bar must still stop, and exactly at 0.5.
    const float justBelow = std::nextafter(0.5F, 0.0F);
    bar.setProgress(justBelow);
    settle();
    ASSERT_FLOAT_EQ(bar.currentValue(), justBelow);
    bar.setProgress(0.5F);
    EXPECT_LT(settle(), 10'000);
    EXPECT_FALSE(bar.isApproaching());
    EXPECT_EQ(bar.currentValue(), 0.5F);
    clock.advance(1000);
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(CustomProgressBarTest, SwitchingOffClearsTheFillAtOnceAndAcceptsANewTargetLater)
{
    bar.setProgress(0.8F);
    clock.advance(500);
    ASSERT_GT(bar.fillWidth(), 0);
    bar.turnOnCandyAnimation(false);
    // No time has passed since switching off, so the fill is cleared by the call itself and not by
    // a later tick.
    EXPECT_EQ(bar.fillWidth(), 0);
    EXPECT_EQ(render().pixel(5, 4), qRgb(0, 0, 0));
    clock.advance(34);
    EXPECT_FALSE(bar.isApproaching());
    EXPECT_EQ(bar.currentValue(), 0.0F);

    bar.turnOnCandyAnimation(true);
    bar.setProgress(0.2F);
    settle();
    EXPECT_FLOAT_EQ(bar.currentValue(), 0.2F);
}

TEST_F(CustomProgressBarTest, TheFillIsTheTruncatedShareOfTheWidthInTheGradient)
{
    bar.setProgress(0.333F);
    settle();
    // 200 * 0.333 = 66.6, cut to 66: columns 0 to 65 are filled and column 66 is the first one
    // left black.
    EXPECT_EQ(bar.fillWidth(), 66);
    const QImage image = render();
    // Inside the fill: the gradient's colours over black, bluish; beyond it: nothing drawn.
    const QColor left = image.pixelColor(1, 0);
    EXPECT_GT(left.blue(), left.red());
    EXPECT_GT(left.blue(), 40);
    EXPECT_NE(image.pixel(65, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(66, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(199, 7), qRgb(0, 0, 0));
    // The right end of the fill leans to the second colour.
    const QColor right = image.pixelColor(65, 7);
    EXPECT_GE(right.green(), left.green());
}

TEST_F(CustomProgressBarTest, TheStripesSlideOneImageWidthEveryHalfSecond)
{
    bar.turnOnCandyAnimation(true);
    const double start = bar.stripeOffset();
    clock.advance(250);
    const double half = bar.stripeOffset();
    clock.advance(250);
    EXPECT_NEAR(bar.stripeOffset(), start, 1e-6);
    // Half the period moves the stripes by 8, so a whole one moves them by 16 and brings them back
    // to where they began.
    EXPECT_NEAR(half - start, 8.0, 1e-6);
}

} // namespace
