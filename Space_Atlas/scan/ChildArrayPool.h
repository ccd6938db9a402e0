#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

class FileSystemItem;
class ItemArena;

// Children arrays of one tree. Capacities grow by about half at each step (1, 2, 3, 4, 6,
// 9, 13, ...), so a full array wastes a sixth of its slots on average; arrays given back
// while folders grow go to a free list of their size class and serve the next folder.
// Small arrays come from the tree's arena, large ones from the heap.
// Used only by the thread that links items (the main thread), like the children themselves.
class ChildArrayPool {
public:
    explicit ChildArrayPool(ItemArena& arena);
    ~ChildArrayPool();
    ChildArrayPool(const ChildArrayPool&) = delete;
    ChildArrayPool& operator=(const ChildArrayPool&) = delete;

    // An array of at least `minimumCapacity` slots; its real capacity is stored in `capacity`.
    FileSystemItem** allocate(std::uint32_t minimumCapacity, std::uint32_t& capacity);
    void release(FileSystemItem** items, std::uint32_t capacity);

    // The capacity after `current` when an array is full.
    static std::uint32_t grownCapacity(std::uint32_t current);

private:
    static constexpr int classCount = 48;
    static const std::array<std::uint32_t, classCount>& classCapacities();
    static int classFor(std::uint32_t minimumCapacity);

    struct FreeSlot {
        FreeSlot* next;
    };

    ItemArena& m_arena;
    std::array<FreeSlot*, classCount> m_free {};
    std::unordered_set<FileSystemItem**> m_large;
};
