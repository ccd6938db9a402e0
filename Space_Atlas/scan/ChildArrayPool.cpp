/*
 * Serves pointer arrays in fixed size classes and takes them back for reuse. A request is rounded
 * up to a class; a large array then comes from the heap, a small one from its class's free list
 * or, when that is empty, from the arena. Giving an array back repeats the same size test to tell
 * where it came from, so the caller must pass the capacity that allocate reported, not the count
 * it asked for.
 */
#include "Space_Atlas/scan/ChildArrayPool.h"

#include "Space_Atlas/scan/ItemArena.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Arrays up to this many bytes come from the arena; larger ones are rare and go to the heap.
constexpr std::size_t largestArenaArray = 16 * 1024;

} // namespace

ChildArrayPool::ChildArrayPool(ItemArena& arena)
    : m_arena(arena)
{
}

ChildArrayPool::~ChildArrayPool()
{
    // Arrays from the arena, in use or on a free list, are left alone: their memory belongs to the
    // arena.
    for (FileSystemItem** items : m_large)
        std::free(items);
}

const std::array<std::uint32_t, ChildArrayPool::classCount>& ChildArrayPool::classCapacities()
{
    static const std::array<std::uint32_t, classCount> capacities = [] {
        std::array<std::uint32_t, classCount> table {};
        std::uint64_t capacity = 1;
        for (auto& entry : table) {
            entry
                = std::uint32_t(std::min<std::uint64_t>(capacity, std::numeric_limits<std::uint32_t>::max()));
            // Half of 1 is 0, so the step is at least 1 or the table would stand still: 1, 2, 3,
            // 4, then 4 + 2 = 6 and 6 + 3 = 9.
            capacity += std::max<std::uint64_t>(1, capacity / 2);
        }
        return table;
    }();
    return capacities;
}

int ChildArrayPool::classFor(std::uint32_t minimumCapacity)
{
    const auto& table = classCapacities();
    auto found = std::lower_bound(table.begin(), table.end(), minimumCapacity);
    return found == table.end() ? classCount - 1 : int(found - table.begin());
}

std::uint32_t ChildArrayPool::grownCapacity(std::uint32_t current)
{
    const auto& table = classCapacities();
    // Strictly above the current capacity: 4 gives 6, where lower_bound would answer 4 again.
    auto found = std::upper_bound(table.begin(), table.end(), current);
    return found == table.end() ? table.back() : *found;
}

FileSystemItem** ChildArrayPool::allocate(std::uint32_t minimumCapacity, std::uint32_t& capacity)
{
    if (minimumCapacity > classCapacities().back())
        throw std::bad_alloc();
    int sizeClass = classFor(std::max<std::uint32_t>(minimumCapacity, 1));
    capacity = classCapacities()[std::size_t(sizeClass)];
    std::size_t bytes = std::size_t(capacity) * sizeof(FileSystemItem*);
    // With 8-byte pointers the limit is 2048 slots: the class of 1599 still fits the arena, the
    // next one, 2398, goes to the heap.
    if (bytes > largestArenaArray) {
        auto* items = static_cast<FileSystemItem**>(std::malloc(bytes));
        if (!items)
            throw std::bad_alloc();
        try {
            m_large.insert(items);
        } catch (...) {
            // A block that is not recorded in m_large would be freed by neither release nor the
            // destructor.
            std::free(items);
            throw;
        }
        return items;
    }
    if (FreeSlot* slot = m_free[std::size_t(sizeClass)]) {
        m_free[std::size_t(sizeClass)] = slot->next;
        return reinterpret_cast<FileSystemItem**>(slot);
    }
    return static_cast<FileSystemItem**>(m_arena.allocate(bytes));
}

void ChildArrayPool::release(FileSystemItem** items, std::uint32_t capacity)
{
    if (!items || capacity == 0)
        return;
    if (std::size_t(capacity) * sizeof(FileSystemItem*) > largestArenaArray) {
        if (m_large.erase(items))
            std::free(items);
        return;
    }
    int sizeClass = classFor(capacity);
    // The link overwrites the array's first slot, so the free list needs no memory of its own;
    // even the smallest class has room for one pointer.
    auto* slot = reinterpret_cast<FreeSlot*>(items);
    slot->next = m_free[std::size_t(sizeClass)];
    m_free[std::size_t(sizeClass)] = slot;
}
