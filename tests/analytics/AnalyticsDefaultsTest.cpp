/*
 * Checks the launch counts, time stamps and client identifier kept in the settings store, and the
 * values a data source derives from them, from the bundle and from a machine identifier. Tests
 * often write raw keys and read the result through the defaults object, or the reverse, which pins
 * the key names as well as the arithmetic. The launch tests go through a sessions manager, which
 * updates the counters and notes on the data source how the program was started, in one case only
 * after a delay run by the fake scheduler.
 */
#include "AnalyticsTestFixture.h"

#include "analytics/AnalyticsSessionsManager.h"
#include "analytics/LaunchOption.h"
#include "support/FakeScheduler.h"

#include <gtest/gtest.h>

TEST(AnalyticsDefaultsTest, FreshInstallation)
{
    AnalyticsTestFixture f;
    EXPECT_TRUE(f.defaults->sendAnonymousData());
    EXPECT_EQ(f.defaults->gaNumberOfLaunches(), 0);
    EXPECT_FALSE(f.defaults->hasNumberOfLaunches());
    // Without an earlier start the gap is 0, but usage starts at 1 because the current day is
    // counted.
    EXPECT_EQ(f.defaults->daysFromPreviousStart(), 0);
    EXPECT_EQ(f.defaults->daysOfUsage(), 1);
    EXPECT_EQ(f.store.doubleForKey("ga_firstLaunchTimeStamp"), f.now);

    // The identifier is saved under its key, so the second read returns the same text. Its 36
    // characters fit a UUID with hyphens and no braces.
    const QString id = f.defaults->analyticsClientID();
    EXPECT_EQ(f.store.stringForKey("ga:user_id"), id);
    EXPECT_EQ(id, id.toUpper());
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(f.defaults->analyticsClientID(), id);
}

TEST(AnalyticsDefaultsTest, ClientIdOfAnotherTypeIsReplaced)
{
    AnalyticsTestFixture f;
    // A number under the key is not taken as the text "7"; a new identifier overwrites it.
    f.store.setInteger("ga:user_id", 7);
    const QString id = f.defaults->analyticsClientID();
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(f.store.stringForKey("ga:user_id"), id);
}

TEST(AnalyticsDefaultsTest, DayCountsTruncate)
{
    AnalyticsTestFixture f;
    const double hour = 3600;
    struct Case {
        double hoursAgo;
        qint64 days;
    };
    // Both counts are whole days plus one: 36 hours is 1.5 days, cut to 1, giving 2; 48 hours
    // gives 3; 23 hours and 0 hours give 1. A stamp of this very moment therefore gives 1, unlike
    // a missing one, which gives 0.
    for (const Case& c : { Case { 36, 2 }, Case { 23, 1 }, Case { 48, 3 }, Case { 0, 1 } }) {
        f.store.setDouble("ga_firstLaunchTimeStamp", f.now - c.hoursAgo * hour);
        f.store.setDouble("ga_currentLaunchTimeStampKey", f.now - c.hoursAgo * hour);
        EXPECT_EQ(f.defaults->daysOfUsage(), c.days) << c.hoursAgo;
        EXPECT_EQ(f.defaults->daysFromPreviousStart(), c.days) << c.hoursAgo;
    }
}

TEST(AnalyticsDefaultsTest, CountingALaunchMovesTheTimeStamps)
{
    AnalyticsTestFixture f;
    f.store.setInteger("ga_numberOfLaunches", 4);
    f.store.setDouble("ga_currentLaunchTimeStampKey", 100);
    FakeScheduler scheduler;
    auto source = f.dataSource(false);
    auto sessions = std::make_shared<AnalyticsSessionsManager>(
        source, std::weak_ptr<VLAnalyticsManager>(), f.defaults, scheduler);
    EXPECT_FALSE(sessions->isFirstLaunch());
    sessions->onApplicationLaunched(false, 1);
    EXPECT_EQ(f.store.integerForKey("ga_numberOfLaunches"), 5);
    // The old current stamp, 100, has to move to the previous key before the clock's value
    // replaces it, or the earlier launch time would be lost.
    EXPECT_EQ(f.store.doubleForKey("ga_previousLaunchTimeStampKey"), 100);
    EXPECT_EQ(f.store.doubleForKey("ga_currentLaunchTimeStampKey"), f.now);
    // A plain launch leaves the source undecided at first and settles on open once the second has
    // passed.
    EXPECT_EQ(source->launchOption(), std::nullopt);
    scheduler.advance(1000);
    EXPECT_EQ(source->launchOption(), LaunchOption::open);
}

TEST(AnalyticsDefaultsTest, LaunchFromANotificationAndOnlyTheFirstSource)
{
    AnalyticsTestFixture f;
    FakeScheduler scheduler;
    auto source = f.dataSource(false);
    auto sessions = std::make_shared<AnalyticsSessionsManager>(
        source, std::weak_ptr<VLAnalyticsManager>(), f.defaults, scheduler);
    EXPECT_TRUE(sessions->isFirstLaunch());
    // A notification launch is known at once, and the first source recorded stays: neither the
    // later service call nor the elapsed delay replaces it.
    sessions->onApplicationLaunched(true, 1);
    EXPECT_EQ(source->launchOption(), LaunchOption::notify);
    sessions->onLaunchedFromQBP2WithService(1);
    scheduler.advance(2000);
    EXPECT_EQ(source->launchOption(), LaunchOption::notify);
}

TEST(AnalyticsDataSourceTest, IdentityValues)
{
    AnalyticsTestFixture f;
    auto source = f.dataSource(false);
    EXPECT_EQ(source->protocolVersion(), "1");
    EXPECT_EQ(source->appVersionWithBuild(), "2.3(245)");
    EXPECT_EQ(source->bundleAppName(), "Space Atlas");
    EXPECT_EQ(launcherText(std::nullopt), "NA");
    EXPECT_EQ(launcherText(LaunchOption::helper), "Helper");

    // With an empty bundle the names fall back to fixed placeholder texts, and without a machine
    // identifier there is no disguised one. The client identifier lives in the shared defaults, so
    // both sources agree on it.
    VLAnalyticsDataSource bare(false, std::nullopt, false, std::nullopt, std::nullopt, "X", f.defaults,
        Bundle(QVariantMap()), std::nullopt);
    EXPECT_TRUE(bare.appVersionWithBuild().startsWith("App Version"));
    EXPECT_EQ(bare.appVersionWithBuild(), "App Version(build)");
    EXPECT_EQ(bare.bundleAppName(), "App Name");
    EXPECT_EQ(bare.disguisedHUUID(), std::nullopt);
    EXPECT_EQ(bare.clientID(), source->clientID());
}

TEST(AnalyticsDataSourceTest, DisguisedIdentifierIsStableAndNotThePlainDigest)
{
    const QString uuid = "12345678-9ABC-DEF0-1234-56789ABCDEF0";
    const std::optional<QString> first = VLAnalyticsDataSource::disguise(uuid);
    ASSERT_TRUE(first);
    EXPECT_EQ(VLAnalyticsDataSource::disguise(uuid), first);
    EXPECT_EQ(first->size(), 32);
    // The result must differ from the MD5 of the identifier both with and without hyphens, so
    // hashing a known identifier does not reproduce it.
    EXPECT_NE(*first, VLAnalyticsDataSource::md5Text(uuid));
    EXPECT_NE(*first, VLAnalyticsDataSource::md5Text(QString(uuid).remove('-')));
    // A standard MD5 value pins the helper, so the two inequalities above compare against real
    // digests.
    EXPECT_EQ(VLAnalyticsDataSource::md5Text("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(AnalyticsDataSourceTest, MachineIdFromItsFile)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("machine-id"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0123456789abcdef0123456789abcdef\n");
    file.close();
    // The line break at the end of the file is not part of the identifier. A missing file gives no
    // value rather than an empty text.
    EXPECT_EQ(VLAnalyticsDataSource::readMachineId(file.fileName()), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(VLAnalyticsDataSource::readMachineId(folder.filePath("missing")), std::nullopt);
}
