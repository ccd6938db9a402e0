#pragma once

#include "Space_Atlas/scan/ChildArrayPool.h"
#include "Space_Atlas/scan/ItemArena.h"


#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class FileSystemItem;
class FileSystemItemAttributes;
class FolderSystemItem;

// The storage of one scan result. Every item of the tree lives in this object's arena
// blocks (1 MiB, aligned to their size, so any item finds its tree from its own address)
// and dies with it; nodes are never freed one by one. Hold the tree through a shared_ptr:
// FileSystemItem::ref() hands an item out with shared ownership of the whole tree, so a
// view, list or animation holding an item keeps its ancestors and its path valid.
//
// Threads: walker threads create items concurrently, each through its own makeArena();
// the main thread alone links items (children arrays, mainArena, childArrays) and writes
// totals, so totals need no lock: the helpers that read a tree in parallel (the diagram's
// layout, the sorter) run while the main thread waits for them. Each total is also
// readable on its own at any time. Debug builds check the thread in the total mutators.
class FileSystemTree : public std::enable_shared_from_this<FileSystemTree> {
    struct Private { };

public:
    static constexpr std::size_t blockSize = std::size_t(1) << 20;
    static constexpr std::size_t blockHeader = 64;
    static constexpr std::size_t blockPayload = blockSize - blockHeader;

    static std::shared_ptr<FileSystemTree> create();
    explicit FileSystemTree(Private);
    ~FileSystemTree();
    FileSystemTree(const FileSystemTree&) = delete;
    FileSystemTree& operator=(const FileSystemTree&) = delete;

    // The tree that owns the item (or any arena memory) at this address.
    static FileSystemTree& of(const void* address);

    // The arena of the thread that links the tree (the main thread).
    ItemArena& mainArena() { return m_mainArena; }
    // A new arena for one other thread (a walker); its memory belongs to this tree.
    std::unique_ptr<ItemArena> makeArena();
    ChildArrayPool& childArrays() { return m_childArrays; }

    // Stops a debug build when totals change off the main thread (any thread goes while
    // there is no application, as in a benchmark).
#ifdef NDEBUG
    static void assertMainThread() { }
#else
    static void assertMainThread();
#endif

    // Keeps another tree alive as long as this one, for the rare link across two trees.
    void keepAlive(const FileSystemTree& other);

    std::size_t blockCount() const;
    // At most `blocks` arena blocks (0: no limit). A block beyond it fails as exhausted
    // memory does, with std::bad_alloc (tests of a walk that runs out of memory).
    void setBlockLimit(std::size_t blocks);

    // Lazily kept extras of a few items, held here so that nodes stay small.
    std::optional<std::string_view> renamedName(const FileSystemItem* item) const;
    // `name` must live in this tree's arena.
    void setRenamedName(const FileSystemItem* item, std::string_view name);
    std::shared_ptr<const FileSystemItemAttributes> attributes(const FolderSystemItem* folder);

private:
    friend class ItemArena;
    void* acquireBlock();

    mutable std::mutex m_blocksLock;
    std::vector<void*> m_blocks;
    std::size_t m_blockLimit = 0;
    ItemArena m_mainArena;
    ChildArrayPool m_childArrays;

    mutable std::mutex m_extrasLock;
    std::unordered_map<const FileSystemItem*, std::string_view> m_renamed;
    std::unordered_map<const FolderSystemItem*, std::shared_ptr<const FileSystemItemAttributes>> m_attributes;
    std::vector<std::shared_ptr<const FileSystemTree>> m_keptAlive;
};
