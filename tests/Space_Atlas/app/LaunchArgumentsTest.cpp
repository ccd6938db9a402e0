/*
 * Checks how the command line becomes launch requests and how these take effect.
 * LaunchArguments::read sorts raw argument bytes into a segment command, a folder to scan, a suite
 * flag and opened paths; apply then passes them to a StartScanningInLaunchedAppManager and, for a
 * suite launch, to the analytics service. Paths stay byte arrays up to the manager, which hands
 * back a QString. Real folders from a TempTree stand behind the path cases, because a path to scan
 * is kept only when it names an existing folder.
 */
#include "Space_Atlas/app/LaunchArguments.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

namespace {

// Keeps the service numbers in call order, so one comparison checks both how often the launch was
// reported and with what number.
struct CountingAnalytics : SharedServices::AnalyticsService {
    QList<int> launches;
    void onLaunchedFromQBP2WithService(int service) override { launches.append(service); }
};

// Resolves links as well as encoding, since the temp folder may itself lie behind a symbolic link.
// QDir gives an empty string for a path that does not exist, so call this only for folders already
// made.
QByteArray canonical(const QString& path)
{
    return QFile::encodeName(QDir(path).canonicalPath());
}

// Encodes without resolving links: this is the argument as a caller would pass it, while
// canonical() gives the form expected back.
QByteArray bytes(const QString& text)
{
    return QFile::encodeName(text);
}

} // namespace

TEST(LaunchArgumentsTest, TheThreeFormsAndOpenedPaths)
{
    testsupport::TempTree tree;
    const QByteArray first = bytes(tree.mkdir("first"));
    const QString second = tree.mkdir("second");
    // The folder's own name repeats the prefix, so the argument reads
    // "pathToScan:<root>/pathToScan:inside". Removing every occurrence would leave a path that
    // does not exist, and the row would get no path.
    const QString inside = tree.mkdir("pathToScan:inside");
    // Exists but is no folder. Placed after a good path in the table, it shows that a rejected
    // path does not erase the one accepted before it.
    const QByteArray file = bytes(tree.file("file.txt", 1));
    const QByteArray suite = "launcher::com.velmora.Quenby-PRO-SIII";
    struct Case {
        const char* what;
        QByteArrayList arguments;
        std::optional<QString> segment;
        std::optional<QByteArray> path;
        bool fromSuite;
        QByteArrayList opened;
    };
    const Case table[] = {
        { "nothing", { "/usr/bin/space-atlas" }, std::nullopt, std::nullopt, false, {} },
        { "later path wins", { "app", "pathToScan:" + first, "pathToScan:" + bytes(second) }, std::nullopt,
            canonical(second), false, {} },
        { "a path that is not a folder is ignored", { "app", "pathToScan:" + first, "pathToScan:" + file },
            std::nullopt, canonical(QFile::decodeName(first)), false, {} },
        { "a missing path is ignored", { "app", "pathToScan:/no/such/folder" }, std::nullopt, std::nullopt,
            false, {} },
        { "an empty path is ignored", { "app", "pathToScan:" }, std::nullopt, std::nullopt, false, {} },
        { "the prefix is removed once", { "app", "pathToScan:" + bytes(inside) }, std::nullopt, canonical(inside),
            false, {} },
        { "segment", { "app", "selectSegment:selectBiggest" }, "selectBiggest", std::nullopt, false, {} },
        { "any segment word is kept", { "app", "selectSegment:other" }, "other", std::nullopt, false, {} },
        { "later segment wins", { "app", "selectSegment:a", "selectSegment:selectBiggest" }, "selectBiggest",
            std::nullopt, false, {} },
        { "prefix inside the value stays", { "app", "selectSegment:selectSegment:x" }, "selectSegment:x",
            std::nullopt, false, {} },
        { "suite launcher", { "app", suite }, std::nullopt, std::nullopt, true, {} },
        { "suite identifier inside", { "app", "launcher::source=com.velmora.Quenby-PRO-SIII;x" },
            std::nullopt, std::nullopt, true, {} },
        { "other launcher ignored", { "app", "launcher::com.example.other" }, std::nullopt, std::nullopt,
            false, {} },
        { "suite identifier without launcher form", { "app", "com.velmora.Quenby-PRO-SIII" }, std::nullopt,
            std::nullopt, false, { "com.velmora.Quenby-PRO-SIII" } },
        { "options are never paths", { "app", "-platform", "--help", first, "" }, std::nullopt, std::nullopt,
            false, { first } },
        { "the program path is no opened path", { first }, std::nullopt, std::nullopt, false, {} },
    };
    // Each row is read on its own, and `what` is printed on failure because the line number is the
    // same for all rows.
    for (const Case& c : table) {
        const LaunchArguments read = LaunchArguments::read(c.arguments);
        EXPECT_EQ(read.selectSegmentCommand, c.segment) << c.what;
        EXPECT_EQ(read.pathToScan, c.path) << c.what;
        EXPECT_EQ(read.launchedFromSuite, c.fromSuite) << c.what;
        EXPECT_EQ(read.openedPaths, c.opened) << c.what;
    }
}

// A folder name that is not UTF-8 reaches the scan as the bytes it is named with.
TEST(LaunchArgumentsTest, PathsAreTheBytesTheSystemHands)
{
    testsupport::TempTree tree;
    // The hyphen ends the hex escape, as it is no hex digit. Neither \xe9 before a hyphen nor \xff
    // is valid UTF-8, so a detour through QString could not be relied on to give these bytes back.
    const QByteArray folder = QFile::encodeName(tree.root()) + "/caf\xe9-\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // argv needs writable char pointers, so the strings live in named arrays that outlast the
    // call.
    QByteArray program("space-atlas");
    QByteArray scan = "pathToScan:" + folder;
    QByteArray opened = folder;
    char* argv[] = { program.data(), scan.data(), opened.data() };
    const QByteArrayList arguments = LaunchArguments::arguments(3, argv);
    EXPECT_EQ(arguments, (QByteArrayList { program, scan, opened }));
    const LaunchArguments read = LaunchArguments::read(arguments);
    ASSERT_TRUE(read.pathToScan);
    // The expected path is resolved in bytes as well. With a null buffer realpath allocates the
    // result, which has to be freed here.
    char* real = ::realpath(folder.constData(), nullptr);
    ASSERT_TRUE(real);
    EXPECT_EQ(*read.pathToScan, QByteArray(real));
    std::free(real);
    // An opened path comes back exactly as given, unlike the path to scan, which is compared with
    // its resolved form.
    EXPECT_EQ(read.openedPaths, QByteArrayList { folder });
}

TEST(LaunchArgumentsTest, AppliedToTheScanRequestsAndTheAnalytics)
{
    testsupport::TempTree tree;
    // No connection of this name was opened, so Qt yields a disconnected one and the test needs no
    // session bus.
    DistributedNotificationCenter center(QDBusConnection(QStringLiteral("not-connected")));
    FakeScheduler scheduler;
    StartScanningInLaunchedAppManager manager(center, scheduler);
    auto analytics = std::make_shared<CountingAnalytics>();
    int created = 0;
    std::optional<SharedServices> services;
    // Builds the services on the first call and returns the same object afterwards; `created`
    // counts the builds, which shows whether apply asked for them at all.
    const auto sharedServices = [&]() -> SharedServices& {
        if (!services) {
            ++created;
            services.emplace(SharedServices::Factories { [&] { return analytics; }, {} });
        }
        return *services;
    };

    LaunchArguments::read({ "app", "selectSegment:selectBiggest" }).apply(manager, sharedServices);
    EXPECT_EQ(manager.selectSegmentCommand(), "selectBiggest");
    EXPECT_EQ(manager.pathToScan(), std::nullopt);
    EXPECT_EQ(created, 0); // the services exist only after a launch by the suite

    LaunchArguments::read({ "app", "pathToScan:" + bytes(tree.root()), "launcher::com.velmora.Quenby-PRO-SIII" })
        .apply(manager, sharedServices);
    // The manager gives the path as text, so it is compared with the QString form and not with
    // canonical().
    EXPECT_EQ(manager.pathToScan(), QDir(tree.root()).canonicalPath());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(analytics->launches, QList<int> { 1 });
}
