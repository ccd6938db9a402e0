/*
 * Checks how a progress value becomes a text in a label and a bar on the launcher icon. A value
 * set on the indicator updates the label at once, while the launcher is redrawn through a
 * controller that waits a short delay and so merges fast updates. Two times are faked separately:
 * now feeds the rate behind the remaining time, and the scheduler's clock releases the redraws.
 * Most launcher checks read a recording sink; the last tests send real signals over the session
 * bus to a listening peer.
 */
#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "BusPeer.h"
#include "Space_Atlas/scanning/LauncherEntry.h"
#include "Space_Atlas/scanning/PMProgressIndicatorController.h"
#include "support/FakeScheduler.h"

#include <QDBusArgument>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Stores what was drawn, in order. An entry without a value stands for the plain icon with no bar.
struct RecordingSink : DockProgressSink {
    QList<std::optional<double>> shown;
    void showProgress(std::optional<double> fraction) override { shown.append(fraction); }
};

class ProgressIndicatorTest : public ::testing::Test {
protected:
    // The lambda reads now at the time of the call, so a test moves the indicator's time by
    // assigning the field. The indicator is declared last because it uses the controller, the
    // label and now, and it is therefore destroyed before them.
    ProgressIndicatorTest()
        : sink(std::make_shared<RecordingSink>())
        , controller(sink, &clock)
        , indicator(controller, [this] { return now; })
    {
        indicator.setProgressText(&label);
    }
    // Lets the controller's pending redraw run.
    void settle() { clock.advance(PMProgressIndicatorController::kRedrawDelayMilliseconds); }

    // Milliseconds for the rate alone. settle() moves the scheduler's clock and leaves this value
    // as it is.
    qint64 now = 0;
    FakeScheduler clock;
    std::shared_ptr<RecordingSink> sink;
    PMProgressIndicatorController controller;
    QLabel label;
    PMProgressIndicator indicator;
};

TEST(RemainingTimeTextTest, ByRemainingSeconds)
{
    // The rows sit on both sides of the limits. The tested minute texts hold up to 15 seconds past
    // the full minute: 75 is still one minute and 76 is two, 615 is still ten and 616 is 11.
    // Numbers up to ten are written as words, larger ones as digits.
    const std::pair<double, const char*> table[] = {
        { 1200, "About 20 minutes remaining" },
        { 630, "About 11 minutes remaining" },
        { 616, "About 11 minutes remaining" },
        { 615, "About ten minutes remaining" },
        { 600, "About ten minutes remaining" },
        { 555, "About nine minutes remaining" },
        { 300, "About five minutes remaining" },
        { 76, "About two minutes remaining" },
        { 75, "About one minute remaining" },
        { 51, "About one minute remaining" },
        { 50, "Less than a minute remaining" },
        { 11, "Less than a minute remaining" },
        { 10, "About ten seconds remaining" },
        { 6, "About ten seconds remaining" },
        { 5, "About five seconds remaining" },
        { 0, "About five seconds remaining" },
    };
    for (const auto& [seconds, text] : table)
        EXPECT_EQ(PMProgressIndicator::remainingTimeText(seconds), text) << seconds;
    // 1e300 seconds is far more minutes than an integer can hold, so the text stops at a fixed
    // largest number.
    EXPECT_EQ(PMProgressIndicator::remainingTimeText(1e300), "About 1000000000 minutes remaining");
}

TEST(RemainingTimeTextTest, OnlyForAPositiveRateAndAFiniteTime)
{
    EXPECT_EQ(PMProgressIndicator::remainingTimeText(0.5, 0.5, 2.0), std::nullopt); // rate 0
    EXPECT_EQ(PMProgressIndicator::remainingTimeText(0.4, 0.5, 2.0), std::nullopt); // going back
    EXPECT_EQ(PMProgressIndicator::remainingTimeText(0.5, 0.4, 0.0), std::nullopt);
    EXPECT_EQ(PMProgressIndicator::remainingTimeText(0.5, 0.5 - 1e-320, 1e300), std::nullopt); // infinite
    EXPECT_EQ(PMProgressIndicator::remainingTimeText(0.5, 0.0, 10.0), "About ten seconds remaining");
}

TEST_F(ProgressIndicatorTest, OnlyAChangeOfTheWholePartRedrawsTheLauncher)
{
    // The range ends at 1000 by default, so 10.2 is drawn as 0.0102. 10.9 has the same whole part
    // and is dropped, which is why the redraw does not show 0.0109.
    indicator.setDoubleValue(10.2);
    indicator.setDoubleValue(10.9);
    settle();
    ASSERT_EQ(sink->shown.size(), 1);
    EXPECT_DOUBLE_EQ(sink->shown[0].value(), 0.0102);
    indicator.setDoubleValue(11.0);
    settle();
    ASSERT_EQ(sink->shown.size(), 2);
    EXPECT_DOUBLE_EQ(sink->shown[1].value(), 0.011);
    EXPECT_EQ(indicator.value(), 11);
}

// Restarting the delay at every new value would starve the redraws when values come faster than
// the delay. The cases have values exactly as often as the delay, much more often, and 1 ms more
// often.
TEST_F(ProgressIndicatorTest, ValuesComingFasterThanTheRedrawsStillRedrawEveryTenthOfASecond)
{
    // A walk reports every 100 ms, or faster: each redraw comes 0.1 s after the first value
    // that follows the previous one, and shows the latest value.
    struct Case {
        int valueEveryMs;
        int values;
    };
    for (const Case c : { Case { 100, 20 }, Case { 30, 40 }, Case { 99, 30 } }) {
        sink->shown.clear();
        // Needed in every round, because the round before ends by switching the launcher bar off.
        indicator.setDrawDockProgress(true);
        const qint64 start = clock.nowMilliseconds();
        std::vector<qint64> redrawTimes;
        qsizetype seen = 0;
        for (int i = 1; i <= c.values; ++i) {
            indicator.setDoubleValue(i * 10);
            clock.advance(c.valueEveryMs);
            // A redraw is noticed after the clock step in which it ran, so its recorded time can
            // be late by up to one step. That is why the limits below are 100 + valueEveryMs.
            if (sink->shown.size() > seen) {
                seen = sink->shown.size();
                redrawTimes.push_back(clock.nowMilliseconds());
                // Values rise by 10 of 1000, a fraction of 0.01, so the tolerance lets the bar lag
                // by one value and no more.
                EXPECT_NEAR(sink->shown.back().value(), indicator.fraction(), 0.0101) << c.valueEveryMs;
            }
        }
        // For values every 100 ms, 20 of them span 2000 ms, which allows at most 2000 / 100 + 1 =
        // 21 redraws.
        const qint64 span = qint64(c.valueEveryMs) * c.values;
        // Must stop the test when the list is empty, as front() and back() below need an element.
        ASSERT_FALSE(redrawTimes.empty()) << c.valueEveryMs;
        EXPECT_LE(redrawTimes.front() - start, 100 + c.valueEveryMs) << c.valueEveryMs;
        for (std::size_t i = 1; i < redrawTimes.size(); ++i)
            EXPECT_LE(redrawTimes[i] - redrawTimes[i - 1], 100 + c.valueEveryMs) << c.valueEveryMs;
        // Also bounds the gap after the last redraw, so redraws that stop halfway through are
        // noticed.
        EXPECT_LE(start + span - redrawTimes.back(), 100 + c.valueEveryMs) << c.valueEveryMs;
        // Never more than one redraw per 0.1 s.
        EXPECT_LE(qint64(sink->shown.size()), span / 100 + 1) << c.valueEveryMs;
        indicator.setDrawDockProgress(false);
        // Runs what is still pending now, so that it cannot show up in the next round, which
        // clears the sink first.
        settle();
    }
}

TEST_F(ProgressIndicatorTest, ARedrawDrawsAtOnceAndDropsThePendingOne)
{
    indicator.setDoubleValue(300);
    controller.drawProgressIndicators();
    ASSERT_EQ(sink->shown.size(), 1);
    // The full delay passes and the count stays at 1: the direct drawing took the place of the
    // request made by setDoubleValue.
    settle();
    EXPECT_EQ(sink->shown.size(), 1);
    indicator.setDoubleValue(400); // a new request after the drawing: drawn again later
    settle();
    ASSERT_EQ(sink->shown.size(), 2);
    EXPECT_DOUBLE_EQ(sink->shown.last().value(), 0.4);
}

TEST_F(ProgressIndicatorTest, AFullOrEmptyBarAndTheEndOfTheScanRestoreThePlainIcon)
{
    indicator.setDoubleValue(500);
    settle();
    EXPECT_EQ(controller.numProgressIndicators(), 1);
    // 1000 is the end of the range. The indicator leaves the controller's count, and the sink is
    // told to show no bar.
    indicator.setDoubleValue(1000);
    settle();
    EXPECT_EQ(controller.numProgressIndicators(), 0);
    EXPECT_EQ(sink->shown.last(), std::nullopt);

    indicator.setDoubleValue(300);
    // Switched off before the redraw for 300 has run, so the plain icon must win over the waiting
    // value.
    indicator.setDrawDockProgress(false);
    settle();
    EXPECT_EQ(sink->shown.last(), std::nullopt);
    indicator.setDoubleValue(400); // not mirrored any more
    settle();
    EXPECT_EQ(sink->shown.last(), std::nullopt);
}

TEST_F(ProgressIndicatorTest, AnIndeterminateIndicatorShowsNoBar)
{
    indicator.setIndeterminate(true);
    indicator.setDrawDockProgress(true);
    settle();
    EXPECT_EQ(sink->shown.last(), std::nullopt);
    // Asked for directly, the text still stays empty, since an indeterminate indicator has no
    // fraction to report.
    indicator.updateProgressText();
    EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(ProgressIndicatorTest, PercentageAndTimeTextWithAConstantRate)
{
    indicator.setDisplayPercentage(true);
    indicator.setDoubleValue(100); // 10 % at t = 0
    EXPECT_EQ(label.text(), "10 % completed");
    now = 400;
    indicator.setDoubleValue(140); // too early for a rate
    EXPECT_EQ(label.text(), "14 % completed");
    now = 1000;
    // From 0.1 to 0.2 in one second leaves 0.8 at 0.1 a second. Those 8 s fall in the range of 6
    // to 10 that reads "ten seconds".
    indicator.setDoubleValue(200); // 10 % a second: 8 s left
    EXPECT_EQ(label.text(), "20 % completed - About ten seconds remaining");
    now = 4000;
    indicator.setDoubleValue(500); // 5 s left
    EXPECT_EQ(label.text(), "50 % completed - About five seconds remaining");

    // Without the percentage the separator goes too, and the time stands alone: 0.4 is left at 0.1
    // a second, 4 s.
    indicator.setDisplayPercentage(false);
    now = 5000;
    indicator.setDoubleValue(600);
    EXPECT_EQ(label.text(), "About five seconds remaining");
}

TEST_F(ProgressIndicatorTest, AStalledScanShowsNoTimeAndKeepsTheLastText)
{
    indicator.setDoubleValue(100);
    now = 2000;
    // The value is dropped, so the fraction has not grown in the two seconds and there is no rate
    // to estimate from.
    indicator.setDoubleValue(100.5); // same whole part: nothing changes
    indicator.updateProgressText();
    EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(ProgressIndicatorTest, TheRateIsMeasuredOnTheSameFractionWhenTheMinimumIsNotZero)
{
    // Set before the first value so that both fractions use the range 500 to 1000: 600 gives 100 /
    // 500 = 0.2 and 700 gives 0.4.
    indicator.setMinValue(500);
    indicator.setDisplayPercentage(true);
    indicator.setDoubleValue(600); // 20 %
    now = 1000;
    indicator.setDoubleValue(700); // 40 %: 20 % a second, 3 s left
    EXPECT_EQ(label.text(), "40 % completed - About five seconds remaining");
    EXPECT_DOUBLE_EQ(indicator.fraction(), 0.4);
}

TEST_F(ProgressIndicatorTest, TheRateWindowMovesOnSoThatTheEstimateFollowsASlowdown)
{
    indicator.setDoubleValue(100);
    for (int second = 1; second <= 8; ++second) {
        now = second * 1000;
        indicator.setDoubleValue(100 + second * 50); // 5 % a second
    }
    // Then 0.2 % a second. Measured from the start the rate would still promise
    // less than a minute; over the last seconds it is four minutes.
    for (int second = 9; second <= 20; ++second) {
        now = second * 1000;
        indicator.setDoubleValue(500 + (second - 8) * 2);
    }
    // The measurement must start no earlier than second 8, when the slow part begins. From second
    // 7 it would be 0.074 in 13 s, which leaves about 84 s; from second 8 it is 0.024 in 12 s,
    // which leaves 238 s.
    EXPECT_EQ(label.text(), "About four minutes remaining"); // 47.6 % left at 0.2 % a second
}

TEST(LauncherEntryTest, UpdatesReachTheSessionBusDuringAScan)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run the tests under dbus-run-session";
    BusPeer launcher("launcher-peer");
    // Listening starts before the first update, because the bus does not keep signals for peers
    // that subscribe later. The sender's name limits it to this process's connection.
    ASSERT_TRUE(launcher.listen(QDBusConnection::sessionBus().baseService(), LauncherEntry::kPath,
        LauncherEntry::kInterface, LauncherEntry::kSignal));
    FakeScheduler clock;
    PMProgressIndicatorController controller(std::make_shared<LauncherEntry>(), &clock);
    qint64 now = 0;
    // Held by pointer so that the test can destroy it midway, which is how the end of the scan is
    // played.
    auto indicator = std::make_unique<PMProgressIndicator>(controller, [&] { return now; });

    // The clock stands still during the loop, so 250 values wait for a single redraw, which shows
    // 250 / 1000 = 0.25.
    for (int value = 1; value <= 250; ++value) // a fake scan, faster than the redraws
        indicator->setDoubleValue(value);
    clock.advance(PMProgressIndicatorController::kRedrawDelayMilliseconds);
    indicator.reset(); // the scan ends: the plain icon
    clock.advance(PMProgressIndicatorController::kRedrawDelayMilliseconds);
    // A last update of its own marks the end: the bus keeps one sender's order.
    LauncherEntry marker;
    marker.showProgress(0.75);

    ASSERT_TRUE(launcher.waitForCount(3));
    // A signal carries the application's URI and then a map of properties. The map arrives still
    // packed as a QDBusArgument and has to be streamed out before it can be read.
    const auto properties = [&](int index) {
        const QDBusMessage update = launcher.received().at(index);
        EXPECT_EQ(update.arguments().value(0).toString(), LauncherEntry::kApplicationUri);
        QVariantMap read;
        update.arguments().value(1).value<QDBusArgument>() >> read;
        return read;
    };
    EXPECT_EQ(properties(0).value("progress-visible"), QVariant(true));
    EXPECT_DOUBLE_EQ(properties(0).value("progress").toDouble(), 0.25);
    EXPECT_EQ(properties(1).value("progress-visible"), QVariant(false));
    EXPECT_DOUBLE_EQ(properties(2).value("progress").toDouble(), 0.75) << "coalesced: no update per value";
}

TEST(LauncherEntryTest, ARepeatedStateIsNotSentAgain)
{
    BusPeer launcher("launcher-peer-2");
    ASSERT_TRUE(launcher.listen(QDBusConnection::sessionBus().baseService(), LauncherEntry::kPath,
        LauncherEntry::kInterface, LauncherEntry::kSignal));
    LauncherEntry entry;
    entry.showProgress(0.5);
    entry.showProgress(0.5);
    entry.showProgress(std::nullopt);
    entry.showProgress(std::nullopt);
    entry.showProgress(0.25); // marks the end
    // Five calls give three signals: 0.5, the hidden bar and 0.25. Had a repeat been sent, the
    // update at index 2 would not be the one with 0.25.
    ASSERT_TRUE(launcher.waitForCount(3));
    QVariantMap last;
    launcher.received().at(2).arguments().value(1).value<QDBusArgument>() >> last;
    EXPECT_DOUBLE_EQ(last.value("progress").toDouble(), 0.25);
}

} // namespace
