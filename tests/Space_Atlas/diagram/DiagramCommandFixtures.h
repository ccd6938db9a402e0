/*
 * Sets up the scene shared by the diagram command tests: a small scanned tree in a radial
 * controller, with recorders in place of the collaborators that would touch files. Collection
 * commands are noted as text in one list, and adding to or releasing from the scene's collection
 * is noted there too, so a test can compare the whole sequence at once. Favourites are a plain set
 * of paths that tests can fill and read. The pointer helpers give points on the known sectors.
 */
#pragma once

#include "PointerFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/DiagramCollectionActions.h"
#include "Space_Atlas/diagram/DiagramFavorites.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

// Records each collection command with the paths of its items; the scene's collection records
// its collects and releases here too.
class RecordingCollectionActions final : public DiagramCollectionActions {
public:
    // An entry is the call's name, a space and the item paths joined by commas, such as "add
    // /data/Docs", in the order the calls came.
    QStringList calls;

    void performRemoveWithItems(const std::vector<ItemRef>& items) override { record("remove", items); }
    void performMoveToFolderWithItems(const std::vector<ItemRef>& items) override { record("move", items); }
    void performCopyToFolderWithItems(const std::vector<ItemRef>& items) override { record("copy", items); }
    void doDeleteItemsToTrash(const std::vector<ItemRef>& items) override { record("trash", items); }
    void doMoveFilesFromArray(const std::vector<ItemRef>& items) override { record("moveNow", items); }
    void doCopyFilesToFolderForItems(const std::vector<ItemRef>& items) override { record("copyNow", items); }

    void record(const char* call, const std::vector<ItemRef>& items)
    {
        QStringList paths;
        for (const ItemRef& item : items)
            paths << item->getFullPath();
        calls << QString::fromLatin1(call) + QLatin1Char(' ') + paths.join(QLatin1Char(','));
    }
};

class FakeFavorites final : public DiagramFavorites {
public:
    // Keyed by full path, so a test can mark a folder by inserting its path without having the
    // item at hand.
    std::set<QString> paths;

    bool isFolderItemFavorite(const FolderSystemItem& folder) const override
    {
        return paths.count(folder.getFullPath()) != 0;
    }
    void addFolderToFavorites(const FolderSystemItem& folder) override { paths.insert(folder.getFullPath()); }
    void removeFolderFromFavorites(const FolderSystemItem& folder) override
    {
        paths.erase(folder.getFullPath());
    }
};

// A folder "Docs" (600) and a file "movie" (400) under the scanned folder "/data", with every
// collaborator of the commands wired.
struct CommandScene {
    PointerHarness harness;
    DiagramTree tree;
    FolderSystemItem* docs;
    FileSystemItem* report;
    FileSystemItem* movie;
    std::shared_ptr<RecordingCollectionActions> actions = std::make_shared<RecordingCollectionActions>();
    std::shared_ptr<FakeFavorites> favorites = std::make_shared<FakeFavorites>();

    CommandScene()
    {
        harness.playSound = false;
        docs = DiagramTree::folder(tree.root, "Docs");
        report = DiagramTree::file(docs, "report", 600);
        movie = DiagramTree::file(tree.root, "movie", 400);
        // The items are in place before finish(), and the root is handed to the controller after
        // it. A test that adds items later has to repeat both steps.
        tree.finish();
        controller().setRoot(tree.diagramRoot(), true, true);
        // The callback holds a plain pointer to the recorder, which the scene's actions member
        // keeps alive. Its bool tells adding from releasing.
        harness.collection->collected
            = [recorder = actions.get()](bool add, const std::vector<ItemRef>& items) {
                  recorder->record(add ? "add" : "release", items);
              };
        controller().setCollectionActions(actions);
        controller().setFavorites(favorites);
    }

    RadialController& controller() { return *harness.controller; }
    // Docs has 600 of 1000 and movie 400, so they take 0 to 0.6 and 0.6 to 1 of the ring; 0.3 and
    // 0.8 are the middles. Changing the sizes can move a point onto the wrong sector.
    static QPointF onDocs() { return PointerHarness::at(0.3, 185); }
    static QPointF onMovie() { return PointerHarness::at(0.8, 185); }
    // The centre of an 800 by 600 diagram, where the root disc lies.
    static QPointF onRoot() { return QPointF(400, 300); }
    // The pointer moves over the diagram to the point.
    void pointAt(QPointF point) { pointerOf(controller()).operateMouseMoveFromRadialView(point); }
};
