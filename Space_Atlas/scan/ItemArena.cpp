/*
 * Hands out memory from the tree's blocks by moving a pointer forward, fetching another block when
 * the current one runs short.
 */
#include "Space_Atlas/scan/ItemArena.h"

#include "Space_Atlas/scan/FileSystemTree.h"

#include <cstdlib>
#include <cstring>

ItemArena::ItemArena(FileSystemTree& tree)
    : m_tree(tree)
{
}

std::size_t ItemArena::maxAllocation()
{
    return FileSystemTree::blockPayload;
}

void* ItemArena::allocate(std::size_t bytes)
{
    // Rounds up to a multiple of 8, so 13 becomes 16 and a name cannot misalign the node after it.
    bytes = (bytes + 7) & ~std::size_t(7);
    if (bytes > maxAllocation())
        std::abort(); // a programming error: nodes and names are far smaller than a block
    if (std::size_t(m_end - m_next) < bytes) {
        m_next = static_cast<char*>(m_tree.acquireBlock());
        m_end = m_next + FileSystemTree::blockPayload;
    }
    void* result = m_next;
    m_next += bytes;
    return result;
}

// The copy has no terminating zero; use the view's size.
std::string_view ItemArena::copyString(QByteArrayView text)
{
    if (text.isEmpty())
        return {};
    char* copy = static_cast<char*>(allocate(std::size_t(text.size())));
    std::memcpy(copy, text.data(), std::size_t(text.size()));
    return { copy, std::size_t(text.size()) };
}
