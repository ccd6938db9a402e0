#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <QUrl>

#include <functional>
#include <memory>

class FileSystemItemAttributes;

// A folder or a package (a folder shown as one leaf whose size is the sum of its files).
// Children are a compact array from the tree's ChildArrayPool, made on the first addChild;
// a package holds the shared leaf marker instead, so isPack is an identity test.
class FolderSystemItem : public FileSystemItem, public VolumeFolderProtocol {
    friend class FileSystemItem;
    friend class TreeSorter; // orders the children array in place

public:
    // An array of children handed from one folder to another (a cut item and back).
    struct ChildrenArray {
        FileSystemItem** items = nullptr;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
    };

    // The "with parent" form appends the folder to `parent`; `parent` must not be null.
    static FolderSystemItem* initWithPathSize(QByteArrayView name, FolderSystemItem* parent,
        std::int64_t itemsize, bool bPack, std::uint8_t timeCode, bool hidden, bool cloud);
    // No-parent forms: `parent` may be null (a scan root, made with an explicit arena).
    static FolderSystemItem* initWithPathSizeNoParent(QByteArrayView name, FolderSystemItem* parent,
        std::int64_t itemsize, bool bPack, std::uint8_t timeCode, bool hidden, bool cloud);
    static FolderSystemItem* initWithPathSizeNoParent(ItemArena& arena, QByteArrayView name,
        FolderSystemItem* parent, std::int64_t itemsize, bool bPack, std::uint8_t timeCode, bool hidden,
        bool cloud);
    // No-parent form despite its name: takes `children` itself (or puts the leaf marker in
    // place for a package) and points every child's parent at the new folder. The array must
    // come from the same tree (releaseChildrenArray).
    static FolderSystemItem* initWithPathSize(QByteArrayView name, FolderSystemItem* parent,
        std::int64_t itemsize, bool bPack, ChildrenArray children, std::uint8_t timeCode, bool hidden,
        bool cloud);
    // A shared parentless folder for "/", made on first use.
    static FolderSystemItem* rootItem();

    // Children. The array of a package is the leaf marker and never changes.
    void addChild(FileSystemItem* child);
    // Removes every occurrence; sizes do not change.
    void removeChild(FileSystemItem* child);
    void removeChildAndRecalc(FileSystemItem* child);
    // In place at the old child's first position; nothing when it is absent; sizes unchanged.
    void replaceChild(FileSystemItem* oldChild, FileSystemItem* newChild);
    bool containsObject(const FileSystemItem* child) const;
    void SetitsLeafPackage();
    // Gives the children array away (null afterwards); a package keeps its marker.
    ChildrenArray releaseChildrenArray();

    // Sizes.
    std::int64_t nAddSize() const { return m_addSize; }
    void setNAddSize(std::int64_t size) { m_addSize = size; }
    void increaseTotalSize(std::int64_t size);
    void decreaseTotalSize(std::int64_t size);
    void initSizesByLevels();

    // Lookup by full path (TreePathLookup); null outside this folder and inside a package.
    FileSystemItem* getItemByFilePath(const QByteArray& path) override;

    // Details.
    void updatePath(QByteArrayView name);
    std::shared_ptr<const FileSystemItemAttributes> attributes() const;

    // VolumeFolderProtocol.
    FolderSystemItem* getParent() const override { return FileSystemItem::getParent(); }
    FolderSystemItem* getTopParent() const override { return FileSystemItem::getTopParent(); }
    QString relativePath() const override { return FileSystemItem::relativePath(); }
    QByteArray getFullPath() const override { return FileSystemItem::fullPath(); }
    QString getDisplayName() const override { return displayNameAccordingToStorageType(); }
    std::int64_t getOccSize() const override { return FileSystemItem::getOccSize(); }
    std::int64_t getChildrenCountedSize() const override { return gettotalsize(); }
    std::int64_t getWholeItemSize() const override { return FileSystemItem::getWholeItemSize(); }
    double getFullRatio() const override { return FileSystemItem::getFullRatio(); }
    std::int64_t getTheSize() const override { return FileSystemItem::getTheSize(); }
    bool getUseFreeSector() const override;
    void setUseFreeSector(bool use) override;
    int getChildDepth() const override { return FileSystemItem::calcChildDepth(); }
    int calcChildDepth() const override { return FileSystemItem::calcChildDepth(); }
    bool isMaxSizesValid() const override;
    const std::int64_t* getMaxSizesByLevels() const override;
    std::span<FileSystemItem* const> childrenArray() const override { return { m_children, m_count }; }
    std::size_t numberOfChildren() const override { return m_count; }
    FileSystemItem* childAtIndex(std::size_t index) const override;
    bool isVol() const override { return FileSystemItem::isVol(); }
    bool isNotScannedVolume() const override { return false; }
    bool isNotScannedFolder() const override { return false; }
    bool isMe(const VolumeFolderProtocol* other) const override { return other == this; }
    VolumeFolderProtocol* getObject() override { return this; }
    std::uint8_t getTimeCode() const override { return FileSystemItem::getTimeCode(); }
    bool isScanned() const override { return true; }
    bool isCollected() const override { return FileSystemItem::isCollected(); }
    bool isSorted() const override { return FileSystemItem::isSorted(); }
    bool isTopCollected() const override { return FileSystemItem::isTopCollected(); }
    bool isHiddenFlag() const override { return FileSystemItem::isHiddenFlag(); }
    bool isTopHiddenFlag() const override { return FileSystemItem::isTopHiddenFlag(); }
    bool isTopTrashFlag() const override { return FileSystemItem::isTopTrashFlag(); }
    std::int64_t calculateTotalSize() const override { return gettotalsize(); }
    QDateTime getCreationDate() const override;
    QDateTime getModificationDate() const override;
    QDateTime getLastAccessDate() const override;
    std::int64_t specialItemsSize(std::size_t& index) const override;

protected:
    FolderSystemItem(FileSystemItemKind kind, FolderSystemItem* parent, std::int64_t size, bool bPack,
        std::uint8_t timeCode, bool hidden, bool cloud);

    // Recomputes this folder's total into mnselfsize (main thread).
    std::int64_t recomputeChildren();
    std::int64_t recomputeChildrenWithMaxSizes(std::int64_t* maxSizes, int level);
    // Takes `children` as this folder's array; adoptChildren also points each child at it.
    void takeChildrenArray(ChildrenArray children);
    void adoptChildren(ChildrenArray children);
    void applyCreationRules(bool bPack);

private:
    static FileSystemItem** leafMarker();

    FileSystemItem** m_children = nullptr;
    std::uint32_t m_count = 0;
    std::uint32_t m_capacity = 0;
    std::int64_t m_addSize = 0;
};

// Every folder of a tree is one of these: the node must not grow.
static_assert(sizeof(FolderSystemItem) == 56);
