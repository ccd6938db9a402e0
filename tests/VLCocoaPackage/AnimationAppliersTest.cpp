/*
 * Drives layer animations with a hand-moved clock and checks three levels that build on each
 * other. The layer interpolates values and reports stops to delegates. The applier shifts stored
 * animations back by an elapsed time t, or writes final values for those already over. The
 * repeating manager acts as delegate of its own copies and adds the next copy when one finishes.
 * Times are in seconds.
 */
#include "VLCocoaPackage/AnimationDelegate.h"
#include "VLCocoaPackage/AnimationLayer.h"
#include "VLCocoaPackage/InstantAnimationApplier.h"
#include "VLCocoaPackage/InstantAnimationApplierWithRepetition.h"
#include "VLCocoaPackage/RepeatingAnimationsManager.h"

#include <QColor>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

BasicAnimation animation(const QString& keyPath, QVariant from, QVariant to, double begin, double duration)
{
    BasicAnimation a;
    a.keyPath = keyPath;
    a.fromValue = std::move(from);
    a.toValue = std::move(to);
    a.beginTime = begin;
    a.duration = duration;
    return a;
}

class RecordingDelegate : public AnimationDelegate {
public:
    void animationDidStop(const BasicAnimation& a, bool finished) override
    {
        stops.emplace_back(a.keyPath, finished);
    }
    std::vector<std::pair<QString, bool>> stops;
};

// A layer on a clock the test moves by hand.
class LayerOnTestClock : public ::testing::Test {
protected:
    LayerOnTestClock()
    {
        // The clock reads the member at each call, so assigning it is enough to change the layer's
        // time. It is declared before the layer and therefore outlives it.
        layer.setClock([this] { return now; });
    }
    // Ends are handled in advance(), so a test that expects stops or removals must move the time
    // through here.
    void moveClockTo(double time)
    {
        now = time;
        layer.advance();
    }
    double now = 100.0;
    AnimationLayer layer;
};

using AnimationLayerTest = LayerOnTestClock;

TEST_F(AnimationLayerTest, PresentsInterpolatedValuesAndStopsAtTheEnd)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    layer.setValue("opacity", 1.0);
    BasicAnimation fade = animation("opacity", 0.0, 1.0, 100.0, 2.0);
    fade.delegate = delegate;
    layer.addAnimation(fade, "fade");

    // Half a second into a two-second fade is a quarter of the way from 0 to 1.
    EXPECT_DOUBLE_EQ(layer.presentationValue("opacity", 100.5).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(layer.presentationValue("opacity", 99.0).toDouble(), 1.0)
        << "not begun: the model value";

    moveClockTo(101.9);
    EXPECT_TRUE(delegate->stops.empty());
    // The end counts as reached exactly at begin plus duration, 100 + 2.
    moveClockTo(102.0);
    EXPECT_EQ(delegate->stops, (std::vector<std::pair<QString, bool>> { { "opacity", true } }));
    EXPECT_TRUE(layer.animationKeys().isEmpty()) << "removed on completion";
}

TEST_F(AnimationLayerTest, KeepsAFinishedAnimationWhenAskedAndReportsEveryStopOnce)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    BasicAnimation kept = animation("x", 0.0, 10.0, 100.0, 1.0);
    kept.removedOnCompletion = false;
    kept.fillMode = BasicAnimation::FillMode::Forwards;
    kept.delegate = delegate;
    layer.addAnimation(kept, "kept");
    BasicAnimation replaced = animation("y", 0.0, 1.0, 100.0, 5.0);
    replaced.delegate = delegate;
    layer.addAnimation(replaced, "y");
    // Reusing a key replaces the running animation, which is reported at once as unfinished. That
    // is why y comes before x in the expected stops.
    layer.addAnimation(animation("y", 0.0, 2.0, 100.0, 5.0), "y");

    moveClockTo(101.0);
    // The kept animation ended at 101 and is still on the layer. Neither a further advance nor its
    // removal may report it again.
    moveClockTo(102.0);
    layer.removeAnimationForKey("kept");
    EXPECT_EQ(delegate->stops, (std::vector<std::pair<QString, bool>> { { "y", false }, { "x", true } }));
    EXPECT_EQ(layer.animationKeys(), QStringList { "y" });
}

TEST_F(AnimationLayerTest, ABeginTimeOfZeroMeansWhenAdded)
{
    layer.addAnimation(animation("x", 0.0, 1.0, 0.0, 1.0), "a");
    EXPECT_DOUBLE_EQ(layer.animationForKey("a")->beginTime, 100.0);
}

using InstantAnimationApplierTest = LayerOnTestClock;

TEST_F(InstantAnimationApplierTest, AnAnimationOverBeforeTIsNeverAdded)
{
    InstantAnimationApplier applier(&layer);
    // It ends at 0.5 + 1 = 1.5, before t = 2, so just its final value reaches the model.
    applier.setAnimation(animation("x", 0.0, 7.0, 0.5, 1.0), "done");
    applier.applyAnimations(2.0, 0.0);
    EXPECT_TRUE(layer.animationKeys().isEmpty());
    EXPECT_EQ(layer.value("x").toDouble(), 7.0);
}

TEST_F(InstantAnimationApplierTest, ALaterAnimationIsShiftedBackAndLeavesItsFinalModelValue)
{
    InstantAnimationApplier applier(&layer);
    applier.setAnimation(animation("x", 0.0, 5.0, 3.0, 1.0), "later");
    // The begin moves from 3 to 3 - 2 = 1. The unshifted end, 4, lies before t + now = 12, so the
    // final value is written although the animation is added as well.
    applier.applyAnimations(2.0, 10.0);
    ASSERT_TRUE(layer.animationForKey("later"));
    EXPECT_DOUBLE_EQ(layer.animationForKey("later")->beginTime, 1.0);
    EXPECT_DOUBLE_EQ(applier.animation("later")->beginTime, 1.0) << "the stored animation keeps the shift";
    EXPECT_EQ(layer.value("x").toDouble(), 5.0) << "it ends before t + now";
}

TEST_F(InstantAnimationApplierTest, AnAnimationInProgressContinuesFromItsInterpolatedValue)
{
    struct Case {
        QVariant model, to, expected;
    };
    // At t = 2 an animation that began at 1 and lasts 4 is a quarter done, which gives 2.5 between
    // 0 and 10. Its begin becomes 1 - 2 = -1.
    const std::vector<Case> cases {
        { 0.0, 10.0, 2.5 }, { QVariant(float(0)), QVariant(float(10)), 2.5 }, { 0, 10, 2.5 },
        { 10.0, 10.0, 10.0 }, // already at its final value: stays there
        { QColor(Qt::red), QColor(Qt::blue), QColor(Qt::red) }, // other kinds are left alone
    };
    for (const Case& c : cases) {
        // This layer hides the fixture's one, so no value or key carries over between cases.
        AnimationLayer layer;
        layer.setValue("x", c.model);
        InstantAnimationApplier applier(&layer);
        applier.setAnimation(animation("x", c.model, c.to, 1.0, 4.0), "running");
        applier.applyAnimations(2.0, 0.0);
        EXPECT_EQ(layer.value("x"), c.expected) << c.model.typeName();
        ASSERT_TRUE(layer.animationForKey("running"));
        EXPECT_DOUBLE_EQ(layer.animationForKey("running")->beginTime, -1.0);
    }
}

TEST_F(InstantAnimationApplierTest, TheStateShownIsTheOneAtTheElapsedTime)
{
    InstantAnimationApplier applier(&layer);
    layer.setValue("x", 10.0);
    applier.setAnimation(animation("x", 0.0, 10.0, now, 4.0), "grow");
    // The begin moves from 100 to 99, so the clock's 100 is one second in and the end falls at
    // 103.
    applier.applyAnimationsNow(1.0);
    EXPECT_DOUBLE_EQ(layer.presentationValue("x").toDouble(), 2.5);
    moveClockTo(now + 3.0);
    EXPECT_TRUE(layer.animationKeys().isEmpty()) << "ends 3 s later, not 4";
}

TEST_F(InstantAnimationApplierTest, OfTwoFinishedAnimationsOnOneKeyPathTheLaterEndingWins)
{
    InstantAnimationApplier applier(&layer);
    // Both are over at t = 5, a at 3 and b at 1. The end time decides, so a wins although b was
    // set after it.
    applier.setAnimation(animation("x", 0.0, 2.0, 0.0, 3.0), "a");
    applier.setAnimation(animation("x", 0.0, 1.0, 0.0, 1.0), "b");
    applier.setAnimation(animation("", 0.0, 9.0, 0.0, 0.5), "no key path");
    applier.applyAnimations(5.0, 10.0);
    EXPECT_EQ(layer.value("x").toDouble(), 2.0);
    EXPECT_FALSE(layer.value("").isValid());
}

using RepeatingAnimationsManagerTest = LayerOnTestClock;

// A finished copy has to stay on the layer for its chain to go on, so repeating animations are
// built with removal on completion turned off.
BasicAnimation keptAnimation(const QString& keyPath, double begin)
{
    BasicAnimation a = animation(keyPath, 0.0, 1.0, begin, 1.0);
    a.removedOnCompletion = false;
    a.fillMode = BasicAnimation::FillMode::Forwards;
    return a;
}

TEST_F(RepeatingAnimationsManagerTest, ChainsCopiesInOrderAndRemovesTheOneBeforeTheFinished)
{
    auto manager = RepeatingAnimationsManager::create(&layer, 2.0);
    std::vector<std::pair<int, int>> finished;
    manager->setOnFinishedAnimation([&](int index, int count) { finished.emplace_back(index, count); });
    manager->addBaseAnimation(keptAnimation("a", 100.0));
    manager->addBaseAnimation(keptAnimation("b", 100.5));
    manager->addBaseAnimation(keptAnimation("c", 100.7));
    manager->startAnimations();
    // Keys are the index of the base animation and the number of the repetition, joined by a dash.
    EXPECT_EQ(layer.animationKeys(), (QStringList { "0-0", "1-0", "2-0" }));

    // Just a has ended by now; b ends at 101.5 and c at 101.7. Its next copy begins one repetition
    // of 2 seconds after the last, at 102.
    moveClockTo(101.0);
    EXPECT_EQ(finished, (std::vector<std::pair<int, int>> { { 0, 3 } }));
    ASSERT_TRUE(layer.animationForKey("0-1"));
    EXPECT_DOUBLE_EQ(layer.animationForKey("0-1")->beginTime, 102.0);
    EXPECT_TRUE(layer.animationForKey("0-0")) << "the finished copy stays until its successor finishes";

    // The second copy of a ends now, which adds the third at 104 and removes the first. The same
    // advance also ends the first copies of b and c, so their second copies appear too.
    moveClockTo(103.0);
    EXPECT_TRUE(layer.animationForKey("0-2"));
    EXPECT_DOUBLE_EQ(layer.animationForKey("0-2")->beginTime, 104.0);
    EXPECT_FALSE(layer.animationForKey("0-0"));
    EXPECT_TRUE(layer.animationForKey("0-1"));
    EXPECT_TRUE(layer.animationForKey("1-1"));
    EXPECT_TRUE(layer.animationForKey("2-1"));
}

TEST_F(RepeatingAnimationsManagerTest, AnOddKeyCountsAsTheFirstCopyOfTheFirstAnimation)
{
    auto manager = RepeatingAnimationsManager::create(&layer, 2.0);
    std::vector<std::pair<int, int>> finished;
    manager->setOnFinishedAnimation([&](int index, int count) { finished.emplace_back(index, count); });
    manager->addBaseAnimation(keptAnimation("a", 100.0));
    manager->addBaseAnimation(keptAnimation("b", 100.0));
    BasicAnimation stray = keptAnimation("a", 100.0);
    stray.delegate = manager;
    // The chain is never started here, so this animation is the sole source of callbacks. Its key
    // has three parts and is treated like "0-0", so the follow-up is "0-1".
    layer.addAnimation(stray, "1-2-3");

    moveClockTo(101.0);
    EXPECT_EQ(finished, (std::vector<std::pair<int, int>> { { 0, 2 } }));
    EXPECT_TRUE(layer.animationForKey("0-1"));
}

TEST_F(RepeatingAnimationsManagerTest, ChainsEndWhenACopyIsRemovedDroppedOrOutOfRange)
{
    auto manager = RepeatingAnimationsManager::create(&layer, 2.0);
    int calls = 0;
    manager->setOnFinishedAnimation([&](int, int) { ++calls; });
    manager->addBaseAnimation(keptAnimation("a", 100.0));
    BasicAnimation dropped = keptAnimation("b", 100.0);
    dropped.removedOnCompletion = true;
    manager->addBaseAnimation(dropped);
    manager->startAnimations();
    // With two base animations, index 5 is out of range and nothing is added.
    manager->addRepetition(5, 0);
    EXPECT_EQ(layer.animationKeys(), (QStringList { "0-0", "1-0" }));

    // Removal before the end is an unfinished stop, which starts no successor. The other copy does
    // run to its end at 101 but leaves the layer on completion, so its chain stops as well,
    // without a callback.
    layer.removeAnimationForKey("0-0");
    moveClockTo(102.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(layer.animationKeys().isEmpty());
}

TEST_F(RepeatingAnimationsManagerTest, CopiesKeepTheManagerAliveWhileOnTheLayer)
{
    std::weak_ptr<RepeatingAnimationsManager> weak;
    {
        auto manager = RepeatingAnimationsManager::create(&layer, 1.0);
        manager->addBaseAnimation(keptAnimation("a", 100.0));
        manager->startAnimations();
        weak = manager;
    }
    // The first copy finishes and a second is added, both with the manager as delegate. They hold
    // the last owning references, so clearing the layer destroys it.
    moveClockTo(101.0);
    EXPECT_FALSE(weak.expired());
    layer.removeAllAnimations();
    EXPECT_TRUE(weak.expired());
}

TEST_F(RepeatingAnimationsManagerTest, TheApplierWithRepetitionStartsTheRepeatingListShifted)
{
    InstantAnimationApplierWithRepetition applier(&layer, 2.0);
    applier.setAnimation(animation("x", 0.0, 1.0, 105.0, 1.0), "once");
    applier.addRepeatingAnimation(keptAnimation("y", 105.0));
    // Both begins move from 105 to 104. The repeating list is shifted in its stored base
    // animations and then started, so its copy follows the single one on the layer.
    applier.applyAnimations(1.0, 100.0);
    EXPECT_EQ(layer.animationKeys(), (QStringList { "once", "0-0" }));
    EXPECT_DOUBLE_EQ(layer.animationForKey("0-0")->beginTime, 104.0);
    EXPECT_DOUBLE_EQ(applier.repeatingAnimationsManager().baseAnimations()[0].beginTime, 104.0);
}

} // namespace
