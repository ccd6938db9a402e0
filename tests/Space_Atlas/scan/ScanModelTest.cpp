/*
 * Walks small temporary folders that an injected mount table presents as a mounted volume, and
 * checks the special items that account for used space the walk did not count. The fixture
 * measures its tree, setGap fixes the used space, and prepare hands volumes and estimate to the
 * model, all before StartWalkWithPath. That call returns the root at once while the walk goes on,
 * and a recorder attached beforehand collects the walk's events. Tree and totals are compared with
 * the used space once waitForEnd has seen the closing event.
 */
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/CSWalkOperation.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"
#include "WalkTestSupport.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

namespace {

using walktest::WalkRecorder;
namespace WalkEvent = walktest::WalkEvent;

constexpr std::int64_t MB = 1'000'000;

// A fixture folder that the model takes for a mounted volume of the given used space.
struct MountedFolderFixture {
    testsupport::TempTree tree;
    std::int64_t counted = 0; // what the walk will count
    // Both sizes stay 0 until setGap runs, so a test that calls prepare has to call setGap first.
    std::int64_t capacity = 0;
    std::int64_t free = 0;

    explicit MountedFolderFixture(int folders = 3, int filesPerFolder = 4)
    {
        for (int folder = 0; folder < folders; ++folder) {
            for (int file = 0; file < filesPerFolder; ++file)
                tree.file(QString("f%1/sub/file%2.bin").arg(folder).arg(file), 5'000 * (file + 1));
        }
        // Measured from the finished tree, so it has to follow the loops; files added later would
        // be missing from it.
        counted = walktest::expectedBelow(tree.root()).bytes;
    }

    // The volume's used space is what the walk counts plus `gap`.
    void setGap(std::int64_t gap)
    {
        // Free space always comes out as 1,000 MB. With a gap of 100 MB the capacity is counted +
        // 1,100 MB, which leaves counted + 100 MB used.
        capacity = counted + gap + 1'000 * MB;
        free = capacity - counted - gap;
    }

    std::shared_ptr<MountedVolumes> volumes() const
    {
        QString escaped = tree.root();
        // Fields of a mount line are separated by spaces, so a space inside the path is written as
        // the octal escape \040; left as it is, it would cut the mount point short.
        escaped.replace(" ", "\\040");
        const QByteArray line = QString("100 1 8:99 / %1 rw - ext4 /dev/sdz9 rw\n").arg(escaped).toUtf8();
        // The lambdas get copies and hold no reference to the fixture. A setGap after this call
        // therefore does not change a volume source already made.
        const std::int64_t total = capacity;
        const std::int64_t available = free;
        return std::make_shared<MountedVolumes>([line] { return line; },
            [total, available](const QByteArray&) {
                return std::optional<MountedVolumes::Sizes>(MountedVolumes::Sizes { total, available, 1000 });
            },
            "/nonexistent-sys", "/nonexistent-dev");
    }

    // The volume source has to be in place before enumerateVolumes runs, or the model would not
    // list the fixture's tree as a volume. An empty purgeable leaves the model's own estimate in
    // use, which is a different case from an injected estimate of 0.
    void prepare(CModel& model, std::optional<std::uint64_t> purgeable) const
    {
        model.setVolumeSource(volumes());
        if (purgeable) {
            const std::uint64_t bytes = *purgeable;
            model.setPurgeableSpaceEstimate([bytes](const QUrl&) { return bytes; });
        }
        model.enumerateVolumes();
    }
};

// Looks only at the direct children of the root and returns the first match, or null when there is
// none. The cast relies on these three queries being true for special items alone.
SpecialSystemItem* specialItem(FolderSystemItem* root, SpecialSystemItemType type)
{
    for (FileSystemItem* child : root->childrenArray()) {
        if ((type == SpecialSystemItemType::Unscanned && child->isUnscanned())
            || (type == SpecialSystemItemType::Inaccessible && child->isInaccessible())
            || (type == SpecialSystemItemType::Purgeable && child->isPurgeable()))
            return static_cast<SpecialSystemItem*>(child);
    }
    return nullptr;
}

// One row of the table: gap is used space minus counted space. An empty expected item means that
// it must be absent from the tree, not present with size 0.
struct SpecialCase {
    std::int64_t gap;
    std::optional<std::uint64_t> purgeable; // none: no estimate source, the system's (0 on Linux)
    std::optional<std::int64_t> purgeableItem;
    std::optional<std::int64_t> inaccessibleItem;
};

class SpecialItems : public testing::TestWithParam<SpecialCase> { };

TEST_P(SpecialItems, explainTheGapBetweenUsedAndCountedSpace)
{
    const SpecialCase& c = GetParam();
    MountedFolderFixture volume;
    volume.setGap(c.gap);
    CModel model;
    volume.prepare(model, c.purgeable);
    WalkRecorder recorder(model);
    const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    ASSERT_TRUE(root->isVol());
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    ASSERT_EQ(recorder.count(WalkEvent::finished), 1);

    SpecialSystemItem* purgeable = specialItem(root.get(), SpecialSystemItemType::Purgeable);
    SpecialSystemItem* inaccessible = specialItem(root.get(), SpecialSystemItemType::Inaccessible);
    // A missing item becomes an empty optional, so one comparison covers both presence and size.
    EXPECT_EQ(purgeable ? std::optional(purgeable->size()) : std::nullopt, c.purgeableItem);
    EXPECT_EQ(inaccessible ? std::optional(inaccessible->size()) : std::nullopt, c.inaccessibleItem);
    EXPECT_FALSE(specialItem(root.get(), SpecialSystemItemType::Unscanned));
    // For a gap of 100 MB with 40 MB purgeable this is counted + 40 MB + 60 MB, the used space
    // exactly. In the row with 120 MB purgeable the total exceeds the used space by 20 MB, because
    // the estimate is not cut down to the gap.
    EXPECT_EQ(
        root->gettotalsize(), volume.counted + c.purgeableItem.value_or(0) + c.inaccessibleItem.value_or(0));
    if (inaccessible) {
        EXPECT_EQ(root->childrenArray().back(), inaccessible); // sorted last
    }
    std::int64_t items = 0;
    int mismatches = 0;
    walktest::leafSum(root.get(), items, mismatches);
    EXPECT_EQ(mismatches, 0);
    auto* volumeRoot = static_cast<VolumeSystemItem*>(root.get());
    // Level 0 has to include the special items as well, not just the bytes the walk counted.
    EXPECT_EQ(volumeRoot->maxSizesByLevels()[0], root->gettotalsize());
    EXPECT_TRUE(root->isMaxSizesValid());
    // The last progress names the final total.
    EXPECT_EQ(recorder.events[recorder.events.size() - 2].countedSize, root->gettotalsize());
}

// The inaccessible size is the gap minus the purgeable estimate: 100 MB less 40 MB leaves 60 MB,
// and an estimate one byte below the gap still leaves an item of 1 byte. At a difference of zero
// or less the item is absent. With no gap at all, even an estimate of 5 MB yields no purgeable
// item.
INSTANTIATE_TEST_SUITE_P(Table, SpecialItems,
    testing::Values(SpecialCase { 0, 5 * MB, std::nullopt, std::nullopt }, // counted = used: nothing
        SpecialCase { 100 * MB, 40 * MB, 40 * MB, 60 * MB },
        SpecialCase { 100 * MB, 0, std::nullopt, 100 * MB }, // nothing purgeable: no item
        SpecialCase { 100 * MB, std::nullopt, std::nullopt, 100 * MB },
        SpecialCase { 100 * MB, 100 * MB, 100 * MB, std::nullopt },
        SpecialCase { 100 * MB, 100 * MB - 1, 100 * MB - 1, 1 },
        // Purgeable beyond the gap: never an inaccessible item below one byte.
        SpecialCase { 100 * MB, 120 * MB, 120 * MB, std::nullopt }));

// On the volume's own root these numbers would give a purgeable item of 5 MB and an inaccessible
// one of 95 MB; a walk that starts at a folder below it must add neither.
TEST(ScanModel, aFolderRootNeverGetsSpecialItems)
{
    MountedFolderFixture volume;
    volume.setGap(100 * MB);
    CModel model;
    volume.prepare(model, 5 * MB);
    WalkRecorder recorder(model);
    // A folder inside the volume: the volume shares the start of its path.
    const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(volume.tree.path("f1")), 0);
    EXPECT_FALSE(root->isVol());
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    // The model may hold no operation once the walk has ended, hence the null test. If one is
    // still there, it must not have a purgeable reading attached.
    EXPECT_FALSE(model.currentOperation() && model.currentOperation()->purgeableGetOperation());
    for (FileSystemItem* child : root->childrenArray())
        EXPECT_FALSE(child->isUnscanned() || child->isInaccessible() || child->isPurgeable());
}

TEST(ScanModel, stopDuringAWalkEndsWithTheCanceledReportOnlyAndNewWalksWork)
{
    // 60 folders of 30 files make 1,800 files, enough for the walk to be still under way when the
    // stop comes.
    MountedFolderFixture volume(60, 30);
    volume.setGap(50 * MB);
    const std::int64_t occupied = volume.capacity - volume.free;
    CModel model;
    volume.prepare(model, 2 * MB);
    ScanningStateObserver observer;
    WalkRecorder recorder(model);

    std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    const std::uint64_t first = model.currentWalk();
    // Held here so that its canceled state can be asked after the walk has ended, whatever the
    // model does with its own pointer.
    const std::shared_ptr<CSWalkOperation> operation = model.currentOperation();
    model.StopWalking();
    // The start path is cleared by the stop itself, before the canceled report has arrived.
    EXPECT_FALSE(model.startPath());
    ASSERT_TRUE(specialItem(root.get(), SpecialSystemItemType::Unscanned)); // at once
    ASSERT_TRUE(recorder.waitForEnd(first, 5000));
    EXPECT_TRUE(operation->wasCancelled());
    EXPECT_EQ(recorder.count(WalkEvent::canceled, first), 1);
    EXPECT_EQ(recorder.count(WalkEvent::finished), 0);
    EXPECT_EQ(recorder.events.back().name, WalkEvent::canceled);

    // The unscanned item is what is still unexplained at the very end.
    std::int64_t items = 0;
    int mismatches = 0;
    const std::int64_t leaves = walktest::leafSum(root.get(), items, mismatches);
    EXPECT_EQ(mismatches, 0);
    // Looked up again after the end, since the item found right after the stop need not have its
    // final size.
    SpecialSystemItem* unscanned = specialItem(root.get(), SpecialSystemItemType::Unscanned);
    SpecialSystemItem* purgeable = specialItem(root.get(), SpecialSystemItemType::Purgeable);
    ASSERT_TRUE(purgeable);
    EXPECT_EQ(purgeable->size(), 2 * MB);
    EXPECT_FALSE(specialItem(root.get(), SpecialSystemItemType::Inaccessible));
    // leafSum includes the special items, so they are taken off to get the bytes the walk really
    // reached.
    const std::int64_t counted = leaves - purgeable->size() - (unscanned ? unscanned->size() : 0);
    EXPECT_LT(counted, volume.counted);
    ASSERT_TRUE(unscanned);
    // Used space is the full count plus 50 MB. With 2 MB purgeable, the unscanned item is
    // therefore 48 MB plus whatever part of the files the walk had not reached.
    EXPECT_EQ(unscanned->size(), occupied - counted - 2 * MB);
    EXPECT_EQ(root->gettotalsize(), occupied);

    // A new walk right after runs to its end.
    recorder.events.clear();
    root = model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    EXPECT_EQ(recorder.count(WalkEvent::finished, model.currentWalk()), 1);
    // The first walk's events were cleared before the restart, so a canceled report counted here
    // would have come late or from the new walk.
    EXPECT_EQ(recorder.count(WalkEvent::canceled), 0);
    EXPECT_FALSE(specialItem(root.get(), SpecialSystemItemType::Unscanned));
    EXPECT_EQ(root->gettotalsize(), occupied);
}

TEST(ScanModel, aStoppedVolumeWalkWithNothingPurgeableGetsNoPurgeableItem)
{
    MountedFolderFixture volume(20, 10);
    volume.setGap(50 * MB);
    CModel model;
    // No estimate is injected, so the test depends on the system's own reading being 0. The whole
    // 50 MB gap then falls to the unscanned item.
    volume.prepare(model, std::nullopt);
    WalkRecorder recorder(model);
    const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    model.StopWalking();
    // After a stop, currentWalk still has to name the stopped walk, or this would wait for the
    // wrong end.
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    EXPECT_FALSE(specialItem(root.get(), SpecialSystemItemType::Purgeable));
    EXPECT_TRUE(specialItem(root.get(), SpecialSystemItemType::Unscanned));
    EXPECT_EQ(root->gettotalsize(), volume.capacity - volume.free);
}

// Room for the root's block and one more: the walker given a sub-folder runs out of memory
// at its first item (see the walk-stop tests).
TEST(ScanModel, aVolumeWalkThatRunsOutOfMemoryCallsWhatItCouldNotReadUnscanned)
{
    MountedFolderFixture volume(6, 3);
    // Without a gap, the size of the unscanned item can come only from files the walk failed to
    // read.
    volume.setGap(0);
    CModel model;
    volume.prepare(model, std::nullopt);
    model.setTreeBlockLimit(2);
    WalkRecorder recorder(model);
    const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    ASSERT_EQ(recorder.count(WalkEvent::canceled), 1);
    // Running out of memory ends in the canceled report, and this flag tells it from a stop by the
    // user.
    EXPECT_TRUE(recorder.events.back().outOfMemory);

    SpecialSystemItem* unscanned = specialItem(root.get(), SpecialSystemItemType::Unscanned);
    ASSERT_TRUE(unscanned);
    EXPECT_FALSE(specialItem(root.get(), SpecialSystemItemType::Inaccessible));
    std::int64_t items = 0;
    int mismatches = 0;
    // Counted files and the unscanned item together must fill the used space, although the walk
    // broke off early.
    EXPECT_EQ(walktest::leafSum(root.get(), items, mismatches), volume.capacity - volume.free);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(root->gettotalsize(), volume.capacity - volume.free);
    EXPECT_GT(unscanned->size(), 0);
}

TEST(ScanModel, aStoppedWalkNeverActsOnTheWalkStartedRightAfterIt)
{
    MountedFolderFixture volume(60, 30);
    // The model gets a bare pointer to the observer, so the observer is declared first and
    // destroyed after the model.
    auto observer = std::make_shared<ScanningStateObserver>();
    CModel model(observer.get());
    WalkRecorder recorder(model);
    std::vector<std::uint64_t> walksAfterRestart;
    bool restarted = false;
    // Events are noted only once the second walk has started; a number other than the current
    // walk's would be a leftover of the stopped one.
    recorder.onEvent = [&](const WalkRecorder::Event& event) {
        if (restarted)
            walksAfterRestart.push_back(event.walk);
    };

    model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    const std::uint64_t stopped = model.currentWalk();
    const std::shared_ptr<CSWalkOperation> stoppedOperation = model.currentOperation();
    model.StopWalking();
    const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    restarted = true;
    const std::uint64_t current = model.currentWalk();
    EXPECT_NE(current, stopped);

    ASSERT_TRUE(recorder.waitForEnd(current));
    // The new walk can end before the stopped operation does. Its end is awaited too, and 50 ms
    // more are allowed for reports still queued, before the list is judged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stoppedOperation->isEnded(); }, 5000));
    QTest::qWait(50);
    for (std::uint64_t walk : walksAfterRestart)
        EXPECT_EQ(walk, current);
    // A plain stop ends in one canceled report, but a restart right after it drops that report.
    EXPECT_EQ(recorder.count(WalkEvent::canceled), 0);
    EXPECT_EQ(recorder.count(WalkEvent::finished, current), 1);
    EXPECT_EQ(model.startPath(), volume.tree.root());
    EXPECT_TRUE(observer->isScanning().value()); // until the controller handles the end
    EXPECT_EQ(root->gettotalsize(), volume.counted);
}

TEST(ScanModel, stoppingWithoutAWalkDoesNothing)
{
    MountedFolderFixture volume;
    volume.setGap(10 * MB);
    CModel model;
    volume.prepare(model, std::nullopt);
    WalkRecorder recorder(model);
    model.StopWalking();
    EXPECT_TRUE(recorder.events.empty());

    const std::shared_ptr<FolderSystemItem> root = model.StartWalkWithPath(QFile::encodeName(volume.tree.root()), 0);
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    // Counts are taken before the second stop. The 10 MB gap matters here: if the stop acted on
    // the finished tree, an unscanned item could show up as one more child.
    const std::size_t children = root->numberOfChildren();
    const std::size_t events = recorder.events.size();
    model.StopWalking();
    QTest::qWait(20);
    EXPECT_EQ(root->numberOfChildren(), children);
    EXPECT_EQ(recorder.events.size(), events);
}

TEST(ScanModel, theWalkedPathReachesTheScanningStateObserver)
{
    testsupport::TempTree tree;
    tree.file("a", 10);
    auto observer = std::make_shared<ScanningStateObserver>();
    // Set before the walk, so that the walked path equals the selected one and the state becomes
    // scanningSelectedPath.
    observer->setSelectedVolumePath(QFile::encodeName(tree.root()));
    CModel model(observer.get());
    WalkRecorder recorder(model);
    model.StartWalkWithPath(QFile::encodeName(tree.root()), 0);
    EXPECT_TRUE(model.isScanning());
    EXPECT_EQ(observer->state(), ScanningStateObserverState::scanningSelectedPath);
    ASSERT_TRUE(recorder.waitForEnd(model.currentWalk()));
    // The end of a walk does not clear the start path. Scanning counts as over only when the
    // caller clears it, as here.
    model.setStartPath(std::nullopt);
    EXPECT_FALSE(model.isScanning());
    EXPECT_EQ(observer->state(), ScanningStateObserverState::notScanning);
}

} // namespace
