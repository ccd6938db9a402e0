/*
 * Owns the memory behind a scan result and a few lazily filled side tables. Arenas get aligned
 * blocks from acquireBlock(), and each block begins with a pointer back to its tree, which is how
 * of() gets from an item's address to its owner without a search. One mutex guards the block list
 * and another the side tables, so taking a block does not wait for readers of names or dates. The
 * blocks are unmapped together in the destructor.
 */
#include "Space_Atlas/scan/FileSystemTree.h"

#include "Space_Atlas/scan/FileSystemItemAttributes.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "platform/MainQueue.h"

#include <QCoreApplication>

#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <new>

namespace {

// Sits at the very start of each block and must fit in blockHeader bytes; acquireBlock() writes it
// and of() reads it.
struct BlockStart {
    FileSystemTree* tree;
};

// An anonymous mapping of blockSize bytes aligned to blockSize: map twice the size and
// give back the unaligned head and tail. Untouched pages cost no memory.
void* mapAlignedBlock()
{
    const std::size_t size = FileSystemTree::blockSize;
    void* mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // Rounds up to a multiple of size, which must be a power of two. With 1 MiB blocks, a start of
    // 0x7F0000180000 gives 0x7F0000200000, so a head and a tail of 0x80000 bytes each go back.
    std::uintptr_t aligned = (start + size - 1) & ~std::uintptr_t(size - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    std::uintptr_t tail = aligned + size;
    std::uintptr_t end = start + 2 * size;
    if (end > tail)
        munmap(reinterpret_cast<void*>(tail), end - tail);
    return reinterpret_cast<void*>(aligned);
}

} // namespace

std::shared_ptr<FileSystemTree> FileSystemTree::create()
{
    // Shared ownership from the start matters to keepAlive(), which gets nothing from
    // weak_from_this() for a tree that no shared_ptr holds.
    return std::make_shared<FileSystemTree>(Private {});
}

FileSystemTree::FileSystemTree(Private)
    : m_mainArena(*this)
    , m_childArrays(m_mainArena)
{
}

FileSystemTree::~FileSystemTree()
{
    // Extras first: they may refer to items by address only, never into freed blocks.
    m_attributes.clear();
    m_renamed.clear();
    // The arenas and the child array pool are destroyed after this body, so their destructors must
    // not touch block memory.
    for (void* block : m_blocks)
        munmap(block, blockSize);
}

#ifndef NDEBUG
void FileSystemTree::assertMainThread()
{
    assert((!QCoreApplication::instance() || platform::MainQueue::isMainThread())
        && "tree totals change on the main thread only");
}
#endif

FileSystemTree& FileSystemTree::of(const void* address)
{
    // Clears the low 20 bits to reach the block start: 0x7F0000234567 gives 0x7F0000200000. The
    // address must lie in a live block, or the word read there is no tree pointer.
    auto block = reinterpret_cast<std::uintptr_t>(address) & ~std::uintptr_t(blockSize - 1);
    return *reinterpret_cast<const BlockStart*>(block)->tree;
}

std::unique_ptr<ItemArena> FileSystemTree::makeArena()
{
    return std::make_unique<ItemArena>(*this);
}

void* FileSystemTree::acquireBlock()
{
    std::lock_guard lock(m_blocksLock);
    if (m_blockLimit && m_blocks.size() >= m_blockLimit)
        throw std::bad_alloc();
    // Room first, so that a mapped block is always recorded and unmapped with the tree.
    m_blocks.reserve(m_blocks.size() + 1);
    void* block = mapAlignedBlock();
    new (block) BlockStart { this };
    m_blocks.push_back(block);
    return static_cast<char*>(block) + blockHeader;
}

std::size_t FileSystemTree::blockCount() const
{
    std::lock_guard lock(m_blocksLock);
    return m_blocks.size();
}

void FileSystemTree::setBlockLimit(std::size_t blocks)
{
    std::lock_guard lock(m_blocksLock);
    m_blockLimit = blocks;
}

void FileSystemTree::keepAlive(const FileSystemTree& other)
{
    // A tree holding a shared_ptr to itself would never be freed.
    if (&other == this)
        return;
    std::shared_ptr<const FileSystemTree> held = other.weak_from_this().lock();
    if (!held)
        return;
    std::lock_guard lock(m_extrasLock);
    if (std::find(m_keptAlive.begin(), m_keptAlive.end(), held) == m_keptAlive.end())
        m_keptAlive.push_back(std::move(held));
}

std::optional<std::string_view> FileSystemTree::renamedName(const FileSystemItem* item) const
{
    std::lock_guard lock(m_extrasLock);
    auto found = m_renamed.find(item);
    if (found == m_renamed.end())
        return std::nullopt;
    return found->second;
}

void FileSystemTree::setRenamedName(const FileSystemItem* item, std::string_view name)
{
    std::lock_guard lock(m_extrasLock);
    m_renamed[item] = name;
}

std::shared_ptr<const FileSystemItemAttributes> FileSystemTree::attributes(const FolderSystemItem* folder)
{
    {
        std::lock_guard lock(m_extrasLock);
        auto found = m_attributes.find(folder);
        if (found != m_attributes.end())
            return found->second;
    }
    // Read outside the lock: a slow disk must not block other readers of the extras.
    auto read = std::make_shared<const FileSystemItemAttributes>(folder->getFullPath());
    std::lock_guard lock(m_extrasLock);
    // Another thread may have stored this folder meanwhile; emplace then keeps the first entry and
    // both callers get that one.
    return m_attributes.emplace(folder, std::move(read)).first->second;
}
