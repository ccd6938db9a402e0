#pragma once

#include "Space_Atlas/scan/CollectionAction.h"
#include "Space_Atlas/scan/FileSystemItemKind.h"
#include "Space_Atlas/scan/ItemArena.h"
#include "Space_Atlas/scan/SelectionAvailabilityType.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class FileSystemItem;
class FileSystemTree;
class FolderSystemItem;

// An item handed out of the tree: it shares ownership of the whole tree (aliasing shared_ptr).
using ItemRef = std::shared_ptr<FileSystemItem>;
// The list of the biggest files: entries in descending size, at most maxBiggestFiles.
using BiggestFilesArray = std::vector<ItemRef>;
// Path components as produced by PathComponents::split ("/" first for an absolute path).
using PathComponentList = std::vector<std::string_view>;

// One node of a scanned tree: a file, and the base of every item kind.
//
// Layout: items live in their tree's arena (FileSystemTree) and are never copied, moved or
// destroyed one by one. The node has no vtable; its concrete class is a kind byte, and the
// operations below answer by kind. A plain file is 20 bytes of fields with its name (raw
// bytes, no terminator) stored right behind them; other kinds store the name behind their
// own fields. Sizes are bytes (allocated size on disk), never block counts.
//
// Threads: items are created on any thread through an ItemArena (the no-parent forms);
// linking, flags and sizes change on the main thread only (see FileSystemTree).
class FileSystemItem {
public:
    // The flag byte (mntimeCode).
    static constexpr std::uint8_t timeCodeMask = 0x0F;
    static constexpr std::uint8_t collectedFlag = 0x10;
    static constexpr std::uint8_t hiddenFlag = 0x20;
    static constexpr std::uint8_t trashFlag = 0x40;
    static constexpr std::uint8_t sortedFlag = 0x80;

    FileSystemItem(const FileSystemItem&) = delete;
    FileSystemItem& operator=(const FileSystemItem&) = delete;

    // Construction. The "with parent" form appends the new item to `parent` (addChild); the
    // no-parent forms only set the parent link. Without an arena the item is made in the
    // parent's tree on the linking thread; walkers pass their own arena.
    static FileSystemItem* initWithPathSize(QByteArrayView name, FolderSystemItem* parent,
        std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud);
    static FileSystemItem* initWithPathSizeNoParent(QByteArrayView name, FolderSystemItem* parent,
        std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud);
    static FileSystemItem* initWithPathSizeNoParent(ItemArena& arena, QByteArrayView name,
        FolderSystemItem* parent, std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud);

    FileSystemItemKind kind() const
    {
        return FileSystemItemKind(m_bits.load(std::memory_order_relaxed) & kindMask);
    }
    FileSystemTree& tree() const;
    // This item with shared ownership of its tree.
    ItemRef ref();
    // The node as a folder, or null when it is not one.
    FolderSystemItem* asFolder();
    const FolderSystemItem* asFolder() const;

    // Flags.
    void setCollected(bool collected) { setFlag(collectedFlag, collected); }
    bool isCollected() const { return m_timeCode & collectedFlag; }
    void setSorted(bool sorted) { setFlag(sortedFlag, sorted); }
    bool isSorted() const { return m_timeCode & sortedFlag; }
    void setHiddenFlag(bool hidden) { setFlag(hiddenFlag, hidden); }
    bool isHiddenFlag() const { return m_timeCode & hiddenFlag; }
    void setTrashFlag(bool trash) { setFlag(trashFlag, trash); }
    bool isTrashFlag() const { return m_timeCode & trashFlag; }
    std::uint8_t getTimeCode() const { return m_timeCode & timeCodeMask; }
    std::uint8_t flagByte() const { return m_timeCode; }
    bool isTopCollected() const;
    bool isTopHiddenFlag() const;
    bool isTopTrashFlag() const;
    bool isParentCollected() const;
    bool isCloudStored() const { return m_bits.load(std::memory_order_relaxed) & cloudBit; }
    void setIsCloudStored(bool cloud) { setBit(cloudBit, cloud); }
    bool accessDenied() const { return m_bits.load(std::memory_order_relaxed) & accessDeniedBit; }
    // May be set by the walker thread that failed to read this folder.
    void setAccessDenied(bool denied) { setBit(accessDeniedBit, denied); }

    // Identity and paths. Names and paths are the file system's bytes (LocalPath): fullPath()
    // and the other byte forms give them exactly and are what goes back to the file system;
    // the QString forms decode them to show them and are never turned back into a path.
    QString relativePath() const;
    std::string relativePathBytes() const;
    QString name() const;
    QByteArray fullPath() const;
    QByteArray getFullPath() const { return fullPath(); }
    QByteArray path() const { return fullPath(); }
    // The same bytes as a std::string, for code that compares or splits them as such.
    std::string fullPathBytes() const
    {
        const QByteArray path = fullPath();
        return std::string(path.constData(), std::size_t(path.size()));
    }
    // The full path as text to show (invalid bytes read U+FFFD).
    QString displayPath() const;
    FolderSystemItem* getParent() const { return m_parent; }
    void setParent(FolderSystemItem* parent);
    bool isMyParent(const FolderSystemItem* folder) const;
    FolderSystemItem* getTopParent() const;
    // Depth below the root of the tree (0 for the root).
    int getLevel() const;
    // 1 when `folder` is the parent, one more per level above; -1000 when it is no ancestor.
    int calcLevelsToParent(const FolderSystemItem* folder) const;
    // The name shown to the user: the stored name (Linux has no localized names).
    QString displayNameAccordingToStorageType() const;

    // Selection: whether the item may be collected (SelectionRule) and so take part in an
    // operation with `action`.
    // An item that may not be removed (a protected or hidden item) may still be copied,
    // unless a folder above it is collected.
    SelectionAvailabilityType selectionAvailability() const;
    bool isItemSelectable() const { return selectionAvailability().isSelectable(); }
    bool canPerformWithAction(CollectionAction action) const;

    // Roles.
    bool isDir() const;
    bool isPack() const;
    bool isVol() const { return kind() == FileSystemItemKind::Volume; }
    bool isHidden() const { return kind() == FileSystemItemKind::Hidden; }
    bool isFileVaultDir() const { return kind() == FileSystemItemKind::FileVaultDir; }
    bool isCutItem() const;
    bool isUnscanned() const;
    bool isInaccessible() const;
    bool isPurgeable() const;
    double getDrawCoefficient() const;
    // The drawing coefficient of a cut item (0.0 to 1.0); other items ignore it.
    void setDrawCoefficient(double coefficient);
    // The description of a special item; a null string otherwise.
    QString getDesc() const;

    // Sizes.
    std::int64_t mnselfsize() const { return m_mnselfsize.load(std::memory_order_relaxed); }
    std::int64_t gettotalsize() const;
    std::int64_t calctotalsize();
    std::int64_t calctotalsizeex();
    // `maxSizes` holds 14 entries, one per depth 0-13.
    std::int64_t calcTotalSizeWithMaxSizes(std::int64_t* maxSizes, int level);
    std::int64_t getWholeItemSize() const;
    std::int64_t getChildrenCountedSize() const { return gettotalsize(); }
    std::int64_t getOccSize() const;
    std::int64_t getTheSize() const;
    std::int64_t calculateTotalSize() const { return gettotalsize(); }
    double getFullRatio() const;
    void addFileSize(std::int64_t size);
    void addFileSizeForAll(std::int64_t size);

    // Children (a file answers none).
    std::span<FileSystemItem* const> childrenArray() const;
    bool hasChildrenArray() const;
    std::size_t numberOfChildren() const { return childrenArray().size(); }
    FileSystemItem* childAtIndex(std::size_t index) const;
    int getChildDepth() const { return calcChildDepth(); }
    int calcChildDepth() const;

    // Lookup steps (FolderSystemItem::getItemByFilePath and getFolderItemByFolderPath).
    bool findItemByPathComponents(
        const PathComponentList& components, std::size_t offset, FileSystemItem*& resItem);
    bool findFolderItemByPathComponents(
        const PathComponentList& components, std::size_t offset, FileSystemItem*& resItem);

    // Cut items and copies for the animations after file operations.
    FileSystemItem* createOrGetCutItem();
    FileSystemItem* createDuplicatedCutItemForParent(FolderSystemItem* folder, QByteArrayView name);
    FileSystemItem* addDuplicateToParent(FolderSystemItem* folder) const;
    bool replaceToSuperItem();

    // The collected flag following the collection of selected items.
    void cleanCollected();
    void updateAddedItemsToCollection(const QByteArrayList& paths);
    void updateRemovedItemsInCollection(const QByteArrayList& paths);

    // The biggest-files list (capacity maxBiggestFiles).
    bool insert2BiggestFilesArray(BiggestFilesArray& array);
    bool insert2BiggestFilesArrayWithCheck_Added(BiggestFilesArray& array);
    void fillBiggestFilesArray(BiggestFilesArray& array);

    // The raw name bytes (empty for special items).
    std::string_view nameBytes() const;

protected:
    static constexpr std::uint8_t kindMask = 0x0F;
    static constexpr std::uint8_t cloudBit = 0x10;
    static constexpr std::uint8_t accessDeniedBit = 0x20;
    static constexpr std::uint8_t renamedBit = 0x40;

    FileSystemItem(FileSystemItemKind kind, FolderSystemItem* parent, std::int64_t size,
        std::uint8_t timeCode, bool hidden, bool cloud);
    ~FileSystemItem() = default;

    // Allocates a node of class T with room for `name` behind it, constructs it with `args`
    // and stores the name.
    template <typename T, typename... Args>
    static T* allocateNode(ItemArena& arena, QByteArrayView name, Args&&... args);
    static ItemArena& arenaOf(FolderSystemItem* parent);

    void setMnselfsize(std::int64_t size) { m_mnselfsize.store(size, std::memory_order_relaxed); }
    void addToMnselfsize(std::int64_t delta)
    {
        m_mnselfsize.store(m_mnselfsize.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
    }
    void setRenamed() { setBit(renamedBit, true); }
    void clearName() { m_nameLength = 0; }

    // The recomputations below the public calls, which check the thread once.
    std::int64_t recomputeTotal();
    std::int64_t recomputeTotalWithMaxSizes(std::int64_t* maxSizes, int level);

private:
    friend class FolderSystemItem;
    void setFlag(std::uint8_t flag, bool on) { m_timeCode = on ? (m_timeCode | flag) : (m_timeCode & ~flag); }
    void setBit(std::uint8_t bit, bool on)
    {
        if (on)
            m_bits.fetch_or(bit, std::memory_order_relaxed);
        else
            m_bits.fetch_and(std::uint8_t(~bit), std::memory_order_relaxed);
    }
    char* nameStorage();
    const char* nameStorage() const { return const_cast<FileSystemItem*>(this)->nameStorage(); }
    static void recordNameOffset(FileSystemItemKind kind, std::size_t offset);

    void updateCollection(const QByteArrayList& paths, const QByteArray& ownPath, bool added);

    FolderSystemItem* m_parent;
    std::atomic<std::int64_t> m_mnselfsize;
    std::uint8_t m_timeCode;
    std::atomic<std::uint8_t> m_bits; // kind (low 4 bits), cloud, access denied, renamed
    std::uint16_t m_nameLength;
    // The first bytes of a plain file's name; the name runs on past the node.
    char m_nameHead[4];
};

template <typename T, typename... Args>
T* FileSystemItem::allocateNode(ItemArena& arena, QByteArrayView name, Args&&... args)
{
    const std::size_t length = std::min<std::size_t>(std::size_t(name.size()), 0xFFFF);
    const bool plainFile = std::is_same_v<T, FileSystemItem>;
    const std::size_t nameOffsetInNode = plainFile ? offsetof(FileSystemItem, m_nameHead) : sizeof(T);
    void* memory = arena.allocate(std::max(sizeof(T), nameOffsetInNode + length));
    T* node = new (memory) T(std::forward<Args>(args)...);
    FileSystemItem* base = node;
    const std::size_t offset = plainFile
        ? nameOffsetInNode
        : std::size_t(static_cast<char*>(memory) + sizeof(T) - reinterpret_cast<char*>(base));
    recordNameOffset(base->kind(), offset);
    base->m_nameLength = std::uint16_t(length);
    if (length)
        std::memcpy(reinterpret_cast<char*>(base) + offset, name.data(), length);
    return node;
}
