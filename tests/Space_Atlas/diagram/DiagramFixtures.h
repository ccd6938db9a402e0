/*
 * Builds file trees by hand and stands in for the parts around the diagram, so a test can drive a
 * RadialController without scanning a disk. A test hangs items under a DiagramTree, closes it with
 * finish() so that sizes and order are settled, and hands the root to the code under test. The
 * fakes either answer with fixed values or append what they hear to public vectors and counters.
 * DiagramHarness wires a tree controller and a root listener into a controller whose clock is the
 * field now.
 */
#pragma once

#include "Space_Atlas/diagram/DiagramRootListener.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialSectorPlaces.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/TreeSorter.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A tree built in code: a root folder (or a volume) and helpers to hang items under it.
struct DiagramTree {
    // Declared before root because both constructors use the tree while they initialise root; in
    // the other order they would read a shared_ptr that is not built yet.
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    FolderSystemItem* root = nullptr;

    explicit DiagramTree(const char* rootPath = "/data")
        : root(FolderSystemItem::initWithPathSizeNoParent(
            tree->mainArena(), rootPath, nullptr, 0, false, 0, false, false))
    {
    }

    DiagramTree(const char* volumePath, std::int64_t capacity, std::int64_t free)
        : root(VolumeSystemItem::initWithPath(*tree, volumePath, capacity, free))
    {
    }

    // The cast is unchecked: call this only on a tree built with capacity and free space, since a
    // plain folder root would make it undefined behaviour.
    VolumeSystemItem* volume() const { return static_cast<VolumeSystemItem*>(root); }

    static FileSystemItem* file(FolderSystemItem* parent, const char* name, std::int64_t size)
    {
        return FileSystemItem::initWithPathSize(name, parent, size, 0, false, false);
    }

    // A folder starts with size 0 and gets its total from its children in recompute(): a 2'000
    // byte file in .cache makes .cache count 2'000.
    static FolderSystemItem* folder(FolderSystemItem* parent, const char* name)
    {
        return FolderSystemItem::initWithPathSize(name, parent, 0, false, 0, false, false);
    }

    static SpecialSystemItem* special(FolderSystemItem* parent, SpecialSystemItemType type, std::int64_t size)
    {
        return SpecialSystemItem::initWithType(type, parent, QString(), size);
    }

    // Totals as the end of a walk leaves them (a volume also refills its per-depth maxima).
    void recompute() const { root->calctotalsizeex(); }
    // Totals and the size order of the end of a walk.
    void finish() const
    {
        // Totals come first, because the sort orders by size and would otherwise see new folders
        // at 0.
        recompute();
        TreeSorter::sortWholeTree(*root);
    }

    std::shared_ptr<VolumeFolderProtocol> diagramRoot() const { return RadialController::makeRoot(root); }
};

// A row of the volume list without scan result.
class FakeRow final : public VolumeFolderProtocol {
public:
    enum class Kind { Volume, Folder };

    FakeRow(Kind kind, QString path, std::int64_t capacity, std::int64_t occupied)
        : m_kind(kind)
        , m_path(std::move(path))
        , m_capacity(capacity)
        , m_occupied(occupied)
    {
    }

    FolderSystemItem* getParent() const override { return nullptr; }
    FolderSystemItem* getTopParent() const override { return nullptr; }
    QString relativePath() const override { return m_path; }
    QByteArray getFullPath() const override { return m_path.toUtf8(); }
    QString getDisplayName() const override { return m_path; }
    std::int64_t getOccSize() const override { return m_occupied; }
    std::int64_t getChildrenCountedSize() const override { return m_occupied; }
    std::int64_t getWholeItemSize() const override { return m_capacity; }
    double getFullRatio() const override
    {
        // A capacity below 1 counts as full, which also keeps the division away from zero. 4'000
        // of 10'000 gives 0.4.
        return m_capacity < 1 ? 1.0 : double(m_occupied) / double(m_capacity);
    }
    // The free-sector switch decides what the row's size means: a 10'000 byte row with 4'000
    // occupied answers 4'000 at first and 10'000 after setUseFreeSector(true).
    std::int64_t getTheSize() const override { return m_useFree ? m_capacity : m_occupied; }
    bool getUseFreeSector() const override { return m_useFree; }
    void setUseFreeSector(bool use) override { m_useFree = use; }
    int getChildDepth() const override { return 0; }
    int calcChildDepth() const override { return 0; }
    // False here goes with the null pointer from getMaxSizesByLevels(), so a caller has to ask
    // this before reading the maxima.
    bool isMaxSizesValid() const override { return false; }
    const std::int64_t* getMaxSizesByLevels() const override { return nullptr; }
    std::span<FileSystemItem* const> childrenArray() const override { return {}; }
    std::size_t numberOfChildren() const override { return 0; }
    FileSystemItem* childAtIndex(std::size_t) const override { return nullptr; }
    bool isVol() const override { return m_kind == Kind::Volume; }
    // The kind makes exactly one of the two not-scanned answers true, while isScanned() stays
    // false for both kinds.
    bool isNotScannedVolume() const override { return m_kind == Kind::Volume; }
    bool isNotScannedFolder() const override { return m_kind == Kind::Folder; }
    bool isMe(const VolumeFolderProtocol*) const override { return false; }
    VolumeFolderProtocol* getObject() override { return this; }
    FileSystemItem* getItemByFilePath(const QByteArray&) override { return nullptr; }
    std::uint8_t getTimeCode() const override { return 0; }
    bool isScanned() const override { return false; }
    bool isCollected() const override { return false; }
    bool isSorted() const override { return false; }
    bool isTopCollected() const override { return false; }
    bool isHiddenFlag() const override { return false; }
    bool isTopHiddenFlag() const override { return false; }
    bool isTopTrashFlag() const override { return false; }
    std::int64_t calculateTotalSize() const override { return 0; }
    QDateTime getCreationDate() const override { return {}; }
    QDateTime getModificationDate() const override { return {}; }
    QDateTime getLastAccessDate() const override { return {}; }
    std::int64_t specialItemsSize(std::size_t& index) const override
    {
        index = 0;
        return 0;
    }

private:
    Kind m_kind;
    QString m_path;
    std::int64_t m_capacity;
    std::int64_t m_occupied;
    bool m_useFree = false;
};

// The scan controller as the diagram sees it.
// A scan controller that answers every call with nothing done; cases override what they watch.
class IdleTreeController : public DiagramTreeController {
public:
    QByteArray getProcessingVol() const override { return {}; }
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

class FakeTreeController final : public IdleTreeController {
public:
    QByteArray processing;
    QByteArrayList scannedFolders;

    QByteArray getProcessingVol() const override { return processing; }
    void doScanFolder(const QByteArray& path) override { scannedFolders << path; }
};

// Records what the window's parts hear of root changes.
class RecordingRootListener final : public DiagramRootListener {
public:
    std::vector<FolderSystemItem*> listRoots;
    // Raw pointers kept for comparing identity; the listener does not own the roots and does not
    // keep them alive.
    std::vector<VolumeFolderProtocol*> takenRoots;
    std::vector<bool> collectionHidden;
    int progressSteps = 0;

    void diagramWillShowRoot(VolumeFolderProtocol*) override { }
    void diagramDidTakeRoot(VolumeFolderProtocol* root) override { takenRoots.push_back(root); }
    void applyRootForLists(FolderSystemItem* folder) override { listRoots.push_back(folder); }
    void updateCollectionView(bool hideWhenEmpty) override { collectionHidden.push_back(hideWhenEmpty); }
    void collectionUpdateState() override { }
    void diagramScanProgressed(VolumeFolderProtocol*) override { ++progressSteps; }
};

// A controller with a view of the given size, a fake scan controller and a hand-set clock.
struct DiagramHarness {
    // The controller's time source reads this field at each call, so a test moves time on by
    // assigning to it.
    double now = 1000.0;
    std::shared_ptr<FakeTreeController> treeController = std::make_shared<FakeTreeController>();
    std::shared_ptr<RecordingRootListener> listener = std::make_shared<RecordingRootListener>();
    // Declared last, so the harness lets go of its controller first, while the clock field and
    // both fakes still exist.
    std::shared_ptr<RadialController> controller;

    // The lambda captures this, so a harness must stay where it was built: a copy would share a
    // controller that still reads the clock of the first one.
    DiagramHarness()
        : controller(std::make_shared<RadialController>([this] { return now; }))
    {
        controller->setTreeController(treeController);
        controller->setRootListener(listener);
    }
};
