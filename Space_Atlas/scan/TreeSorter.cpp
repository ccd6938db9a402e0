#include "Space_Atlas/scan/TreeSorter.h"

#include "Space_Atlas/scan/FolderSystemItem.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Below this many folders one thread is quicker than starting others.
constexpr std::size_t kFoldersPerThread = 2000;
// Folders a thread takes at a time.
constexpr std::size_t kChunk = 64;

} // namespace

void TreeSorter::sortChildrenBySize(FolderSystemItem* root, int threads)
{
    if (!root)
        return;
    std::vector<FolderSystemItem*> folders;
    std::vector<FolderSystemItem*> pending { root };
    while (!pending.empty()) {
        FolderSystemItem* folder = pending.back();
        pending.pop_back();
        if (!folder->hasChildrenArray() || folder->isPack())
            continue;
        folders.push_back(folder);
        for (FileSystemItem* child : folder->childrenArray()) {
            if (FolderSystemItem* sub = child->asFolder())
                pending.push_back(sub);
        }
    }
    const std::size_t helpers
        = std::min<std::size_t>(std::size_t(std::max(threads, 1)) - 1, folders.size() / kFoldersPerThread);
    std::atomic<std::size_t> next { 0 };
    const auto work = [&] {
        for (std::size_t start;
             (start = next.fetch_add(kChunk, std::memory_order_relaxed)) < folders.size();) {
            const std::size_t end = std::min(start + kChunk, folders.size());
            for (std::size_t index = start; index < end; ++index)
                folders[index]->sortOwnChildrenBySize();
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t helper = 0; helper < helpers; ++helper)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
}
