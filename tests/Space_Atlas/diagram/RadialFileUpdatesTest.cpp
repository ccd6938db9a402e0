#include "DiagramFixtures.h"

#include <gtest/gtest.h>

namespace {

// The scan controller's side of a removal: the scanned tree cuts the removed items.
class RemovingTreeController final : public DiagramTreeController {
public:
    FolderSystemItem* top = nullptr;
    int removals = 0;

    QString getProcessingVol() const override { return {}; }
    void doScanFolder(const QString&) override { }
    bool updateAllAfterRemovingFiles(const QStringList& paths, std::vector<ItemRef>& resItems) override
    {
        ++removals;
        return top && top->updateRemovingItemsByPaths(paths, resItems);
    }
};

struct RemovalScene {
    DiagramTree tree;
    FolderSystemItem* docs = DiagramTree::folder(tree.root, "docs");
    FolderSystemItem* inner = DiagramTree::folder(docs, "inner");
    FileSystemItem* report = DiagramTree::file(inner, "report.pdf", 40'000);
    FileSystemItem* notes = DiagramTree::file(inner, "notes.txt", 10'000);
    FileSystemItem* other = DiagramTree::file(tree.root, "other.bin", 50'000);
    std::shared_ptr<RemovingTreeController> trees = std::make_shared<RemovingTreeController>();
    std::shared_ptr<RecordingRootListener> listener = std::make_shared<RecordingRootListener>();
    std::shared_ptr<RadialController> controller = std::make_shared<RadialController>([] { return 0.0; });

    RemovalScene()
    {
        tree.finish();
        trees->top = tree.root;
        controller->initRadialParameters(QRectF(0, 0, 800, 600));
        controller->setTreeController(trees);
        controller->setRootListener(listener);
        controller->setRoot(tree.diagramRoot());
    }
};

TEST(RadialFileUpdates, TheCutAnimationLowersTheParentStepByStepToExactlyOldMinusSize)
{
    RemovalScene scene;
    const std::int64_t before = scene.inner->gettotalsize();
    ASSERT_TRUE(scene.controller->updateAllAfterRemovingFiles({ scene.report->fullPath() }));
    EXPECT_TRUE(scene.controller->selectedSectors().empty());

    scene.controller->beginCutAnimation();
    ASSERT_NE(scene.controller->cutAnimation(), nullptr);
    std::int64_t previous = scene.inner->gettotalsize();
    for (double p : { 0.25, 0.5, 0.75 }) {
        scene.controller->cutAnimation()->setCurrentProgress(p);
        const std::int64_t now = scene.inner->gettotalsize();
        EXPECT_LT(now, previous) << p;
        EXPECT_GT(now, before - 40'000) << p;
        previous = now;
    }
    scene.controller->cutAnimation()->setCurrentProgress(1.0);
    EXPECT_EQ(scene.inner->gettotalsize(), before - 40'000);
    EXPECT_EQ(scene.inner->numberOfChildren(), 1u);
    EXPECT_EQ(scene.controller->totalSize(), 60'000);
}

TEST(RadialFileUpdates, ARemovedRootMovesUpToItsParent)
{
    RemovalScene scene;
    scene.controller->setRoot(RadialController::makeRoot(scene.inner));
    ASSERT_TRUE(scene.controller->updateAllAfterRemovingFiles({ scene.inner->fullPath() }));
    EXPECT_EQ(scene.controller->rootItem()->getObject(), static_cast<VolumeFolderProtocol*>(scene.docs));
}

TEST(RadialFileUpdates, ARemovedTopFolderLeavesTheDiagramAndTheListsFirst)
{
    RemovalScene scene;
    scene.controller->fillSectorItem(scene.controller->pointedSector(), scene.other->ref());
    scene.controller->updateAllAfterRemovingFiles({ scene.tree.root->fullPath() });
    EXPECT_EQ(scene.controller->rootItem(), nullptr);
    EXPECT_TRUE(scene.controller->pointedSector().isEmpty());
    ASSERT_FALSE(scene.listener->listRoots.empty());
    EXPECT_EQ(scene.listener->listRoots.back(), nullptr);
}

TEST(RadialFileUpdates, NoPathsChangeNothing)
{
    RemovalScene scene;
    EXPECT_FALSE(scene.controller->updateAllAfterRemovingFiles({}));
    EXPECT_EQ(scene.trees->removals, 0);
    EXPECT_FALSE(scene.controller->updateAllAfterCreatingFiles({}, QUrl::fromLocalFile("/data")));
}

} // namespace
