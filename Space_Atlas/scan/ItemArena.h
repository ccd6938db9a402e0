#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <string_view>

class FileSystemTree;

// Bump allocator over the arena blocks of one tree. Not thread-safe by itself: each thread
// that creates items uses its own arena (FileSystemTree::makeArena); only taking a new block
// from the tree is synchronised. Memory is never given back before the tree dies.
class ItemArena {
public:
    explicit ItemArena(FileSystemTree& tree);
    ItemArena(const ItemArena&) = delete;
    ItemArena& operator=(const ItemArena&) = delete;

    FileSystemTree& tree() const { return m_tree; }

    // 8-byte aligned memory for one node (plus its name); `bytes` is at most maxAllocation.
    void* allocate(std::size_t bytes);
    // A copy of `text` kept for the tree's life (no terminating zero).
    std::string_view copyString(QByteArrayView text);

    static std::size_t maxAllocation();

private:
    FileSystemTree& m_tree;
    char* m_next = nullptr;
    char* m_end = nullptr;
};
