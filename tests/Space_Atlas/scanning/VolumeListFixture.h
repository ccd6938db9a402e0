/*
 * Builds a working volume list for tests, with real folder lists, table and controller over temp
 * folders and a fake in place of the scan controller. SetUp() creates the volumes and the
 * controller but adds no rows; a test calls fill() for that, then acts on the table or controller.
 * Results are read from the fake's counters and logs or from rowNames(). Timed effects happen when
 * the test advances the clock.
 */
#pragma once

#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/VolumeDescription.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scan/VolumeItemGroup.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableScanController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "platform/UserDefaults.h"
#include "support/FakeScheduler.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

// Stands where the main window's scan controller will be: records what the list asks.
struct FakeScanController : VolumesTableScanController {
    // Set by the test to pretend a scan is running. The start and stop methods leave it alone.
    std::optional<QByteArray> processingPath;
    // Counts both ways of starting, startAction() and startWalkOfPath().
    int starts = 0;
    int stops = 0;
    int sizeRefreshes = 0;
    int folderChoices = 0;
    int overviewActivations = 0;
    // Rows in the order they were reported. The shared pointers keep them alive even after they
    // leave the list.
    std::vector<std::shared_ptr<TopLevelItem>> shownRows;
    // Plain pointers for identity checks; nothing here keeps the roots alive.
    std::vector<FolderSystemItem*> droppedCollections;
    // One "verb path" entry per call, so a single comparison checks the kind, the target and the
    // order.
    std::vector<QString> finderCalls;
    // The list's selected path when a scan was asked for.
    std::function<QByteArray()> selectedPath;
    QStringList startedPaths;

    std::optional<QByteArray> getProcessingVol() const override { return processingPath; }
    // The call carries no path, so the list is asked for its selection at this very moment. A
    // selection made too late would therefore show up as a wrong path. Without the callback only
    // the counter grows.
    void startAction() override
    {
        ++starts;
        if (selectedPath)
            startedPaths.append(QString::fromUtf8(selectedPath()));
    }
    void startWalkOfPath(const QByteArray& path) override
    {
        ++starts;
        startedPaths.append(QString::fromUtf8(path));
    }
    void stopAction() override { ++stops; }
    void simpleUpdateVolumesInfo(VolumesTableController&) override { ++sizeRefreshes; }
    void actionScanFolder() override { ++folderChoices; }
    void didSelectionChange(const std::shared_ptr<TopLevelItem>& row) override { shownRows.push_back(row); }
    void removeChildrenOfFolderItem(FolderSystemItem& root) override { droppedCollections.push_back(&root); }
    void makeOverviewActive() override { ++overviewActivations; }
    // Logs the first item's path only, so the vector must not be empty and further items leave no
    // trace.
    void openFileItemsInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override
    {
        finderCalls.push_back(QStringLiteral("reveal ") + items.front()->getPath());
    }
    void openQuickLookInFinder(const std::shared_ptr<TopLevelItem>& item) override
    {
        finderCalls.push_back(QStringLiteral("quicklook ") + item->getPath());
    }
    void openItemInfoInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override
    {
        finderCalls.push_back(QStringLiteral("info ") + items.front()->getPath());
    }
    void openQuickLookInFinderIfVisible(const std::shared_ptr<TopLevelItem>& item) override
    {
        finderCalls.push_back(QStringLiteral("quicklook-if-visible ") + item->getPath());
    }
};

// A described volume mounted on a temp folder: `protocol` empty for a network volume.
inline std::shared_ptr<VolumeItem> makeVolume(const QString& mountPoint, const QString& name,
    const QString& protocol, bool removable = false, int mediaClass = 0)
{
    VolumeDescription description;
    // Paths are kept as encoded bytes, while names stay QString.
    description.path = QFile::encodeName(mountPoint);
    description.name = name;
    // Fixed figures shared by every volume made here: 500'000'000'000 bytes in total,
    // 120'000'000'000 of them free.
    description.size = 500'000'000'000;
    description.freeSize = 120'000'000'000;
    description.nodes = 1000;
    description.removable = removable;
    description.network = protocol.isEmpty(); // no device protocol: a network share here
    // A network volume gets no device, so mediaClass is ignored for it, while removable is still
    // kept in the description itself.
    if (!protocol.isEmpty()) {
        BlockDeviceInfo device;
        device.name = name;
        device.protocol = protocol;
        device.removable = removable;
        device.mediaClass = mediaClass;
        description.device = device;
    }
    return std::make_shared<VolumeItem>(description);
}

// A temp home and tree, a defaults store, the two folder lists and a list over them,
// driven by a fake scan controller; the list's slides and delays run on a hand-moved clock.
struct VolumeListFixture : ::testing::Test {
    FakeScheduler clock;
    testsupport::TempHome home;
    testsupport::TempTree tree;
    // Declared before the defaults, whose initializer needs this directory's path.
    QTemporaryDir store;
    // One store for both folder lists and the controller. It outlives a replaced controller, which
    // is how a test plays a restart.
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    std::shared_ptr<FFoldersController> favourites = std::make_shared<FFoldersController>(defaults);
    std::shared_ptr<RecentsController> recents = std::make_shared<RecentsController>(defaults);
    // Controllers receive a weak reference, so this member is what keeps the fake alive.
    std::shared_ptr<FakeScanController> scan = std::make_shared<FakeScanController>();
    std::unique_ptr<VolumesTableView> table = std::make_unique<VolumesTableView>();
    // Declared after the table so that it is destroyed first, since it was given the table as a
    // raw pointer.
    std::unique_ptr<VolumesTableController> controller;

    std::shared_ptr<VolumeItem> internalDisk;
    std::shared_ptr<VolumeItem> usbStick;
    std::shared_ptr<VolumeItem> secondInternal;

    // "system" and "data" have the same protocol and so share a section, while the removable USB
    // stick goes to another one.
    void SetUp() override
    {
        internalDisk = makeVolume(tree.mkdir(QStringLiteral("vol/system")), QStringLiteral("system"),
            QStringLiteral("PCI-Express"));
        usbStick = makeVolume(tree.mkdir(QStringLiteral("vol/stick")), QStringLiteral("stick"),
            QString::fromLatin1(BlockDeviceInfo::kUsb), true);
        secondInternal = makeVolume(
            tree.mkdir(QStringLiteral("vol/data")), QStringLiteral("data"), QStringLiteral("PCI-Express"));
        table->resize(260, 520);
        controller = makeController();
    }

    // Builds a controller for the table held at that moment, so a test that replaces the table has
    // to call this afterwards. The new controller is returned rather than stored.
    std::unique_ptr<VolumesTableController> makeController()
    {
        // Set before the controller exists, so no timed work can start on a different scheduler.
        table->setScheduler(clock);
        auto made = std::make_unique<VolumesTableController>(table.get(), favourites, recents, defaults);
        made->setScanController(WeakReference<VolumesTableScanController>(scan));
        // The raw pointer stays valid when the unique_ptr is moved out, because the object itself
        // does not move. A later makeController() call replaces the callback with one for the new
        // list.
        scan->selectedPath = [list = made.get()] { return list->getSelectedVolume(); };
        return made;
    }

    // The fill the scan controller runs.
    void fill(const std::vector<std::shared_ptr<VolumeItem>>& volumes)
    {
        // Starts from no rows, so a second fill replaces the first instead of adding to it.
        controller->resetVolumesArray();
        controller->rows().addVolumes(volumes);
        // Also adds the "Folders" header and the chooser row when both lists are empty. A home
        // favourite goes in front of the volumes even though it is added after them.
        controller->rows().addFFolders(favourites->getFoldersArray(), recents->getFoldersArray());
        // The rows were changed directly, so the table is brought up to date last.
        controller->reloadData(false);
    }

    // One line per row: "# Title" for a header, the row's name, "+" for the choose-folder row.
    QStringList rowNames() const
    {
        QStringList names;
        // An entry is a group, an item or a string, and the string is the chooser. One internal
        // disk alone gives "# Storages", "system", "# Folders", "+".
        for (const auto& entry : controller->rows().entries()) {
            if (const auto* group = std::get_if<std::shared_ptr<VolumeItemGroup>>(&entry))
                names.append(QStringLiteral("# ") + (*group)->groupName());
            else if (const auto* item = std::get_if<std::shared_ptr<TopLevelItem>>(&entry))
                names.append((*item)->getName());
            else
                names.append(QStringLiteral("+"));
        }
        return names;
    }
};
