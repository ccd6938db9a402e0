/*
 * Runs the scan-request manager over a real session bus: one center stands for this application,
 * and another on the peer's connection plays a second program on the same object path. A typical
 * test posts from the peer, calls sync() so that the messages are known to have arrived, and then
 * reads what the installed blocks stored in scans and segments. The manager's time comes from a
 * FakeScheduler, so waiting windows and request intervals pass only when a test advances it, while
 * bus traffic takes real time. SetUp finishes one round trip before a test body starts, because a
 * signal sent before the match rules are in place would be lost.
 */
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "BusPeer.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using Manager = StartScanningInLaunchedAppManager;

namespace {

// The identifier of type 3, the type these tests launch as. Requests addressed to another
// identifier are expected to be ignored.
const QString kOwnIdentifier = QStringLiteral("com.velmora.SpaceAtlasIdentifierToStartScanning");
const QString kSentinel = QStringLiteral("TestSentinel");
const QString kEcho = QStringLiteral("TestEcho");
// Test programs running side by side share the session bus: each talks on a path of its own.
const QString kTestPath = DistributedNotificationCenter::kPath
    + QStringLiteral("/test%1").arg(QCoreApplication::applicationPid());

// This application on the session bus, with a second program (the peer) beside it.
class ScanRequestsTest : public ::testing::Test {
protected:
    // A fatal failure in here, including one inside sync(), makes gtest skip the test body, so
    // tests can rely on the connection and the observers being there.
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run the tests under dbus-run-session";
        center = std::make_unique<DistributedNotificationCenter>(QDBusConnection::sessionBus(), kTestPath);
        peerCenter = std::make_unique<DistributedNotificationCenter>(peer.connection(), kTestPath);
        // These raw messages, not the center's decoded notifications, are what postedNames() and
        // the announcement test read.
        ASSERT_TRUE(peer.listen(QDBusConnection::sessionBus().baseService(), kTestPath,
            DistributedNotificationCenter::kInterface, DistributedNotificationCenter::kSignal));
        center->addObserver(kSentinel, std::nullopt, [this](const DistributedNotification&) { ++sentinels; });
        // The peer's half of sync(): each echo is answered with a sentinel on the connection that
        // also carries the peer's other posts, which is what gives the sentinel its place in the
        // order.
        peerCenter->addObserver(
            kEcho, std::nullopt, [this](const DistributedNotification&) { peerCenter->post(kSentinel); });
        manager = std::make_unique<Manager>(*center, scheduler);
        manager->setStartScaningBlock([this](const ScanOptions& options) { scans.append(options); });
        manager->setSelectSegmentBlock([this](const QString& command) { segments.append(command); });
        // The bus adds match rules asynchronously: one round trip makes sure both sides hear
        // each other before a test sends anything.
        sync();
        // The echo of the round trip above has been recorded too. Left in, it would be
        // received()[0], where the launch test expects the announcement.
        peer.clearReceived();
    }

    // A round trip: this side asks the peer for a sentinel. When it arrives, the peer has
    // handled everything sent to it before, and this side everything the peer sent before
    // (one sender's messages keep their order).
    void sync()
    {
        // Counted from the present value so that an earlier sentinel can't satisfy the wait: after
        // SetUp the count is 1, and the next call waits for 2. A timeout returns from this helper
        // only; the calling test records the failure and runs on.
        const int expected = sentinels + 1;
        center->post(kEcho);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sentinels >= expected; }, 5000));
    }

    QList<QString> postedNames() const
    {
        // Argument 0 of the signal is the notification's name and argument 1 its object. A message
        // without arguments gives an empty name instead of an out-of-range access.
        QList<QString> names;
        for (const QDBusMessage& message : peer.received())
            names.append(message.arguments().value(0).toString());
        return names;
    }

    BusPeer peer { "scan-request-peer" };
    FakeScheduler scheduler;
    std::unique_ptr<DistributedNotificationCenter> center;
    std::unique_ptr<DistributedNotificationCenter> peerCenter;
    // Declared after the scheduler and the centers, so that it is destroyed before the ones it was
    // given.
    std::unique_ptr<Manager> manager;
    QList<ScanOptions> scans;
    QStringList segments;
    int sentinels = 0;
    testsupport::TempTree tree;
};

// Types 1 to 4 have an identifier; 0 and 5, the neighbours on either side, have none.
TEST_F(ScanRequestsTest, IdentifierTable)
{
    EXPECT_EQ(Manager::startScanningIdentifierWithType(1), "com.velmora.StovelIdentifierToStartScanning");
    EXPECT_EQ(
        Manager::startScanningIdentifierWithType(2), "com.velmora.LumoSweeperIdentifierToStartScanning");
    EXPECT_EQ(Manager::startScanningIdentifierWithType(3), kOwnIdentifier);
    EXPECT_EQ(
        Manager::startScanningIdentifierWithType(4), "com.velmora.TwinfoldExpertIdentifierToStartScanning");
    EXPECT_EQ(Manager::startScanningIdentifierWithType(0), std::nullopt);
    EXPECT_EQ(Manager::startScanningIdentifierWithType(5), std::nullopt);
}

TEST_F(ScanRequestsTest, ALaunchWithoutPathAnnouncesAndServesTheFirstRequestOfItsWindow)
{
    // Stored before the launch, the command is passed to the segment block during
    // appWithTypeDidFinishLaunching(), without a request from the bus.
    manager->setSelectExternalSegmentCommand("selectBiggest");
    manager->appWithTypeDidFinishLaunching(3);
    ASSERT_TRUE(peer.waitForCount(1));
    EXPECT_EQ(peer.received()[0].arguments().value(0).toString(), Manager::kLaunchedAppDidFinishLaunching);
    EXPECT_EQ(peer.received()[0].arguments().value(1).toString(), kOwnIdentifier);
    EXPECT_EQ(manager->launchedAppType(), 3);
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(segments[0], "selectBiggest");
    EXPECT_EQ(manager->selectSegmentCommand(), "selectBiggest"); // kept after use

    // Still inside the waiting window. Two requests follow, and the first one uses the window up.
    scheduler.advance(4000);
    peerCenter->post(Manager::kLaunchedAppAskToStartScanning, kOwnIdentifier);
    peerCenter->post(Manager::kLaunchedAppAskToStartScanning, kOwnIdentifier);
    sync();
    scheduler.advance(10'000); // no coalescing delay hides a second call
    ASSERT_EQ(scans.size(), 1);
    EXPECT_EQ(scans[0], ScanOptions {}); // no options: the root volume is scanned
}

TEST_F(ScanRequestsTest, ARequestAfterTheWindowOrForAnotherProgramIsNotTaken)
{
    manager->appWithTypeDidFinishLaunching(3);
    // Neither another program's identifier nor an empty object counts as a request to this one.
    peerCenter->post(Manager::kLaunchedAppAskToStartScanning, "com.velmora.StovelIdentifierToStartScanning");
    peerCenter->post(Manager::kLaunchedAppAskToStartScanning, QString());
    sync();
    EXPECT_TRUE(scans.isEmpty());

    // Advancing by exactly the window's length already closes it, so even a correctly addressed
    // request now comes too late.
    scheduler.advance(Manager::kWaitingWindowMilliseconds);
    peerCenter->post(Manager::kLaunchedAppAskToStartScanning, kOwnIdentifier);
    sync();
    EXPECT_TRUE(scans.isEmpty());
}

TEST_F(ScanRequestsTest, ALaunchPathIsHandedOnOnceWithoutAnnouncement)
{
    const QString folder = tree.mkdir("target");
    manager->setStartScanPath(QFile::encodeName(folder));
    manager->appWithTypeDidFinishLaunching(3);
    ASSERT_EQ(scans.size(), 1);
    // The block gets the canonical path, hence the comparison with canonicalPath() and not with
    // the string that was set.
    EXPECT_EQ(scans[0], ScanOptions { QFile::encodeName(QDir(folder).canonicalPath()) });
    // Handing the path on also clears it, so a second launch can't repeat the scan.
    EXPECT_EQ(manager->pathToScan(), std::nullopt);
    sync();
    EXPECT_FALSE(postedNames().contains(Manager::kLaunchedAppDidFinishLaunching));
    // A launch that had its own path opens no waiting window, so this request finds nobody
    // listening. Advancing the clock afterwards would bring out a scan that was merely delayed.
    peerCenter->post(Manager::kLaunchedAppAskToStartScanning, kOwnIdentifier);
    sync();
    scheduler.advance(10'000);
    EXPECT_EQ(scans.size(), 1);
}

// With no block to receive it, the launch path stays stored and is not used up.
TEST_F(ScanRequestsTest, WithoutAStartBlockTheLaunchPathWaits)
{
    manager->setStartScaningBlock(nullptr);
    manager->setStartScanPath(QFile::encodeName(tree.root()));
    manager->appWithTypeDidFinishLaunching(3);
    EXPECT_TRUE(manager->pathToScan().has_value());
}

TEST_F(ScanRequestsTest, ScanCommandsFromOtherProgramsAreCheckedBeforeTheyAreHandedOn)
{
    const QString folder = tree.mkdir("dir");
    const QString file = tree.file("plain.txt", 3);
    const QString link = tree.symlink("link", "dir");
    // A folder whose name is Latin-1, and its sibling named with the UTF-8 of U+FFFD, which is
    // what the Latin-1 name reads as when taken for text.
    const QByteArray latin1 = QFile::encodeName(tree.root()) + "/caf\xe9";
    // Both folders have to exist. If the bytes were decoded as text on the way, the request would
    // then scan this sibling and fail the comparison, where a missing folder would merely look
    // like a rejected request.
    const QByteArray replacement = QFile::encodeName(tree.root()) + "/caf\xef\xbf\xbd";
    // The POSIX call takes the name as bytes; a QString could not carry the lone 0xE9 through
    // UTF-8 unchanged.
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    ASSERT_EQ(::mkdir(replacement.constData(), 0755), 0);
    const QByteArray bytes = QFile::encodeName(folder);
    // What the peer sends, and the options the start block must receive; nullopt means the command
    // is dropped.
    struct Case {
        QVariantMap userInfo;
        std::optional<ScanOptions> handedOn;
    };
    // A link is resolved to its target, and a missing folder is tolerated only when home comes
    // with it; home alone is not enough. The byte form must be a byte array and wins over the text
    // form: fromUtf8(latin1) names the existing sibling, yet latin1 is scanned. One trailing NUL
    // is cut off, so latin1 plus one NUL gives latin1, while two NULs, a NUL in the middle or
    // nothing but a NUL reject the command. A pathToScan that isn't text rejects it even beside
    // valid bytes.
    const Case table[] = {
        { { { "pathToScan", folder } }, ScanOptions { bytes } },
        { { { "pathToScan", link }, { "softRescan", true } }, ScanOptions { bytes, false, true } },
        { { { "pathToScan", "/no/such/folder" }, { "home", true } }, ScanOptions { std::nullopt, true } },
        { { { "pathToScanBytes", latin1 } }, ScanOptions { latin1 } },
        { { { "pathToScanBytes", latin1 }, { "pathToScan", QString::fromUtf8(latin1) } }, ScanOptions { latin1 } },
        { { { "pathToScanBytes", replacement } }, ScanOptions { replacement } },
        { { { "pathToScanBytes", folder } }, std::nullopt },
        { { { "pathToScanBytes", latin1 + '\0' } }, ScanOptions { latin1 } },
        { { { "pathToScanBytes", latin1 + QByteArray(2, '\0') } }, std::nullopt },
        { { { "pathToScanBytes", QByteArray(1, '\0') } }, std::nullopt },
        { { { "pathToScanBytes", latin1 + '\0' + "/x" } }, std::nullopt },
        { { { "pathToScanBytes", bytes }, { "pathToScan", 7 } }, std::nullopt },
        { { { "pathToScan", qint64(42) } }, std::nullopt },
        { { { "pathToScan", file } }, std::nullopt },
        { { { "pathToScan", "/no/such/folder" } }, std::nullopt },
        { { { "pathToScan", "--help" } }, std::nullopt },
        { { { "home", true } }, std::nullopt },
        { {}, std::nullopt },
    };
    for (const Case& c : table) {
        scans.clear();
        peerCenter->post(Manager::kScanPathCommand, QString(), c.userInfo);
        sync();
        // Lets the minimum interval run out so that the next row is served at once and not held
        // back as part of a flood. A scan delayed from this row would also show up here, before
        // the count is checked.
        scheduler.advance(Manager::kMinimumScanRequestIntervalMilliseconds);
        if (c.handedOn) {
            // Fatal, because scans[0] below needs an entry. Rows that have only the byte form
            // print an empty label.
            ASSERT_EQ(scans.size(), 1) << c.userInfo.value("pathToScan").toString().toStdString();
            EXPECT_EQ(scans[0], *c.handedOn);
        } else {
            EXPECT_TRUE(scans.isEmpty()) << c.userInfo.value("pathToScan").toString().toStdString();
        }
    }
}

TEST_F(ScanRequestsTest, AFloodOfScanCommandsIsCoalesced)
{
    QStringList folders;
    for (int i = 0; i < 20; ++i)
        folders.append(QDir(tree.mkdir(QString("f%1").arg(i))).canonicalPath());
    for (const QString& folder : folders)
        peerCenter->post(Manager::kScanPathCommand, QString(), { { "pathToScan", folder } });
    // The fake clock stands still while all 20 commands arrive, so they fall into one interval. f0
    // is scanned at once, each later one replaces the one waiting, and only f19 is left for the
    // interval's end.
    sync();
    ASSERT_EQ(scans.size(), 1);
    EXPECT_EQ(scans[0].path, QFile::encodeName(folders.first()));
    // One millisecond short of the interval nothing happens; the next one releases the waiting
    // command.
    scheduler.advance(Manager::kMinimumScanRequestIntervalMilliseconds - 1);
    EXPECT_EQ(scans.size(), 1);
    scheduler.advance(1);
    ASSERT_EQ(scans.size(), 2);
    EXPECT_EQ(scans[1].path, QFile::encodeName(folders.last()));
    // Nothing else is queued: f1 to f18 are gone for good.
    scheduler.advance(60'000);
    EXPECT_EQ(scans.size(), 2);
}

TEST_F(ScanRequestsTest, SegmentCommandsNeedTextAndAnInstalledBlock)
{
    // The text reaches the block whole, prefix included; making sense of it is left to the
    // receiver. A number under the right key and text under another key are both dropped.
    peerCenter->post(
        Manager::kSegmentSelectionCommand, QString(), { { "selectSegment", "selectSegment:selectBiggest" } });
    peerCenter->post(Manager::kSegmentSelectionCommand, QString(), { { "selectSegment", 3 } });
    peerCenter->post(Manager::kSegmentSelectionCommand, QString(), { { "other", "selectBiggest" } });
    sync();
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(segments[0], "selectSegment:selectBiggest");

    // With both blocks removed, commands still arrive but have no receiver, and neither list
    // grows.
    manager->setSelectSegmentBlock(nullptr);
    manager->setStartScaningBlock(nullptr);
    peerCenter->post(Manager::kSegmentSelectionCommand, QString(), { { "selectSegment", "selectBiggest" } });
    peerCenter->post(Manager::kScanPathCommand, QString(), { { "pathToScan", tree.root() } });
    sync();
    EXPECT_EQ(segments.size(), 1);
    EXPECT_TRUE(scans.isEmpty());
}

TEST_F(ScanRequestsTest, SignalsOfAnotherShapeAreDropped)
{
    QDBusMessage wrong = QDBusMessage::createSignal(
        kTestPath, DistributedNotificationCenter::kInterface, DistributedNotificationCenter::kSignal);
    // Just a name and a path, without the map of user info that post() takes. It goes out through
    // the raw connection because post() would give it the regular shape.
    wrong << Manager::kScanPathCommand << tree.root();
    ASSERT_TRUE(peer.connection().send(wrong));
    sync();
    EXPECT_TRUE(scans.isEmpty());
}

TEST_F(ScanRequestsTest, TheLauncherAnswersTheAnnouncementOfTheProgramItStarted)
{
    // The peer launches this application: it waits for the announcement and asks for a scan.
    FakeScheduler launcherClock;
    // The launching side is the same class on the peer's center. Its own clock keeps its waiting
    // window apart from the one of the launched program.
    Manager launcher(*peerCenter, launcherClock);
    launcher.prepareToAppLaunchingWithType(3);
    manager->appWithTypeDidFinishLaunching(3);
    // Two hops lead here: the announcement reaches the launcher, and its request comes back and
    // starts a scan with default options.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scans.isEmpty(); }, 5000));
    EXPECT_EQ(scans[0], ScanOptions {});
    // The launcher stopped listening after the first announcement: a second one goes unanswered.
    manager->appWithTypeDidFinishLaunching(3);
    // An answer would leave on the peer's connection ahead of the sentinel, so after this round
    // trip its absence is certain.
    sync();
    scheduler.advance(10'000);
    EXPECT_EQ(scans.size(), 1);
}

TEST_F(ScanRequestsTest, ALauncherWaitsOnlyForKnownProgramsAndOnlyFiveSeconds)
{
    FakeScheduler launcherClock;
    Manager launcher(*peerCenter, launcherClock);
    launcher.prepareToAppLaunchingWithType(9); // no identifier: nothing registered
    launcher.prepareToAppLaunchingWithType(3);
    // Only the launcher's window runs out. The launched program's clock has not moved, so it would
    // still take a request, and the empty list shows that the launcher sent none.
    launcherClock.advance(Manager::kWaitingWindowMilliseconds);
    manager->appWithTypeDidFinishLaunching(3);
    sync();
    scheduler.advance(10'000);
    EXPECT_TRUE(scans.isEmpty());
}

} // namespace
