// Draws the sunburst diagram offscreen at 1440 x 900 and reports frame times:
// (a) a sorted tree of 1,000,000 items, every frame laid out and painted again as after a
//     tree change;
// (b) a volume scan in progress whose one unsorted folder holds 1,000,000 files, every frame
//     being one progress step (the walker's linking between frames is not timed).
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/TreeSorter.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Frames drawn before any time is recorded, so the one-time costs of the first frames stay out of
// the figures.
constexpr int warmUpFrames = 3;
constexpr int measuredFrames = 60;
constexpr int itemCount = 1'000'000;

class ScanningTreeController final : public DiagramTreeController {
public:
    QByteArray processing;
    QByteArray getProcessingVol() const override { return processing; }
    // The bench only draws a growing tree: nothing is scanned, removed or added.
    void doScanFolder(const QByteArray&) override { }
    void stopAction() override { }
    void startAction() override { }
    bool updateAllAfterRemovingFiles(const QByteArrayList&, std::vector<ItemRef>&) override { return false; }
    bool updateAllAfterCreatingFiles(const std::vector<CopiedFileItem>&, const QUrl&, std::vector<ItemRef>&) override
    {
        return false;
    }
    void fileOperationDidSettle() override { }
};

std::int64_t fileSize(std::mt19937_64& random)
{
    // Mostly small files with a long tail of large ones.
    std::lognormal_distribution<double> sizes(9.0, 2.5);
    // The median draw is e^9, about 8,100 bytes. A draw below 1 truncates to 0 and is raised to 1;
    // the tail is cut at 16 GiB.
    return std::clamp<std::int64_t>(std::int64_t(sizes(random)), 1, std::int64_t(1) << 34);
}

// A folder tree of `remaining` items below `folder`: folders of up to 40 entries, 6 levels deep.
void fillFolder(FolderSystemItem* folder, int depth, int& remaining, std::mt19937_64& random)
{
    std::uniform_int_distribution<int> entries(5, 40);
    const int count = std::min(entries(random), remaining);
    // Subfolders wait here until all entries of this folder exist. Filling them at once would
    // spend `remaining` part way through the listing.
    std::vector<FolderSystemItem*> subfolders;
    for (int index = 0; index < count && remaining > 0; ++index) {
        --remaining;
        // With 10 entries, indexes 0, 4 and 8 become folders and the other seven files. At depth 6
        // every entry is a file, which ends the recursion.
        if (depth < 6 && index % 4 == 0) {
            subfolders.push_back(FolderSystemItem::initWithPathSize(
                QByteArray("folder") + QByteArray::number(index), folder, 0, false, 0, false, false));
        } else {
            FileSystemItem::initWithPathSize(
                QByteArray("file") + QByteArray::number(index), folder, fileSize(random), 0, false, false);
        }
    }
    // The budget is shared by reference, so once it reaches 0 the subfolders still waiting stay
    // empty.
    for (FolderSystemItem* subfolder : subfolders)
        fillFolder(subfolder, depth + 1, remaining, random);
}

struct Result {
    double median = 0.0;
    double max = 0.0;
};

// Runs both callbacks 63 times, warm-up included, but times only `frame`. Work that belongs to the
// scene and not to the drawing goes into `betweenFrames`.
Result measure(const std::function<void()>& betweenFrames, const std::function<void()>& frame)
{
    std::vector<double> times;
    for (int index = 0; index < warmUpFrames + measuredFrames; ++index) {
        betweenFrames();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        if (index >= warmUpFrames)
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    // With 60 sorted samples this takes index 30, the upper of the two middle values; the last one
    // is the slowest frame.
    return { times[times.size() / 2], times.back() };
}

// The ring and sector counts are read after the last frame, so for a growing tree they describe
// its final state.
void report(const char* name, const Result& result, RadialController& controller)
{
    std::printf("%s frame-ms-median %.2f\n", name, result.median);
    std::printf("%s frame-ms-max %.2f\n", name, result.max);
    std::printf(
        "%s rings %d sectors %zu\n", name, controller.scene().subLevels(), controller.layout().sectorCount());
}

void renderFrame(RadialView& view, QImage& target)
{
    // render() paints into the image before it returns, so the view need not be shown and the
    // timing covers the painting. Without DrawWindowBackground in the flags, it is not told to put
    // the window background into the image first.
    view.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
}

void sortedTree(RadialView& view, QImage& target)
{
    auto tree = FileSystemTree::create();
    FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
        tree->mainArena(), "/data", nullptr, 0, false, 0, false, false);
    // A fixed seed gives the same tree on every run with the same standard library, which keeps
    // the times comparable.
    std::mt19937_64 random(42);
    int remaining = itemCount;
    // One top folder may run out of depth before the budget is spent, so more are added. Each pass
    // uses at least one item, so the loop ends. The root and the "top" folders come on top of the
    // million.
    while (remaining > 0)
        fillFolder(
            FolderSystemItem::initWithPathSize("top", root, 0, false, 0, false, false), 1, remaining, random);
    // The totals must be there before the sort, which orders by size.
    root->calctotalsize();
    TreeSorter::sortWholeTree(*root);

    auto controller = std::make_shared<RadialController>();
    view.setController(controller);
    controller->setRoot(RadialController::makeRoot(root), true, true);
    const Result result = measure([] {},
        [&] {
            // Nothing changes the tree between these frames, so the recount and the redisplay
            // request are made by hand, inside the timed part.
            controller->scene().countSublevels();
            controller->setNeedsDisplayRadialViewandSelection();
            renderFrame(view, target);
        });
    report("sorted-tree-1M", result, *controller);
}

void scanInProgress(RadialView& view, QImage& target)
{
    auto tree = FileSystemTree::create();
    VolumeSystemItem* volume
        = VolumeSystemItem::initWithPath(*tree, "/mnt/bench", std::int64_t(4) << 40, std::int64_t(1) << 40);
    std::mt19937_64 random(7);
    FolderSystemItem* photos
        = FolderSystemItem::initWithPathSize("Photos", volume, 0, false, 0, false, false);
    // No sort follows, so these million children stay in random size order, which is the case this
    // measurement is about.
    for (int index = 0; index < itemCount; ++index)
        FileSystemItem::initWithPathSize("IMG", photos, fileSize(random) * 40, 0, false, false);
    int remaining = 50'000;
    FolderSystemItem* library
        = FolderSystemItem::initWithPathSize("Library", volume, 0, false, 0, false, false);
    // A single call, unlike the loop in sortedTree, so 50,000 is an upper limit for this folder
    // and not an exact count.
    fillFolder(library, 1, remaining, random);
    volume->calctotalsizeex();

    auto treeController = std::make_shared<ScanningTreeController>();
    treeController->processing = "/mnt/bench";
    // Progress steps come every 0.1 s, so the rings grow as they do in a real scan.
    double now = 0.0;
    // The controller reads this variable as its clock, so animation time moves by exactly 0.1 s a
    // frame, however long the drawing takes.
    auto controller = std::make_shared<RadialController>([&now] { return now; });
    controller->setTreeController(treeController);
    view.setController(controller);
    controller->StartAnimation();
    controller->setRoot(RadialController::makeRoot(volume), true, true);

    // Between frames the walker links another batch and the totals are recomputed.
    FolderSystemItem* incoming
        = FolderSystemItem::initWithPathSize("Incoming", volume, 0, false, 0, false, false);
    const Result result = measure(
        [&] {
            now += 0.1;
            // Over 63 rounds this links 63,000 files, those of the warm-up included. The totals
            // are recomputed afterwards so that the next frame sees the new sizes.
            for (int index = 0; index < 1000; ++index)
                FileSystemItem::initWithPathSize("new", incoming, fileSize(random), 0, false, false);
            volume->calctotalsizeex();
        },
        [&] {
            controller->UpdateRadialStructureDuringProcessByRoot(volume);
            renderFrame(view, target);
        });
    report("scan-unsorted-1M", result, *controller);
}

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen in the environment wins. The default has to be set before QApplication is
    // constructed, because that is when the platform plugin is loaded.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RadialView view;
    view.resize(1440, 900);
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared once before the first frame.
    target.fill(Qt::transparent);
    // Both cases draw through the same view and image; each sets its own controller on the view
    // first.
    sortedTree(view, target);
    scanInProgress(view, target);
    return 0;
}
