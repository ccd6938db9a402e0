/*
 * Exercises the application delegate with collaborators that record or stay inert: hooks and the
 * rate service write into steps, the diagram writes into its calls, and the bus connection is one
 * that was never opened. A test calls an entry point of the delegate, advances the FakeScheduler
 * where the work is queued, and compares the recorded text. Because hooks and rate service share
 * one list, the order of the launch steps can be checked across both. Scans reach the diagram
 * directly or through the blocks that a launch installs in scanRequests.
 */
#include "Space_Atlas/app/p1AppDelegate.h"
#include "Space_Atlas/app/DistributedNotificationCenter.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/StartScanningInLaunchedAppManager.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The diagram controller's commands, written down.
struct RecordingDiagram : DiagramScanCommands {
    QStringList calls;
    void startScanHomeFolder() override { calls.append("home"); }
    void startScanRootVolume() override { calls.append("root"); }
    void startSoftScanHomeFolder(bool soft) override { calls.append(soft ? "softHome:yes" : "softHome:no"); }
    void startScanFolder(const QByteArray& path) override { calls.append("folder:" + QString::fromUtf8(path)); }
    void addFoldersAndScanFirst(const QByteArrayList& paths) override
    {
        // Joined into one entry, so that the record shows both the order of the folders and that
        // they came in a single call.
        calls.append("folders:" + QString::fromUtf8(paths.join('|')));
    }
    void switch2BiggestTable() override { calls.append("biggest"); }
    void copy() override { calls.append("copy"); }
};

struct RecordingRate : SharedServices::RateService {
    // Points to the fixture's list and has to be set before the first call, as the methods append
    // without a null check.
    QStringList* steps = nullptr;
    // Kept so that a test can call it later, the way the rate service would.
    std::function<void()> presenter;
    void setContactUsPresenter(std::function<void()> p) override
    {
        presenter = std::move(p);
        steps->append("contactUsPresenter");
    }
    void onDidFinishLaunch() override { steps->append("rateLaunch"); }
    void onRemoveCompleted(bool, bool, bool, QWidget*, bool) override { }
};

class AppDelegateTest : public ::testing::Test {
protected:
    AppDelegateTest()
        : defaults(tree.path("defaults.json"))
        , center(QDBusConnection(QStringLiteral("not-connected")))
        , scanRequests(center, scheduler)
        , rate(std::make_shared<RecordingRate>())
        , services(SharedServices::Factories { {}, [this] { return rate; } })
        , diagram(std::make_shared<RecordingDiagram>())
    {
        rate->steps = &steps;
        // Builds a hook that appends its own name. Capturing the pointer is enough because the
        // names are string literals.
        const auto step = [this](const char* name) { return [this, name] { steps.append(name); }; };
        p1AppDelegate::Hooks hooks;
        hooks.setUseSystemFontInterpolation = step("systemFontInterpolation");
        // Tells the fixture's window from any other, so that passing the wrong widget shows up in
        // the order check.
        hooks.setMovableByWindowBackground
            = [this](QWidget* w) { steps.append(w == &window ? "movableWindow" : "movableOther"); };
        hooks.preparePromotion = step("promotion");
        hooks.onGoodMomentToAutoShowNews = step("news");
        hooks.applyStylesToAlerts = step("alertStyles");
        hooks.showSupportDialog = step("supportDialog");
        hooks.createRateWindowController = step("rateWindowController");
        // The explicit reference return type matters: without it the lambda would return
        // SharedServices by value and not the fixture's object.
        delegate = std::make_unique<p1AppDelegate>(
            hooks, scanRequests, scheduler, defaults, [this]() -> SharedServices& { return services; });
        delegate->setWindow(&window);
        delegate->setScanCommands(diagram);
    }

    // Runs the action and returns the application notifications it caused, in order. The list is
    // returned right after the action, so one that is delivered later is not counted.
    QStringList posted(const std::function<void()>& action)
    {
        QStringList names;
        auto owner = std::make_shared<int>(0);
        auto& notifications = platform::NotificationCenter::defaultCenter();
        for (const QString& name : { p1AppDelegate::kApplicationIsDeactivating,
                 p1AppDelegate::kApplicationActivated, p1AppDelegate::kApplicationWillTerminate })
            notifications.addObserver(
                name, owner, [&names](const platform::Notification& n) { names.append(n.name); });
        action();
        return names;
    }

    // Members are initialised in this order, whatever the constructor's list says: the tree before
    // the settings file placed in it, the scheduler and center before scanRequests. The delegate
    // comes last and is thus destroyed first.
    testsupport::TempTree tree;
    platform::UserDefaults defaults;
    FakeScheduler scheduler;
    DistributedNotificationCenter center;
    StartScanningInLaunchedAppManager scanRequests;
    QStringList steps;
    std::shared_ptr<RecordingRate> rate;
    SharedServices services;
    std::shared_ptr<RecordingDiagram> diagram;
    QWidget window;
    std::unique_ptr<p1AppDelegate> delegate;
};

TEST_F(AppDelegateTest, TheLaunchRunsItsStepsInOrderWithTheirDelays)
{
    const QString folder = QDir(tree.mkdir("launch")).canonicalPath();
    // Both are set before the launch, which takes them up in its queued part, once the blocks are
    // installed.
    scanRequests.setStartScanPath(QFile::encodeName(folder));
    scanRequests.setSelectExternalSegmentCommand("selectBiggest");
    window.show();
    delegate->launch({});
    // The news hook is missing from the list because it waits for its own delay, checked at the
    // end of this test.
    EXPECT_EQ(steps,
        (QStringList { "systemFontInterpolation", "movableWindow", "promotion", "alertStyles",
            "contactUsPresenter", "rateLaunch", "rateWindowController" }));
    EXPECT_EQ(defaults.boolForKey(p1AppDelegate::kFullScreenMenuItemEverywhereKey), false);
    EXPECT_TRUE(diagram->calls.isEmpty()); // nothing before the next turn of the main queue

    // Next turn: the blocks are installed; the segment switches at once, before the queued scan.
    scheduler.runDue();
    EXPECT_EQ(scanRequests.launchedAppType(), 3);
    EXPECT_EQ(diagram->calls, (QStringList { "biggest", "folder:" + folder }));

    // The news is absent one millisecond before its delay is over and has run exactly once when it
    // is.
    scheduler.advance(p1AppDelegate::kNewsDelayMilliseconds - 1);
    EXPECT_FALSE(steps.contains("news"));
    scheduler.advance(1);
    EXPECT_EQ(steps.count("news"), 1);
}

TEST_F(AppDelegateTest, ScanRuleForEachKindOfOptions)
{
    const QString folder = QDir(tree.mkdir("dir")).canonicalPath();
    const QString link = tree.symlink("link", "dir");
    const QString file = tree.file("file.txt", 2);
    const QString home = QDir::homePath();
    struct Case {
        QVariantMap options;
        QStringList calls;
    };
    // The number 1 counts as true for home, and home wins over a path. The home folder given as a
    // path becomes a soft home scan, whose flag follows the presence of softRescan: even the value
    // false gives softHome:yes. Links are resolved, while files, missing folders and values of the
    // wrong type cause no call. An empty map passes checkedScanOptions() and scans the root
    // volume, although the manager drops the same map when it arrives as a scan command over the
    // bus.
    const Case table[] = {
        { {}, { "root" } },
        { { { "home", 1 } }, { "home" } },
        { { { "home", true }, { "pathToScan", folder } }, { "home" } },
        { { { "pathToScan", home } }, { "softHome:no" } },
        { { { "pathToScan", home }, { "softRescan", false } }, { "softHome:yes" } },
        { { { "pathToScan", folder } }, { "folder:" + folder } },
        { { { "pathToScan", link } }, { "folder:" + folder } },
        { { { "pathToScan", file } }, {} },
        { { { "pathToScan", "/no/such/folder" } }, {} },
        { { { "pathToScan", 12 } }, {} },
        { { { "pathToScanBytes", QFile::encodeName(folder) } }, { "folder:" + folder } },
        { { { "pathToScanBytes", QFile::encodeName(link) }, { "pathToScan", "/no/such/folder" } },
            { "folder:" + folder } },
        { { { "pathToScanBytes", folder } }, {} },
    };
    for (const Case& c : table) {
        diagram->calls.clear();
        // As a request from another program goes: checked, then applied.
        if (const std::optional<ScanOptions> options = StartScanningInLaunchedAppManager::checkedScanOptions(c.options))
            delegate->applyScanOptions(*options);
        EXPECT_EQ(diagram->calls, c.calls) << c.options.value("pathToScan").toString().toStdString();
    }
}

TEST_F(AppDelegateTest, SegmentRuleSwitchesOnlyToTheBiggestFiles)
{
    // Just two spellings count, the bare command and the one with its prefix. The row starting
    // with x shows that containing or ending in the right text is not enough.
    const std::pair<QString, bool> table[] = {
        { "selectBiggest", true },
        { "selectSegment:selectBiggest", true },
        { "selectOutline", false },
        { "xselectSegment:selectBiggest", false },
        { "", false },
    };
    for (const auto& [command, switches] : table) {
        diagram->calls.clear();
        delegate->applySegmentCommand(command);
        EXPECT_EQ(diagram->calls.contains("biggest"), switches) << command.toStdString();
    }
}

TEST_F(AppDelegateTest, OpeningOneFolderScansItAtOnceAndAnythingElseIsIgnored)
{
    const QString folder = QDir(tree.mkdir("opened")).canonicalPath();
    // The result is true in all three cases, so it does not tell whether a scan was started; only
    // the recorded calls do.
    EXPECT_TRUE(delegate->applicationOpenFile(QFile::encodeName(folder)));
    EXPECT_TRUE(delegate->applicationOpenFile(QFile::encodeName(tree.file("note.txt", 1))));
    EXPECT_TRUE(delegate->applicationOpenFile("/no/such/folder"));
    EXPECT_EQ(diagram->calls, QStringList { "folder:" + folder });
}

TEST_F(AppDelegateTest, OpeningSeveralPassesTheFoldersInOrderAfterAShortDelay)
{
    const QString a = QDir(tree.mkdir("a")).canonicalPath();
    const QString b = QDir(tree.mkdir("b")).canonicalPath();
    const QString c = QDir(tree.mkdir("c")).canonicalPath();
    // Given as c, a, b with an empty path, a file and a missing folder in between. The unusable
    // ones drop out and the rest keep the given order, so they are not sorted.
    delegate->applicationOpenFiles({ QFile::encodeName(c), "", QFile::encodeName(tree.file("f.txt", 1)),
        QFile::encodeName(a), "/no/such/folder", QFile::encodeName(b) });
    scheduler.advance(p1AppDelegate::kOpenFilesDelayMilliseconds - 1);
    EXPECT_TRUE(diagram->calls.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(diagram->calls, (QStringList { "folders:" + QStringList { c, a, b }.join(QLatin1Char('|')) }));

    diagram->calls.clear();
    // When no folder is left, the diagram isn't called at all, not even with an empty list.
    delegate->applicationOpenFiles({ "", "/no/such/folder" });
    scheduler.advance(p1AppDelegate::kOpenFilesDelayMilliseconds);
    EXPECT_TRUE(diagram->calls.isEmpty());
}

TEST_F(AppDelegateTest, LaunchingWithOpenedPaths)
{
    const QString a = QDir(tree.mkdir("a")).canonicalPath();
    const QString b = QDir(tree.mkdir("b")).canonicalPath();
    // A single path is scanned inside launch() itself, before the scheduler runs anything; two or
    // more take the delayed way.
    delegate->launch({ QFile::encodeName(a) });
    EXPECT_EQ(diagram->calls, QStringList { "folder:" + a });
    diagram->calls.clear();
    delegate->launch({ QFile::encodeName(a), QFile::encodeName(b) });
    scheduler.advance(p1AppDelegate::kOpenFilesDelayMilliseconds);
    // A search and not an exact comparison, since advancing the clock also runs whatever else the
    // two launches queued.
    EXPECT_TRUE(diagram->calls.contains("folders:" + a + "|" + b));
}

TEST_F(AppDelegateTest, ActivationChangesBecomeLocalNotifications)
{
    // Losing focus and being hidden are reported under the same name, so observers can't tell them
    // apart.
    EXPECT_EQ(posted([&] { delegate->applicationWillResignActive(); }),
        QStringList { p1AppDelegate::kApplicationIsDeactivating });
    EXPECT_EQ(posted([&] { delegate->applicationWillHide(); }),
        QStringList { p1AppDelegate::kApplicationIsDeactivating });

    ASSERT_FALSE(window.isVisible());
    EXPECT_EQ(posted([&] { delegate->applicationDidBecomeActive(); }),
        QStringList { p1AppDelegate::kApplicationActivated });
    EXPECT_TRUE(window.isVisible()); // an ordered-out window comes back

    // The second call must stay silent, so that observers do their quitting work once.
    EXPECT_EQ(posted([&] {
        delegate->applicationWillTerminate();
        delegate->applicationWillTerminate();
    }),
        QStringList { p1AppDelegate::kApplicationWillTerminate });
    EXPECT_TRUE(delegate->applicationShouldTerminateAfterLastWindowClosed());
}

// Settings are written a moment after a change: quitting writes what is left, including what
// the quit notification's observers store.
TEST_F(AppDelegateTest, QuittingWritesTheSettingsChangedUpToThen)
{
    auto owner = std::make_shared<int>(0);
    // Stores a value while the quit notification is being delivered. It reaches the file only if
    // writing comes after posting.
    platform::NotificationCenter::defaultCenter().addObserver(p1AppDelegate::kApplicationWillTerminate, owner,
        [this](const platform::Notification&) { defaults.setString("lastState", "saved at quit"); });
    defaults.setBool("launched", true);
    delegate->applicationWillTerminate();
    // A second object on the same file reads what was written, where defaults itself would answer
    // from memory.
    platform::UserDefaults stored(tree.path("defaults.json"));
    EXPECT_EQ(stored.boolForKey("launched"), true);
    EXPECT_EQ(stored.stringForKey("lastState"), QString("saved at quit"));
}

TEST_F(AppDelegateTest, TheRateManagersContactUsShowsTheSupportDialogOverTheWindow)
{
    delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(rate->presenter);
    // Finishing the launch has filled the list with its own steps; cleared, it shows only what the
    // presenter does.
    steps.clear();
    rate->presenter();
    EXPECT_EQ(steps, QStringList { "supportDialog" });
    EXPECT_TRUE(window.isVisible());
}

TEST_F(AppDelegateTest, CopyGoesToTheDiagramAndNothingBreaksWithoutOne)
{
    delegate->copy();
    EXPECT_EQ(diagram->calls, QStringList { "copy" });
    // The recording goes with the diagram, so the calls below only have to return. Opening a
    // folder still reports true although nothing can scan it.
    diagram.reset(); // held weakly
    delegate->copy();
    delegate->applyScanOptions({});
    EXPECT_TRUE(delegate->applicationOpenFile(QFile::encodeName(tree.root())));
}

TEST_F(AppDelegateTest, ALaunchWithoutHooksStillRuns)
{
    // No hook is set, and this delegate gets neither a window nor scan commands. Advancing through
    // the news delay reaches the last of the unset hooks, and the type 3 at the end shows that the
    // queued part of the launch ran.
    p1AppDelegate bare(
        {}, scanRequests, scheduler, defaults, [this]() -> SharedServices& { return services; });
    bare.launch({});
    scheduler.advance(p1AppDelegate::kNewsDelayMilliseconds);
    EXPECT_EQ(scanRequests.launchedAppType(), 3);
}

} // namespace
