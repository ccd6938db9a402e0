/*
 * Builds a small scanned volume in memory and wires a collection controller to recorders for the
 * diagram, the lists and the views. Tests act through the controller's own objects, then compare
 * the recorders' counters and path lists, the texts of the answered alerts and the list's paths
 * with what they expect. Members are destroyed in reverse order, so the controller goes before the
 * recorders, the tree and the defaults it was given. The hidden-files setting is not part of the
 * fixture: it lives in the process's standard defaults, and a test sets it through a scoped
 * object.
 */
#pragma once

#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionDropTarget.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionMenus.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/CollectionPasteboard.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/DoCollectionLists.h"
#include "Space_Atlas/operations/DoCollectionViewListener.h"

#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "VLCommonCocoaControls/AnsweringAlert.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The diagram as the collection sees it: looks paths up in one tree and records what it is told.
class RecordingDiagram : public DoCollectionDiagram {
public:
    // Keeps the raw root pointer without owning it, so the tree must outlive the diagram.
    explicit RecordingDiagram(FolderSystemItem* root)
        : m_root(root)
    {
    }

    // Turns the byte paths the collection works with into QStrings, so expectations can be written
    // as plain lists. Static, because tests also use it on path lists of their own.
    static QStringList decoded(const QByteArrayList& paths)
    {
        QStringList texts;
        for (const QByteArray& path : paths)
            texts << QFile::decodeName(path);
        return texts;
    }

    ItemRef getItemByFilePath(const QByteArray& path) override
    {
        // A path the tree does not know gives a null reference; the check comes first because
        // ref() is called on the found item.
        FileSystemItem* item = m_root->getItemByFilePath(path);
        return item ? item->ref() : nullptr;
    }
    void updateRadialView() override { ++radialUpdates; }
    // Appends one list per call: the outer size counts the calls, and the inner lists tell which
    // paths came together.
    void updateAddedItemsToCollection(const QByteArrayList& paths) override { added << decoded(paths); }
    void updateRemovedItemsInCollection(const QByteArrayList& paths) override { removed << decoded(paths); }
    bool isRootScanned() const override { return rootScanned; }
    bool isProcessingVolume() const override { return processingVolume; }
    bool isSelectedScanningRoot() const override { return showsScanningRoot; }
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths) override
    {
        removedFromTree << decoded(paths);
        return treeChanges;
    }
    // Keeps the target folder as a local path next to the names of its new items, so one call
    // becomes one pair.
    bool updateAllAfterCreatingFiles(const std::vector<CopiedFileItem>& items, const QUrl& folder) override
    {
        QStringList names;
        for (const CopiedFileItem& item : items)
            names << item.getName();
        createdInTree.append({ folder.toLocalFile(), names });
        return treeChanges;
    }
    void startCutAnimation() override { ++cutAnimations; }

    // Plain switches read at the moment of the call: a test can flip one between two calls, and
    // the next question gets the new answer.
    bool rootScanned = false;
    bool processingVolume = false;
    bool showsScanningRoot = false;
    // The answer to the tree updates: whether the shown tree changed.
    bool treeChanges = false;
    QList<QStringList> removedFromTree;
    QList<QPair<QString, QStringList>> createdInTree;
    int cutAnimations = 0;
    int radialUpdates = 0;
    QList<QStringList> added;
    QList<QStringList> removed;

private:
    FolderSystemItem* m_root;
};

class RecordingLists : public DoCollectionLists {
public:
    // Counts the calls that ask to keep the selection. A reload with save false leaves the counter
    // alone, so a count of 1 also shows that true was passed.
    void reloadWithSaveSelection(bool save) override { reloads += save ? 1 : 0; }
    void updateContent() override { ++contentUpdates; }
    int reloads = 0;
    int contentUpdates = 0;
};

class RecordingViews : public DoCollectionViewListener {
public:
    // A new state overwrites the one before, so tests see the latest picture and not how many
    // updates led to it.
    void collectionViewStateChanged(const DoCollectionViewState& state) override { last = state; }
    DoCollectionViewState last;
};

// The hidden-files setting in the process's defaults, which the selection rule reads.
class HiddenFilesSetting {
public:
    // Writes to the standard defaults and not to the fixture's own file. Declare it before the
    // fixture, so that the value is in place for the collection's whole life.
    explicit HiddenFilesSetting(bool allow) { set(allow); }
    ~HiddenFilesSetting()
    {
        // Removes the key instead of writing a value, so the setting does not carry over into
        // later tests of the same process.
        platform::UserDefaults::standard().removeObjectForKey(SelectionRule::allowRemovingHiddenFilesKey);
    }
    void set(bool allow)
    {
        platform::UserDefaults::standard().setBool(SelectionRule::allowRemovingHiddenFilesKey, allow);
    }
};

// A scanned volume at /mnt/disk and a collection wired to a recording diagram, lists and
// views, its alerts answered at once, its own defaults in a temporary file.
//
//   /mnt/disk/a/x, a/y, a/sub/z     /mnt/disk/ab     /mnt/disk/b
//   /mnt/disk/.hid (hidden file)    /mnt/disk/.dot/in (inside a hidden folder)
struct CollectionFixture {
    QTemporaryDir folder;
    // Its file lies in the temporary folder above, which therefore has to be declared first. The
    // empty lambda takes a delay and a callback and runs nothing, so deferred work handed to it
    // does not happen.
    std::unique_ptr<platform::UserDefaults> defaults = std::make_unique<platform::UserDefaults>(
        folder.filePath("defaults.json"), platform::UserDefaultsFile::writeAtomically,
        [](std::chrono::milliseconds, std::function<void()>) {});
    // The items below are created in this tree and the fixture deletes none of them itself, so the
    // tree must be declared before them.
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    VolumeSystemItem* root = VolumeSystemItem::initWithPath(*tree, "/mnt/disk", 1000000, 500000);
    FolderSystemItem* a = FolderSystemItem::initWithPathSize("a", root, 0, false, 0, false, false);
    // File sizes double from 10 to 640, so a sum identifies its files: 170 can only be x and b, 10
    // + 160.
    FileSystemItem* x = FileSystemItem::initWithPathSize("x", a, 10, 0, false, false);
    FileSystemItem* y = FileSystemItem::initWithPathSize("y", a, 20, 0, false, false);
    FolderSystemItem* sub = FolderSystemItem::initWithPathSize("sub", a, 0, false, 0, false, false);
    FileSystemItem* z = FileSystemItem::initWithPathSize("z", sub, 40, 0, false, false);
    FileSystemItem* ab = FileSystemItem::initWithPathSize("ab", root, 80, 0, false, false);
    FileSystemItem* b = FileSystemItem::initWithPathSize("b", root, 160, 0, false, false);
    FileSystemItem* hid = FileSystemItem::initWithPathSize(".hid", root, 320, 0, true, false);
    FolderSystemItem* dot = FolderSystemItem::initWithPathSize(".dot", root, 0, false, 0, true, false);
    // Created without the hidden flag that .hid and .dot get: this file counts as hidden only
    // through the folder above it.
    FileSystemItem* in = FileSystemItem::initWithPathSize("in", dot, 640, 0, false, false);

    // Shared with the alerts the factory makes. The script's shown list holds those alerts and
    // they hold the script, a cycle that lasts until the destructor empties the list.
    std::shared_ptr<AnsweringAlert::Script> alerts = std::make_shared<AnsweringAlert::Script>();
    std::shared_ptr<RecordingDiagram> diagram = std::make_shared<RecordingDiagram>(root);
    std::shared_ptr<RecordingLists> lists = std::make_shared<RecordingLists>();
    std::shared_ptr<RecordingViews> views = std::make_shared<RecordingViews>();
    std::shared_ptr<DoCollectionController> collection;

    // The totals are worked out before the controller exists, so sizes are ready when the first
    // item is collected. The recorders are attached after create, so they see nothing of what
    // happens inside it.
    CollectionFixture()
    {
        root->calctotalsize();
        collection = DoCollectionController::create(*defaults, AnsweringAlert::factory(alerts));
        collection->setDiagram(diagram);
        collection->model().setLists(lists);
        collection->footer().setViewListener(views);
    }
    // The recorded alerts hold their script.
    ~CollectionFixture() { alerts->shown.clear(); }

    static ItemRef ref(FileSystemItem* item) { return item->ref(); }

    // Lists the entries in collection order, so a comparison checks the order too. The returned
    // bool is not needed here: without entries the list stays empty.
    QStringList entryPaths() const
    {
        QByteArrayList paths;
        collection->model().getPathsArray(paths);
        QStringList texts;
        for (const QByteArray& path : paths)
            texts << QFile::decodeName(path);
        return texts;
    }

    // The three rules the list keeps after every change, and the tree's flags agreeing with it.
    void expectInvariants() const
    {
        const auto& entries = collection->model().items();
        std::set<std::string> paths;
        for (const ItemRef& entry : entries) {
            const std::string path = entry->fullPathBytes();
            EXPECT_TRUE(paths.insert(path).second) << "twice: " << path;
            EXPECT_TRUE(entry->isCollected()) << "unflagged: " << path;
            // Compares the entry with the whole list, itself included, so isFolderParent must
            // answer no for equal paths. Both orders of a pair come up, which is why one call with
            // otherPath as the parent is enough.
            for (const ItemRef& other : entries) {
                const std::string otherPath = other->fullPathBytes();
                EXPECT_FALSE(PathComponents::isFolderParent(
                    otherPath, PathComponents::split(otherPath), path, PathComponents::split(path)))
                    << path << " inside " << otherPath;
            }
        }
        // No item of the tree carries the flag without being an entry.
        std::function<void(FileSystemItem*)> visit = [&](FileSystemItem* item) {
            // Matches by path and not by object: if the entry comes from another scan, a flagged
            // item of the same path in this tree is accepted.
            if (item->isCollected()) {
                EXPECT_TRUE(paths.count(item->fullPathBytes())) << "stale flag: " << item->fullPathBytes();
            }
            for (FileSystemItem* child : item->childrenArray())
                visit(child);
        };
        // Walks the fixture's own tree from the root; items of another tree, or cut from their
        // folder, are not reached.
        visit(root);
    }

    QStringList alertTexts() const
    {
        QStringList texts;
        for (const auto& alert : alerts->shown)
            texts << alert->informativeText();
        return texts;
    }
};
