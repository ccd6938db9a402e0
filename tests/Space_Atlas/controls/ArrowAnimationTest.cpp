/*
 * Plays the arrow hint against a hand-driven clock and checks where its arrows stand, how they
 * fade and when they stop for good. Tests either set the time directly and read the layers'
 * presentation values, or step it with run, which also lets due animations end. The number of
 * cycles left is static state shared by all views, so the fixture resets it before and after each
 * test. Drawn images back up the layer values by looking for ink in ranges of columns.
 */
#include "Space_Atlas/controls/ArrowAnimationController.h"
#include "Space_Atlas/controls/ArrowAnimationView.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class ArrowAnimationTest : public testing::Test {
protected:
    ArrowAnimationTest()
    {
        // The budget belongs to the class, not to this view; a test that used it up would
        // otherwise leave the next one with static arrows.
        ArrowAnimationView::setRemainingArrowAnimationCycles(3);
        view.setClock([this] { return seconds; });
        view.resize(200, ArrowAnimationView::arrowHeight);
        view.show();
    }
    ~ArrowAnimationTest() override { ArrowAnimationView::setRemainingArrowAnimationCycles(3); }

    double x(int arrow) const { return view.arrowLayer(arrow)->presentationValue("position.x").toDouble(); }
    double opacity(int arrow) const
    {
        return view.arrowLayer(arrow)->presentationValue("opacity").toDouble();
    }
    bool anyAnimation() const
    {
        for (int arrow = 0; arrow < ArrowAnimationView::arrowCount; ++arrow)
            if (!view.arrowLayer(arrow)->animationKeys().isEmpty())
                return true;
        return false;
    }
    // Moves the clock on in frames, ending the animations due at each.
    void run(double forSeconds)
    {
        const double end = seconds + forSeconds;
        while (seconds < end) {
            seconds = std::min(end, seconds + 0.02);
            view.advanceAnimations();
        }
    }
    QImage render()
    {
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        // DrawChildren alone leaves out the window background, so pixels the view does not paint
        // stay black.
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Takes columns from up to but not including to, clipped to the image.
    static bool inkInColumns(const QImage& image, int from, int to)
    {
        for (int px = std::max(0, from); px < std::min(image.width(), to); ++px)
            for (int py = 0; py < image.height(); ++py)
                if (image.pixel(px, py) != qRgb(0, 0, 0))
                    return true;
        return false;
    }

    // Declared before the view because the view's clock reads it. Times in the tests are relative
    // to this start.
    double seconds = 50.0;
    ArrowAnimationView view;
};

TEST_F(ArrowAnimationTest, StaticArrowsStandAtTheirPlacesAroundTheMiddle)
{
    ASSERT_NE(view.arrowLayer(0), nullptr);
    // The arrows' group is centred: (200 - 50) / 2 = 75. At a width of 50 the same sum gives 0.
    EXPECT_DOUBLE_EQ(view.baseX(), 75.0);
    EXPECT_DOUBLE_EQ(x(0), 75.0);
    EXPECT_DOUBLE_EQ(x(1), 87.0);
    EXPECT_DOUBLE_EQ(x(2), 98.0);
    EXPECT_FALSE(anyAnimation());
    const QImage image = render();
    EXPECT_TRUE(inkInColumns(image, 75, 126));
    EXPECT_FALSE(inkInColumns(image, 0, 75));
    EXPECT_FALSE(inkInColumns(image, 127, 200));

    view.resize(50, ArrowAnimationView::arrowHeight);
    EXPECT_DOUBLE_EQ(view.baseX(), 0.0);
    EXPECT_DOUBLE_EQ(x(0), 0.0);
}

TEST_F(ArrowAnimationTest, OneCycleNudgesSweepsToTheLeftEdgeAndSlidesBackIn)
{
    const double start = seconds;
    view.setAnimated(true);
    EXPECT_TRUE(anyAnimation());
    EXPECT_DOUBLE_EQ(x(0), 75.0);
    seconds = start + 1.4;
    // The nudge has moved the arrow 2 to the right of its place at 75.
    EXPECT_NEAR(x(0), 77.0, 1e-6);
    seconds = start + 2.245898 + 0.001;
    EXPECT_NEAR(x(0), 0.0, 1e-6);
    EXPECT_NEAR(opacity(0), 0.0, 1e-6);
    EXPECT_NEAR(x(2), 0.0, 1e-6);
    seconds = start + 2.331712 + 0.2;
    // Halfway through the 0.4 s slide from 95 back to 75, hence about 85; the tolerance of 1
    // leaves room for the timing curve.
    EXPECT_NEAR(x(0), 95.0 - 20.0 * 0.5, 1.0);
    seconds = start + 2.731712 + 0.001;
    EXPECT_NEAR(x(0), 75.0, 1e-6);
    EXPECT_NEAR(opacity(0), 1.0, 1e-6);
    // The second slide-in of the middle arrow starts 0.02 s before the others'.
    seconds = start + 4.121712;
    EXPECT_GT(x(1), 100.0);
    EXPECT_NEAR(x(0), 0.0, 1e-6);
    EXPECT_NEAR(x(2), 0.0, 1e-6);

    // Half faded near the left edge: drawn there and nowhere near the arrows' places.
    seconds = start + 2.145;
    const QImage image = render();
    EXPECT_TRUE(inkInColumns(image, 0, 40));
    EXPECT_FALSE(inkInColumns(image, 75, 200));
}

TEST_F(ArrowAnimationTest, AnimatingAgainRestartsTheSequenceAndResizingMovesIt)
{
    view.setAnimated(true);
    run(1.3);
    EXPECT_GT(x(0), 75.5);
    view.setAnimated(true);
    EXPECT_DOUBLE_EQ(x(0), 75.0);
    run(1.3);
    EXPECT_GT(x(0), 75.5);

    view.resize(300, ArrowAnimationView::arrowHeight);
    // Exactly the new base, (300 - 50) / 2 = 125, with no nudge left over: resizing restarts the
    // sequence. After another 1.4 s the nudge shows again at 127.
    EXPECT_DOUBLE_EQ(x(0), 125.0);
    EXPECT_TRUE(anyAnimation());
    run(1.4);
    EXPECT_NEAR(x(0), 127.0, 1e-6);
}

TEST_F(ArrowAnimationTest, ThePlayedBudgetLeavesTheArrowsStaticForGood)
{
    ArrowAnimationView::setRemainingArrowAnimationCycles(1);
    view.setAnimated(true);
    run(ArrowAnimationView::repeatInterval - 0.05);
    EXPECT_TRUE(view.animated());
    // A cycle is charged when it ends, not when it starts, so just before the interval is over the
    // budget is still 1.
    EXPECT_EQ(ArrowAnimationView::remainingArrowAnimationCycles(), 1);
    run(0.1);
    EXPECT_FALSE(view.animated());
    EXPECT_EQ(ArrowAnimationView::remainingArrowAnimationCycles(), 0);
    EXPECT_FALSE(anyAnimation());
    EXPECT_DOUBLE_EQ(x(0), 75.0);

    view.setAnimated(true);
    EXPECT_FALSE(anyAnimation());
    // A second view finds the shared budget spent and stays static too, although it never played.
    ArrowAnimationView other;
    other.setAnimated(true);
    ASSERT_NE(other.arrowLayer(0), nullptr);
    EXPECT_TRUE(other.arrowLayer(0)->animationKeys().isEmpty());
}

TEST_F(ArrowAnimationTest, ThreeCyclesPlayThenTheViewTurnsStatic)
{
    view.setAnimated(true);
    // Two cycles are over and the third has been running for 0.05 s, which leaves 1 of 3.
    run(2 * ArrowAnimationView::repeatInterval + 0.05);
    EXPECT_EQ(ArrowAnimationView::remainingArrowAnimationCycles(), 1);
    EXPECT_TRUE(anyAnimation());
    run(ArrowAnimationView::repeatInterval);
    EXPECT_EQ(ArrowAnimationView::remainingArrowAnimationCycles(), 0);
    EXPECT_FALSE(view.animated());
    EXPECT_FALSE(anyAnimation());
}

TEST_F(ArrowAnimationTest, TheControllerDescribesTheHintUnderTheArrows)
{
    ArrowAnimationController controller;
    controller.resize(300, controller.sizeHint().height());
    EXPECT_EQ(controller.descriptionLabel()->stringValue(), "Select an item to review");
    EXPECT_GE(controller.descriptionLabel()->y(), ArrowAnimationView::arrowHeight);
    // The inner view gets the test's clock before animation starts, so its timing does not depend
    // on real time.
    controller.animationView()->setClock([this] { return seconds; });
    controller.setAnimated(true);
    EXPECT_TRUE(controller.animationView()->animated());
    controller.setAnimated(false);
    EXPECT_FALSE(controller.animationView()->animated());
}

} // namespace
