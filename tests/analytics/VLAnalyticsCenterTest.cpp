/*
 * Runs the assembled analytics centre from a launch or event call through to the recorded output,
 * and tests the web getter against a small local server. The centre takes a data source, a
 * scheduler and a transport; the transport's callbacks write to the fixture's lists, and time
 * moves only when a test advances the scheduler. The getter test uses real sockets instead and has
 * to run the event loop itself.
 */
#include "AnalyticsTestFixture.h"

#include "analytics/AnalyticsWebGetter.h"
#include "analytics/VLAnalyticsCenter.h"
#include "support/FakeScheduler.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

struct CenterTest : ::testing::Test {
    AnalyticsTestFixture f;
    FakeScheduler scheduler;
    QList<QUrl> gets;
    RecordingEventsClient client;

    AnalyticsTransport transport()
    {
        AnalyticsTransport t;
        t.webGetter = [this](const QUrl& url) { gets.append(url); };
        // The callbacks point into the fixture. Each centre is a local of its test body, so it is
        // gone before the members it reaches.
        t.eventsClient = [this] { return &client; };
        t.collectBase = "https://collect.example";
        return t;
    }
};

TEST_F(CenterTest, SuiteLaunchSendsOneLaunchEventASecondLater)
{
    VLAnalyticsCenter center(f.dataSource(true), scheduler, transport());
    // The launch source is recorded immediately, but its event waits 1000 ms: nothing at 999, one
    // event a millisecond later.
    center.analyticsSessionsManager().onLaunchedFromQBP2WithService(1);
    EXPECT_EQ(center.vlAnalyticsDataSource().launchOption(), LaunchOption::qb);
    scheduler.advance(999);
    EXPECT_TRUE(client.logged.isEmpty());
    scheduler.advance(1);
    ASSERT_EQ(client.logged.size(), 1);
    EXPECT_EQ(client.logged[0].name, "Launch");
    EXPECT_EQ(client.logged[0].properties["Action"], "QB");
    EXPECT_EQ(client.logged[0].properties["Label"], "NA");

    // A counted launch afterwards records nothing more and makes no second event.
    center.onApplicationLaunched(false, 1);
    center.analyticsSessionsManager().onLaunchFromLZWithService(0);
    scheduler.advance(5000);
    EXPECT_EQ(client.logged.size(), 1);
    // The launch event went to the events client alone; no web request was made.
    EXPECT_TRUE(gets.isEmpty());
    EXPECT_EQ(center.vlAnalyticsDataSource().launchOption(), LaunchOption::qb);
}

TEST_F(CenterTest, WithSendingOffTheLaunchEventStopsInTheSenders)
{
    VLAnalyticsCenter center(f.dataSource(false), scheduler, transport());
    center.analyticsSessionsManager().onLaunchedFromQBP2WithService(1);
    // With sending off, both the delayed launch event and this direct one are dropped, yet the
    // launch source is still recorded.
    center.vlAnalyticsManager().notifyOfEvent(QString("a"), "c", std::nullopt, 0);
    scheduler.advance(1000);
    EXPECT_TRUE(client.logged.isEmpty());
    EXPECT_TRUE(gets.isEmpty());
    EXPECT_EQ(center.vlAnalyticsDataSource().launchOption(), LaunchOption::qb);
}

TEST_F(CenterTest, UnknownServiceTypeSendsNothing)
{
    VLAnalyticsCenter center(f.dataSource(true), scheduler, transport());
    // Type 2 matches no sender and is ignored. The type 0 call after it produces the single web
    // request, which shows that the manager still works.
    center.vlAnalyticsManager().notifyOfEvent(QString("a"), "c", std::nullopt, 2);
    center.vlAnalyticsManager().notifyOfEvent(QString("a"), "c", QString("l"), 0);
    ASSERT_EQ(gets.size(), 1);
    EXPECT_TRUE(gets[0].query().contains("ec=c&ea=a&el=l"));
}

TEST(AnalyticsWebGetterTest, GetsOverLoopbackOnlyWhenAllowedAndRefusesPlainHttp)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The socket pointer is captured by value because the outer lambda's local is gone when
        // data arrives.
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            // A request may arrive in pieces, so the bytes are gathered until the blank line that
            // ends the headers.
            request += socket->readAll();
            if (request.contains("\r\n\r\n")) {
                socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            }
        });
    });
    // listen() was given no port, so the system picks a free one and the address has to ask for
    // it.
    const QUrl url(QString("http://127.0.0.1:%1/collect?v=1&ec=Launch").arg(server.serverPort()));

    AnalyticsWebGetter strict;
    // By default plain http is refused, even to this machine. Passing true admits the loopback
    // address, while an outside host over http is still turned down.
    EXPECT_FALSE(strict.get(url));
    EXPECT_FALSE(strict.get(QUrl("http://example.com/collect")));
    AnalyticsWebGetter tests(true);
    EXPECT_FALSE(tests.get(QUrl("http://example.com/collect")));
    ASSERT_TRUE(tests.get(url));
    QElapsedTimer timer;
    timer.start();
    // Server and getter both live on this thread, so neither moves unless events are processed
    // here. The ten-second limit turns a lost request into a failed check instead of a hang.
    while (!request.contains("\r\n\r\n") && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(request.startsWith("GET /collect?v=1&ec=Launch HTTP/1.1\r\n")) << request.constData();
}

} // namespace
