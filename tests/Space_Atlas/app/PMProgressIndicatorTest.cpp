#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "BusPeer.h"
#include "Space_Atlas/scanning/LauncherEntry.h"
#include "Space_Atlas/scanning/PMProgressIndicatorController.h"

#include <QDBusArgument>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RecordingSink : DockProgressSink {
    QList<std::optional<double>> shown;
    void showProgress(std::optional<double> fraction) override { shown.append(fraction); }
};

class ProgressIndicatorTest : public ::testing::Test {
protected:
    ProgressIndicatorTest()
        : sink(std::make_shared<RecordingSink>())
        , controller(sink)
        , indicator(controller, [this] { return now; })
    {
        indicator.setProgressText(&label);
    }
    // Lets the controller's coalesced redraw run.
    void settle() { QTest::qWait(PMProgressIndicatorController::kRedrawDelayMilliseconds + 50); }

    qint64 now = 0;
    std::shared_ptr<RecordingSink> sink;
    PMProgressIndicatorController controller;
    QLabel label;
    PMProgressIndicator indicator;
};

} // namespace

TEST(RemainingTimeTextTest, ByRemainingSeconds)
{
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

TEST_F(ProgressIndicatorTest, AFullOrEmptyBarAndTheEndOfTheScanRestoreThePlainIcon)
{
    indicator.setDoubleValue(500);
    settle();
    EXPECT_EQ(controller.numProgressIndicators(), 1);
    indicator.setDoubleValue(1000);
    settle();
    EXPECT_EQ(controller.numProgressIndicators(), 0);
    EXPECT_EQ(sink->shown.last(), std::nullopt);

    indicator.setDoubleValue(300);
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
    indicator.setDoubleValue(200); // 10 % a second: 8 s left
    EXPECT_EQ(label.text(), "20 % completed - About ten seconds remaining");
    now = 4000;
    indicator.setDoubleValue(500); // 5 s left
    EXPECT_EQ(label.text(), "50 % completed - About five seconds remaining");

    indicator.setDisplayPercentage(false);
    now = 5000;
    indicator.setDoubleValue(600);
    EXPECT_EQ(label.text(), "About five seconds remaining");
}

TEST_F(ProgressIndicatorTest, AStalledScanShowsNoTimeAndKeepsTheLastText)
{
    indicator.setDoubleValue(100);
    now = 2000;
    indicator.setDoubleValue(100.5); // same whole part: nothing changes
    indicator.updateProgressText();
    EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(ProgressIndicatorTest, TheRateIsMeasuredOnTheSameFractionWhenTheMinimumIsNotZero)
{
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
    EXPECT_EQ(label.text(), "About four minutes remaining"); // 47.6 % left at 0.2 % a second
}

TEST(LauncherEntryTest, UpdatesReachTheSessionBusDuringAScan)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run the tests under dbus-run-session";
    BusPeer launcher("launcher-peer");
    ASSERT_TRUE(launcher.listen(QDBusConnection::sessionBus().baseService(), LauncherEntry::kPath,
        LauncherEntry::kInterface, LauncherEntry::kSignal));
    PMProgressIndicatorController controller(std::make_shared<LauncherEntry>());
    qint64 now = 0;
    auto indicator = std::make_unique<PMProgressIndicator>(controller, [&] { return now; });

    for (int value = 1; value <= 250; ++value) // a fake scan, faster than the redraws
        indicator->setDoubleValue(value);
    ASSERT_TRUE(launcher.waitForCount(1));
    QDBusMessage update = launcher.received().last();
    EXPECT_EQ(update.arguments().value(0).toString(), LauncherEntry::kApplicationUri);
    QVariantMap properties;
    update.arguments().value(1).value<QDBusArgument>() >> properties;
    EXPECT_EQ(properties.value("progress-visible"), QVariant(true));
    EXPECT_DOUBLE_EQ(properties.value("progress").toDouble(), 0.25);

    indicator.reset(); // the scan ends: the plain icon
    ASSERT_TRUE(launcher.waitForCount(2));
    update = launcher.received().last();
    properties.clear();
    update.arguments().value(1).value<QDBusArgument>() >> properties;
    EXPECT_EQ(properties.value("progress-visible"), QVariant(false));

    QTest::qWait(200);
    EXPECT_EQ(launcher.received().size(), 2); // coalesced: no update per value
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
    ASSERT_TRUE(launcher.waitForCount(2));
    QTest::qWait(100);
    EXPECT_EQ(launcher.received().size(), 2);
}
