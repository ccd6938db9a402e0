/*
 * Builds a scan controller that walks real temporary folders, while its timers, alerts, sounds,
 * mount table and neighbouring views are fakes that a test can read or steer. SetUp lays out the
 * tree and the stored favourites, then the volume source and the list, and last the controller,
 * which makeController wires up before it calls awakeFromNib. A test selects a row, calls
 * startAndAwaitReport to run a walk to its report, and then finish to move the fake clock past the
 * closing bar. The mount text and the free byte count are shared with the volume source's
 * callbacks, which read them at each call.
 */
#pragma once

#include "VLCommonCocoaControls/AnsweringAlert.h"

#include "Space_Atlas/access/GrantAccessAlertManager.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "Space_Atlas/scanning/PMProgressIndicatorController.h"
#include "Space_Atlas/scanning/QBProgressIndicator.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "Space_Atlas/scanning/VolumeItemCellView.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// Stands for the diagram's controller: keeps the root it is given and records the calls.
struct FakeDiagram : ScanDiagram {
    // The fake shares ownership of the root. rootItem hands out a bare pointer, which this fake
    // keeps valid only until the next setRoot or the removal of the root's volume.
    std::shared_ptr<VolumeFolderProtocol> root;
    int setRootCalls = 0;
    int pulseStarts = 0;
    int pulseStops = 0;
    int growths = 0;
    int listHandOvers = 0;
    int redraws = 0;
    QStringList removedVolumes;

    VolumeFolderProtocol* rootItem() const override { return root.get(); }
    // Both flags are ignored, and a null root is counted like any other.
    void setRoot(std::shared_ptr<VolumeFolderProtocol> newRoot, bool, bool) override
    {
        root = std::move(newRoot);
        ++setRootCalls;
    }
    void applyRootForLists() override { ++listHandOvers; }
    // Counts an update only if it is for the tree being shown. The comparison uses getObject, so a
    // root that wraps another item matches by the object it returns.
    void UpdateRadialStructureDuringProcessByRoot(VolumeFolderProtocol* scanRoot) override
    {
        if (root && scanRoot == root->getObject())
            ++growths;
    }
    // Records the path, then drops the root if it belongs to that volume. The path compared is
    // that of the topmost parent, or the root's own if it has none: a root at /vol/sub whose top
    // parent is /vol goes when /vol is removed.
    void volumeWasRemoved(const QByteArray& path) override
    {
        removedVolumes.append(path);
        if (root) {
            const FolderSystemItem* top = root->getTopParent();
            if ((top ? top->getFullPath() : root->getFullPath()) == path)
                root.reset();
        }
    }
    void StartAnimation() override { ++pulseStarts; }
    void StopAnimation() override { ++pulseStops; }
    void SuspendAnimation() override { }
    void ResumeAnimation() override { }
    void hideSelectionDuringLiveResize() override { }
    void showSelectionAfterLiveResize() override { }
    void updateRadialView() override { ++redraws; }
};

// Stands for the overview beside the diagram.
struct FakeOverview : ScanOverview {
    QWidget widget;
    QStringList shown; // "row <path>" or "result <path>", with " rescan" or " animated"
    int headerRefreshes = 0;
    QWidget* view() override { return &widget; }
    void updateWithItem(VolumeFolderProtocol* item, bool rescan) override
    {
        shown.append(describe(item) + (rescan ? QStringLiteral(" rescan") : QString()));
    }
    void animateSwitchToScannedStateWithItem(VolumeFolderProtocol* item) override
    {
        shown.append(describe(item) + QStringLiteral(" animated"));
    }
    void refreshItemInfoWithTopLevelItem(const TopLevelItem&) override { ++headerRefreshes; }
    void makeActive() override { }
    // Tells a list row from a scan result by dynamic type: whatever derives from TopLevelItem is a
    // row. A row at /a that is updated for a rescan is recorded as "row /a rescan", and a null
    // item as "nothing".
    static QString describe(VolumeFolderProtocol* item)
    {
        if (!item)
            return QStringLiteral("nothing");
        return (dynamic_cast<TopLevelItem*>(item) ? QStringLiteral("row ") : QStringLiteral("result "))
            + item->getFullPath();
    }
};

// A test fills collected and reviewVisible to decide what the controller is told, and reads the
// two counters to see what it asked for.
struct FakeCollection : ScanCollection {
    QStringList collected;
    int stateUpdates = 0;
    int droppedTrees = 0;
    bool reviewVisible = false;
    bool isReviewWindowVisible() const override { return reviewVisible; }
    void updateState() override { ++stateUpdates; }
    // Appends to the caller's list without clearing it, and returns false if nothing is collected.
    // The names are turned into the bytes the file system uses.
    bool getPathsArray(QByteArrayList& paths) const override
    {
        for (const QString& path : collected)
            paths.append(QFile::encodeName(path));
        return !collected.isEmpty();
    }
    void removeChildrenOfFolderItem(FolderSystemItem&) override { ++droppedTrees; }
};

// Keeps the names in the order they were played, without making a sound.
struct RecordingSound : platform::SoundSink {
    QStringList played;
    void play(const QString& name) override { played.append(name); }
};

// Keeps each value in order. An empty optional is stored as an entry of its own, so a test can
// tell it from a fraction of 0.
struct SilentDock : DockProgressSink {
    QList<std::optional<double>> shown;
    void showProgress(std::optional<double> fraction) override { shown.append(fraction); }
};

// A main window's scan controller over a temp home and tree: a favourite folder "fav" with a
// few files and protected user folders, a fake volume mounted on "vol", answering alerts,
// a fake clock for the controller's timers and fakes for the diagram, overview and
// collection. Walks are real (small folders, a few milliseconds).
struct ScanControllerFixture : ::testing::Test {
    // The order of the members matters, since later ones are built from earlier ones: paths from
    // home, settings from defaults, dock from dockController. Destruction runs the other way, so
    // the controller goes before the objects it was given.
    testsupport::TempHome home;
    testsupport::TempTree tree;
    QTemporaryDir store;
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    RateDialogDefaults settings { defaults };
    PathsGenerator paths { QStringLiteral("ann"), home.home() };
    FakeScheduler clock;
    std::shared_ptr<AnsweringAlert::Script> alertScript = std::make_shared<AnsweringAlert::Script>();
    GrantAccessAlertManager accessAlerts { AnsweringAlert::factory(alertScript) };
    // The mount table text. It is edited in place through the shared pointer, because the volume
    // source's callback holds the same pointer.
    std::shared_ptr<QByteArray> mountInfo = std::make_shared<QByteArray>();
    std::shared_ptr<MountedVolumes> volumes;
    // Free bytes reported for every path. A test changes them by writing through the pointer.
    std::shared_ptr<std::int64_t> freeBytes = std::make_shared<std::int64_t>(2'000'000);
    std::shared_ptr<SilentDock> dockSink = std::make_shared<SilentDock>();
    PMProgressIndicatorController dockController { dockSink, &clock };
    PMProgressIndicator dock { dockController, [] { return qint64(0); } };
    VCGProgressIndicator spinner;
    QLabel status;
    QWidget window;
    std::shared_ptr<FFoldersController> favourites = std::make_shared<FFoldersController>(defaults);
    std::shared_ptr<RecentsController> recents = std::make_shared<RecentsController>(defaults);
    std::unique_ptr<VolumesTableView> table = std::make_unique<VolumesTableView>();
    // It is given a bare pointer to the table, so it is declared after it and destroyed before it.
    std::unique_ptr<VolumesTableController> list;
    std::shared_ptr<FakeDiagram> diagram = std::make_shared<FakeDiagram>();
    std::shared_ptr<FakeOverview> overview = std::make_shared<FakeOverview>();
    std::shared_ptr<FakeCollection> collection = std::make_shared<FakeCollection>();
    std::shared_ptr<RecordingSound> sounds = std::make_shared<RecordingSound>();
    // The sink in use before SetUp, kept so that TearDown can put it back; the sink is shared by
    // the whole process.
    std::shared_ptr<platform::SoundSink> previousSound;
    int preferencesOpened = 0;
    std::shared_ptr<CSTreeController> controller;

    QString fav;
    QString vol;

    void SetUp() override
    {
        fav = tree.mkdir(QStringLiteral("fav"));
        tree.file(QStringLiteral("fav/a.bin"), 4096);
        tree.file(QStringLiteral("fav/sub/b.bin"), 8192);
        vol = tree.mkdir(QStringLiteral("vol"));
        tree.file(QStringLiteral("vol/c.bin"), 4096);
        // Both the home folder and fav are stored before the list controller is built over the
        // same defaults.
        defaults.setStringList(QStringLiteral("FFolders"), { home.home(), fav });
        mount(vol);
        // The callbacks capture the shared pointers, not the fixture, and read the current values
        // at each call. Each path gets a size of 10,000,000 bytes. The last two arguments name
        // paths that are not expected to exist, which keeps the machine's own devices out of the
        // test.
        volumes = std::make_shared<MountedVolumes>([info = mountInfo] { return *info; },
            [free = freeBytes](const QString&) {
                return std::optional<MountedVolumes::Sizes>(MountedVolumes::Sizes { 10'000'000, *free, 100 });
            },
            QStringLiteral("/nonexistent-sys"), QStringLiteral("/nonexistent-dev"));
        // Replaced before the controller exists, so that no sound it plays reaches the real sink.
        previousSound = platform::Sound::setSink(sounds);
        table->resize(260, 520);
        list = std::make_unique<VolumesTableController>(table.get(), favourites, recents, defaults);
        // Comes last, because makeController uses the volume source and the list made above.
        controller = makeController();
    }

    void TearDown() override
    {
        // The controller goes first, while the clock, the list and the views it was given are
        // still alive and the recording sink is still in place.
        controller.reset();
        platform::Sound::setSink(previousSound);
    }

    // Wires a new controller to the fixture's objects. The environment holds bare pointers and a
    // callback into the fixture, so the controller must not outlive it.
    std::shared_ptr<CSTreeController> makeController()
    {
        CSTreeController::Environment environment;
        environment.scheduler = &clock;
        environment.defaults = &defaults;
        environment.settings = &settings;
        environment.accessAlerts = &accessAlerts;
        environment.paths = &paths;
        environment.alertFactory = AnsweringAlert::factory(alertScript);
        environment.volumes = volumes;
        environment.showGrantFullDiskAccess = [this] { ++preferencesOpened; };
        auto made = std::make_shared<CSTreeController>(environment);
        made->setVolumesController(list.get());
        made->setFolderLists(favourites, recents);
        made->setScanDiagram(diagram);
        made->setCollection(collection);
        made->setProgressViews(&dock, &spinner, &status);
        made->setMainWindow(&window);
        made->setOverview(overview, &window);
        // Has to follow the setters, so that the controller wakes with its list, diagram,
        // collection and overview in place.
        made->awakeFromNib();
        return made;
    }

    // Lists a volume mounted on `path` in the fake mount table.
    void mount(const QString& path)
    {
        // Static, so the number keeps growing across the tests of one process and no two mounts
        // share an id.
        static int id = 100;
        QString escaped = path;
        // Fields in the mount table are separated by spaces, so a space inside a path is written
        // as an octal escape: "/my disk" becomes "/my\040disk".
        escaped.replace(QLatin1String(" "), QLatin1String("\\040"));
        // The second placeholder appears twice and is filled in both places: id 100 gives 100 % 90
        // = 10, so the line names device 8:10 and /dev/sdz10.
        mountInfo->append(QStringLiteral("%1 1 8:%2 / %3 rw - ext4 /dev/sdz%2 rw\n")
                              .arg(id)
                              .arg(id % 90)
                              .arg(escaped)
                              .toUtf8());
        ++id;
    }
    // Removes the lines that hold the path between two spaces. Those spaces keep /t/vol from also
    // matching /t/vol2.
    void unmount(const QString& path)
    {
        QList<QByteArray> lines = mountInfo->split('\n');
        lines.removeIf([&](const QByteArray& line) { return line.contains(" " + path.toUtf8() + " "); });
        *mountInfo = lines.join('\n');
    }

    // Finds a row by the encoded bytes of its path, or returns null if there is none. Rows for
    // which the list gives no item are skipped.
    std::shared_ptr<TopLevelItem> rowOf(const QString& path) const
    {
        for (int row = 0; row < list->rows().numberOfRowsInTableView(); ++row) {
            if (const auto item = list->rows().getItemByRow(row); item && item->getPath() == QFile::encodeName(path))
                return item;
        }
        return nullptr;
    }

    // The cell the list shows for the row of `path`.
    VolumeItemCellView* cellOf(const QString& path) const
    {
        // The cell is the widget set on column 0 of the matching row. The cast gives null if that
        // row has no widget or one of another type.
        for (int row = 0; row < list->rows().numberOfRowsInTableView(); ++row) {
            if (const auto item = list->rows().getItemByRow(row); item && item->getPath() == QFile::encodeName(path))
                return qobject_cast<VolumeItemCellView*>(table->indexWidget(list->rows().index(row, 0)));
        }
        return nullptr;
    }

    // A failed ASSERT leaves only this helper, so the calling test runs on with the failure
    // recorded.
    void select(const QString& path)
    {
        ASSERT_TRUE(list->selectVolumeByName(QFile::encodeName(path))) << qPrintable(path);
    }

    CModel& model() const { return *controller->dirwalker(); }

    // Scans the selected row and waits until its walk reports its end (a folder's bar then
    // still has to run to full on the fake clock).
    void startAndAwaitReport()
    {
        // The walk number is read first to prove that one new walk began. Without that check an
        // idle controller would satisfy waitForReport at once, because not processing also ends
        // its wait.
        const std::uint64_t before = model().currentWalk();
        controller->startAction();
        ASSERT_EQ(model().currentWalk(), before + 1);
        waitForReport();
    }
    void waitForReport()
    {
        // Runs the event loop until the controller is in its finishing stage or no longer
        // processing, for at most 10 seconds. The second case covers a walk that ends without a
        // finishing stage.
        QTRY_VERIFY_WITH_TIMEOUT(
            controller->isFinishingWalk() || !controller->isProcessing(), 10'000);
        // The walk's own thread is done when the model has let go of it.
        QTRY_VERIFY_WITH_TIMEOUT(
            !model().currentOperation() || model().currentOperation()->isEnded(), 10'000);
    }
    // Lets the finishing bar run out.
    void finish() { clock.advance(1000); }

    // Reports a walk event, as the model does.
    void post(void (CModel::*event)(const WalkReport&), std::uint64_t walk, std::int64_t countedSize = 0)
    {
        // The event is a pointer to a member of CModel and is called on the controller's own
        // model. Passing a number other than the current walk imitates a report from another walk.
        Q_EMIT (model().*event)(WalkReport { walk, countedSize, false });
    }
};
