#pragma once

#include "Space_Atlas/scan/CollectionAction.h"
#include "Space_Atlas/scan/FileSystemItemBits.h"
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
        return FileSystemItemKind(m_bits.load(std::memory_order_relaxed) & FileSystemItemBits::kindMask);
    }
    FileSystemTree& tree() const;
    // This item with shared ownership of its tree.
    ItemRef ref();
    // The node as a folder, or null when it is not one.
    FolderSystemItem* asFolder();
    const FolderSystemItem* asFolder() const;

    // Flags.
    void setCollected(bool collected) { setFlag(FileSystemItemBits::collectedFlag, collected); }
    bool isCollected() const { return m_timeCode & FileSystemItemBits::collectedFlag; }
    void setSorted(bool sorted) { setFlag(FileSystemItemBits::sortedFlag, sorted); }
    bool isSorted() const { return m_timeCode & FileSystemItemBits::sortedFlag; }
    void setHiddenFlag(bool hidden) { setFlag(FileSystemItemBits::hiddenFlag, hidden); }
    bool isHiddenFlag() const { return m_timeCode & FileSystemItemBits::hiddenFlag; }
    void setTrashFlag(bool trash) { setFlag(FileSystemItemBits::trashFlag, trash); }
    bool isTrashFlag() const { return m_timeCode & FileSystemItemBits::trashFlag; }
    std::uint8_t getTimeCode() const { return m_timeCode & FileSystemItemBits::timeCodeMask; }
    std::uint8_t flagByte() const { return m_timeCode; }
    bool isTopCollected() const;
    bool isTopHiddenFlag() const;
    bool isTopTrashFlag() const;
    bool isParentCollected() const;
    bool isCloudStored() const { return m_bits.load(std::memory_order_relaxed) & FileSystemItemBits::cloudBit; }
    void setIsCloudStored(bool cloud) { setBit(FileSystemItemBits::cloudBit, cloud); }
    bool accessDenied() const { return m_bits.load(std::memory_order_relaxed) & FileSystemItemBits::accessDeniedBit; }
    // May be set by the walker thread that failed to read this folder.
    void setAccessDenied(bool denied) { setBit(FileSystemItemBits::accessDeniedBit, denied); }

    // Identity and paths. Names and paths are the file system's bytes (LocalPath): fullPath()
    // and the other byte forms give them exactly and are what goes back to the file system;
    // the QString forms decode them to show them and are never turned back into a path.
    QString relativePath() const;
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
    FolderSystemItem* getTopParent() const;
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
    bool isCutItem() const;
    bool isUnscanned() const;
    bool isInaccessible() const;
    bool isPurgeable() const;
    double getDrawCoefficient() const;
    // The description of a special item; a null string otherwise.
    QString getDesc() const;

    // Sizes.
    std::int64_t mnselfsize() const { return m_mnselfsize.load(std::memory_order_relaxed); }
    std::int64_t gettotalsize() const;
    std::int64_t calctotalsize();
    std::int64_t calctotalsizeex();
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

    // The raw name bytes (empty for special items).
    std::string_view nameBytes() const;

protected:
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
    void setRenamed() { setBit(FileSystemItemBits::renamedBit, true); }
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

// Tens of millions of these live in a tree: the node must not grow.
static_assert(sizeof(FileSystemItem) == 24);
