#include "Space_Atlas/app/SingleInstance.h"
#include "BusPeer.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(SingleInstanceTest, TheFolderAStartNames)
{
    LaunchArguments none;
    EXPECT_EQ(SingleInstance::folderToHandOver(none), std::nullopt);
    LaunchArguments opened;
    opened.openedPaths = { "photos", "/elsewhere" };
    EXPECT_EQ(SingleInstance::folderToHandOver(opened), QFile::encodeName(QDir::current().absoluteFilePath("photos")));
    LaunchArguments option = opened;
    option.pathToScan = "/srv/data";
    EXPECT_EQ(SingleInstance::folderToHandOver(option), "/srv/data");
    // Names are handed over as the bytes they are.
    LaunchArguments latin1;
    latin1.openedPaths = { "./caf\xe9/" };
    EXPECT_EQ(SingleInstance::folderToHandOver(latin1), QFile::encodeName(QDir::currentPath()) + "/caf\xe9");
}

TEST(SingleInstanceTest, ALaterStartHandsItsFolderToTheRunningProgramWhichComesToTheFront)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run the tests under dbus-run-session";
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // Test programs running side by side share the bus: names and paths of their own.
    const QString name = SingleInstance::kBusName + ".test" + pid;
    const QString path = DistributedNotificationCenter::kPath + "/single" + pid;
    BusPeer second("second-start");
    EXPECT_TRUE(SingleInstance::claim(QDBusConnection::sessionBus(), name));
    EXPECT_TRUE(SingleInstance::claim(QDBusConnection::sessionBus(), name)) << "its own name again";
    EXPECT_FALSE(SingleInstance::claim(second.connection(), name));
    EXPECT_TRUE(SingleInstance::claim(QDBusConnection("no such connection"), name)) << "no bus: runs alone";

    // The running program: its scan requests and its window.
    DistributedNotificationCenter running(QDBusConnection::sessionBus(), path);
    FakeScheduler scheduler;
    StartScanningInLaunchedAppManager requests(running, scheduler);
    QList<ScanOptions> scans;
    requests.setStartScaningBlock([&](const ScanOptions& options) { scans.append(options); });
    QWidget window;
    window.showMinimized();
    const SingleInstance instance(&window, running);
    // The bus adds match rules asynchronously: the second start is heard once a sentinel is.
    DistributedNotificationCenter secondCenter(second.connection(), path);
    int sentinels = 0;
    running.addObserver(
        "SingleInstanceSentinel", std::nullopt, [&](const DistributedNotification&) { ++sentinels; });
    for (int attempt = 0; attempt < 25 && sentinels == 0; ++attempt) {
        secondCenter.post("SingleInstanceSentinel");
        static_cast<void>(QTest::qWaitFor([&] { return sentinels > 0; }, 200));
    }
    ASSERT_GT(sentinels, 0);

    testsupport::TempTree tree;
    const QString folder = tree.mkdir("photos");
    ASSERT_TRUE(SingleInstance::handOver(QFile::encodeName(folder), secondCenter, second.connection()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scans.isEmpty(); }, 5000));
    EXPECT_EQ(scans[0].path, QFile::encodeName(QFileInfo(folder).canonicalFilePath()));
    EXPECT_FALSE(window.isMinimized());

    // A folder whose name is not UTF-8 reaches the running program as it is named, not its
    // sibling named with the replacement character.
    const QByteArray latin1 = QFile::encodeName(QFileInfo(tree.root()).canonicalFilePath()) + "/caf\xe9";
    const QByteArray replacement = QFile::encodeName(QFileInfo(tree.root()).canonicalFilePath()) + "/caf\xef\xbf\xbd";
    ASSERT_EQ(::mkdir(latin1.constData(), 0755), 0);
    ASSERT_EQ(::mkdir(replacement.constData(), 0755), 0);
    scheduler.advance(StartScanningInLaunchedAppManager::kMinimumScanRequestIntervalMilliseconds);
    ASSERT_TRUE(SingleInstance::handOver(latin1, secondCenter, second.connection()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scans.size() == 2; }, 5000));
    EXPECT_EQ(scans[1].path, latin1);

    // A start without a folder only brings the running program to the front.
    window.showMinimized();
    ASSERT_TRUE(SingleInstance::handOver(std::nullopt, secondCenter, second.connection()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }, 5000));
    scheduler.advance(StartScanningInLaunchedAppManager::kMinimumScanRequestIntervalMilliseconds);
    EXPECT_EQ(scans.size(), 2);
    QDBusConnection::sessionBus().unregisterService(name);
}
