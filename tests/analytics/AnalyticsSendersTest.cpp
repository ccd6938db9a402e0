/*
 * Tests the two routes an analytics event can take: a web request built as a query string and a
 * call to an events client. Both senders get their data source and a sessions manager from the
 * test, and their output lands in lists, so nothing leaves the process. An event passes a
 * permission test first and is then turned into parameters or properties. The tests cover that
 * gate, the exact form of the output, and what happens when a sender lacks a sessions manager or a
 * transport. Consent and launch counts sit in the shared defaults, while the sending switch and
 * tracking id belong to each data source.
 */
#include "AnalyticsTestFixture.h"

#include "analytics/AnalyticsSenderFactory.h"
#include "analytics/AnalyticsSessionsManager.h"
#include "analytics/AnalyticsSystemInfo.h"
#include "analytics/EventsClientAnalyticsManager.h"
#include "analytics/VLGoogleAnalyticsSender.h"
#include "support/FakeScheduler.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

struct SendersTest : ::testing::Test {
    AnalyticsTestFixture f;
    FakeScheduler scheduler;
    QList<QUrl> gets;
    RecordingEventsClient client;

    std::shared_ptr<AnalyticsSessionsManager> sessions(const std::shared_ptr<VLAnalyticsDataSource>& source)
    {
        // A new manager is made on each call, with an empty weak pointer in place of the analytics
        // manager. Counts still carry over because they are in the shared defaults.
        return std::make_shared<AnalyticsSessionsManager>(
            source, std::weak_ptr<VLAnalyticsManager>(), f.defaults, scheduler);
    }
    VLGoogleAnalyticsSender web(const std::shared_ptr<VLAnalyticsDataSource>& source)
    {
        return VLGoogleAnalyticsSender(
            source, sessions(source), [this](const QUrl& url) { gets.append(url); },
            "https://collect.example");
    }
    EventsClientAnalyticsManager events(const std::shared_ptr<VLAnalyticsDataSource>& source)
    {
        // The client belongs to the test, so what it recorded outlives the temporary senders.
        return EventsClientAnalyticsManager(source, sessions(source), [this] { return &client; });
    }
};

QStringList keysOf(const QString& query)
{
    QStringList keys;
    // The keys keep their order and any repeats, which a map would lose. Splitting on & is sound
    // because an & inside a value is written as %26.
    for (const QString& pair : query.split('&'))
        keys.append(pair.section('=', 0, 0));
    return keys;
}

TEST_F(SendersTest, QueryParametersInOrderWithLettersAndDigitsOnlyUnescaped)
{
    auto source = f.dataSource(true);
    f.store.setInteger("ga_numberOfLaunches", 6);
    web(source).send({ { "Launch", QString("QB"), QString("a b&c-d.e_f~g/é") }, false });
    ASSERT_EQ(gets.size(), 1);
    const QUrl url = gets.first();
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), "collect.example");
    EXPECT_EQ(url.path(), "/collect");
    // This pins the order as well as the presence of each key; cd4 and cd8 are not among them.
    EXPECT_EQ(keysOf(url.query(QUrl::FullyEncoded)),
        QStringList({ "v", "tid", "cid", "ds", "an", "av", "ul", "cd1", "cd2", "cd3", "cd5", "cd6", "cd7",
            "cd9", "cd10", "t", "ec", "ea", "el", "z" }));
    // The query as built; the address form may show the unreserved marks unescaped, which
    // means the same to a server.
    const QString query
        = web(source).payload({ { "Launch", QString("QB"), QString("a b&c-d.e_f~g/é") }, false }).data();
    EXPECT_TRUE(QUrlQuery(url).queryItemValue("el", QUrl::FullyDecoded) == "a b&c-d.e_f~g/é");
    // Hyphens and dots are escaped too, as %2D and %2E, although URL rules would let them stand.
    EXPECT_TRUE(query.startsWith("v=1&tid=UA%2D1234567%2D8&cid="));
    EXPECT_TRUE(query.contains("&an=Space%20Atlas&av=2%2E3&"));
    EXPECT_TRUE(query.contains("&cd1=6&cd2=1&cd3=0&"));
    EXPECT_TRUE(query.contains("&cd6=Single&cd7=2%2E3%28245%29&"));
    // The accented letter is escaped as its two UTF-8 bytes, C3 and A9.
    EXPECT_TRUE(query.contains("&t=event&ec=Launch&ea=QB&el=a%20b%26c%2Dd%2Ee%5Ff%7Eg%2F%C3%A9"));
    EXPECT_TRUE(query.contains(QString("&cd10=") + *source->disguisedHUUID() + "&"));
    // toPercentEncoding leaves hyphens alone by default; its third argument makes it escape them
    // so the expected text matches the sender's. The next check does the same for dots.
    EXPECT_TRUE(query.contains("&cd9=" + QUrl::toPercentEncoding(source->clientID(), {}, "-") + "&cd10="));
    EXPECT_TRUE(query.contains(
        "&cd5=" + QUrl::toPercentEncoding(AnalyticsSystemInfo::systemVersion(), {}, ".") + "&"));

    web(source).send({ { "1stLaunch", std::nullopt, std::nullopt }, false });
    ASSERT_EQ(gets.size(), 2);
    const QString second = gets[1].query(QUrl::FullyEncoded);
    // This event reports cd1 as 1 although the stored launch count is still 6. Its missing action
    // and label leave out their keys instead of sending empty values.
    EXPECT_TRUE(second.contains("&cd1=1&"));
    EXPECT_FALSE(keysOf(second).contains("ea"));
    EXPECT_FALSE(keysOf(second).contains("el"));
    // The z value differs between the two requests, which helps keep a cache from answering for
    // the server.
    EXPECT_NE(QUrlQuery(gets[0]).queryItemValue("z"), QUrlQuery(gets[1]).queryItemValue("z"));
}

TEST_F(SendersTest, TheSendingTest)
{
    struct Case {
        const char* what;
        bool sendEvents;
        bool consent;
        bool force;
        std::optional<QString> trackingId;
        bool sent;
    };
    // The rows spell out the rule: sending must be on, and either consent or force must be given.
    // Force replaces consent but never the sending switch, so "sending off, forced" stays unsent
    // while "no consent, forced" goes out. The web route also needs a tracking id.
    const Case table[] = {
        { "sending off", false, true, false, QString("UA-1"), false },
        { "sending off, forced", false, false, true, QString("UA-1"), false },
        { "no consent", true, false, false, QString("UA-1"), false },
        { "no consent, forced", true, false, true, QString("UA-1"), true },
        { "consent", true, true, false, QString("UA-1"), true },
        { "no tracking id", true, true, true, std::nullopt, false },
    };
    for (const Case& c : table) {
        // Both lists are shared by the rows, so leftovers from one would spoil the counts of the
        // next.
        gets.clear();
        client.logged.clear();
        f.defaults->setSendAnonymousData(c.consent);
        auto source = f.dataSource(c.sendEvents, c.trackingId);
        const VLAnalyticsEvent event { { "Launch", std::nullopt, std::nullopt }, c.force };
        web(source).send(event);
        events(source).send(event);
        EXPECT_EQ(gets.size(), c.sent ? 1 : 0) << c.what;
        // The events client does not need the tracking id.
        EXPECT_EQ(client.logged.size(), c.sent || !c.trackingId ? 1 : 0) << c.what;
    }
}

TEST_F(SendersTest, WithoutASessionsManagerNothingGoes)
{
    auto source = f.dataSource(true);
    VLGoogleAnalyticsSender sender(
        source, nullptr, [this](const QUrl& url) { gets.append(url); }, "https://c.example");
    // Even a forced event stops in both senders when there is no sessions manager.
    sender.send({ { "Launch", std::nullopt, std::nullopt }, true });
    EventsClientAnalyticsManager logger(source, nullptr, [this] { return &client; });
    logger.send({ { "Launch", std::nullopt, std::nullopt }, true });
    EXPECT_TRUE(gets.isEmpty());
    EXPECT_TRUE(client.logged.isEmpty());
}

TEST_F(SendersTest, EventsClientProperties)
{
    auto source = f.dataSource(true);
    source->setLaunchOption(LaunchOption::qb);
    events(source).send({ { "Launch", std::nullopt, std::nullopt }, false });
    ASSERT_EQ(client.logged.size(), 1);
    // The key set in the fixture's data source reaches the client through initialize.
    EXPECT_EQ(client.key, "k");
    const auto& logged = client.logged.first();
    EXPECT_EQ(logged.name, "Launch");
    // QMap returns its keys sorted, with capitals before small letters, so macOSVersion comes
    // last. The order says nothing about how they were added.
    EXPECT_EQ(logged.properties.keys(),
        QStringList({ "Action", "AppName", "AppVersion", "DaysFromPrevStart", "DaysUsage", "Environment",
            "Label", "Launcher", "SeansID", "Sign", "SubID", "UserID", "macOSVersion" }));
    // Missing texts become "NA" here, whereas the web query drops their keys.
    EXPECT_EQ(logged.properties["Action"], "NA");
    EXPECT_EQ(logged.properties["Label"], "NA");
    EXPECT_EQ(logged.properties["Launcher"], "QB");
    EXPECT_EQ(logged.properties["Sign"], "NA");
    EXPECT_EQ(logged.properties["SubID"], "NA");
    // This name is the one given to the data source; the web query's an parameter carries the
    // bundle name instead.
    EXPECT_EQ(logged.properties["AppName"], "VolumeCartographer");
    EXPECT_EQ(logged.properties["AppVersion"], "2.3(245)");
    EXPECT_EQ(logged.properties["SeansID"], "0");
}

TEST_F(SendersTest, TheEventsClientIsReachedOnlyAfterTheTest)
{
    auto source = f.dataSource(false);
    int reached = 0;
    EventsClientAnalyticsManager sender(source, sessions(source), [&] {
        // Counts how often the client is asked for. With sending off, even a forced event must not
        // get that far.
        ++reached;
        return &client;
    });
    sender.send({ { "Launch", std::nullopt, std::nullopt }, true });
    EXPECT_EQ(reached, 0);
}

TEST_F(SendersTest, ATransportWithoutPartsMakesNullSenders)
{
    auto source = f.dataSource(true);
    for (const AnalyticsServiceType type :
        { AnalyticsServiceType::webAnalytics, AnalyticsServiceType::eventsClient }) {
        // An empty transport still yields an object that can be called, so callers need no null
        // check; its send does nothing.
        auto sender
            = AnalyticsSenderFactory::makeSender(type, source, sessions(source), AnalyticsTransport());
        sender->send({ { "Launch", std::nullopt, std::nullopt }, true });
    }
    EXPECT_TRUE(gets.isEmpty());
    EXPECT_TRUE(client.logged.isEmpty());
#if !SPACE_ATLAS_ANALYTICS_SENDING
    // In a build with sending off, the standard transport has neither callback. An undefined macro
    // counts as 0 in #if, so these checks run then too.
    const AnalyticsTransport standard = AnalyticsTransport::standard();
    EXPECT_FALSE(standard.webGetter);
    EXPECT_FALSE(standard.eventsClient);
#endif
}

} // namespace
