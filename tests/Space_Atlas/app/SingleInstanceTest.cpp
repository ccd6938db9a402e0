#include "Space_Atlas/app/SingleInstance.h"
#include "BusPeer.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SingleInstanceTest, TheFolderAStartNames)
{
    LaunchArguments none;
    EXPECT_EQ(SingleInstance::folderToHandOver(none), std::nullopt);
    LaunchArguments opened;
    opened.openedPaths = { "photos", "/elsewhere" };
    EXPECT_EQ(SingleInstance::folderToHandOver(opened), QDir::current().absoluteFilePath("photos"));
    LaunchArguments option = opened;
    option.pathToScan = "/srv/data";
    EXPECT_EQ(SingleInstance::folderToHandOver(option), "/srv/data");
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
    QList<QVariantMap> scans;
    requests.setStartScaningBlock([&](const QVariantMap& options) { scans.append(options); });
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
    ASSERT_TRUE(SingleInstance::handOver(folder, secondCenter, second.connection()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scans.isEmpty(); }, 5000));
    EXPECT_EQ(scans[0].value(StartScanningInLaunchedAppManager::kPathToScanKey),
        QFileInfo(folder).canonicalFilePath());
    EXPECT_FALSE(window.isMinimized());

    // A start without a folder only brings the running program to the front.
    window.showMinimized();
    ASSERT_TRUE(SingleInstance::handOver(std::nullopt, secondCenter, second.connection()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }, 5000));
    EXPECT_EQ(scans.size(), 1);
    QDBusConnection::sessionBus().unregisterService(name);
}
