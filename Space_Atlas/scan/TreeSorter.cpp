/*
 * Orders the children of folders by size, either over a whole tree or for one item joining a
 * sorted folder. The parallel sort walks breadth first on the calling thread until enough folders
 * wait, then shares them through a queue whose workers both sort and discover sub-folders. The
 * depth-first sort and the single-folder sort share one routine, which collects keys in a scratch
 * list, sorts them and writes the items back. Insertion repeats the same ranking rules by a linear
 * search, so changes to the order must be made in both places.
 */
#include "Space_Atlas/scan/TreeSorter.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemOrdering.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Folders a thread takes from the shared list at a time.
constexpr std::size_t kChunk = 32;
// Helper threads start once this many folders wait: small trees stay on one thread.
constexpr std::size_t kHelpersFrom = 256;

// Folders still to sort. Each thread sorts a folder's own children, then adds the
// sub-folders it finds there, so the tree is both walked and sorted in parallel.
class SortQueue {
public:
    explicit SortQueue(std::vector<FolderSystemItem*> waiting)
        : m_waiting(std::move(waiting))
    {
    }

    // The next folders to sort; empty when every folder is done.
    std::vector<FolderSystemItem*> take()
    {
        std::unique_lock lock(m_mutex);
        // An empty list alone does not mean the end: a thread still sorting may add sub-folders.
        // Only an empty list with no busy thread lets the workers quit.
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_busy == 0; });
        if (m_waiting.empty())
            return {};
        // Small helpings while few folders wait, so that no thread sits idle.
        const std::size_t count = std::clamp<std::size_t>(m_waiting.size() / 8, 1, kChunk);
        // Taking from the end means nothing has to be shifted. With 256 folders waiting a thread
        // takes 32, with 40 it takes 5, and with 7 the clamp raises 0 to 1.
        std::vector<FolderSystemItem*> taken(m_waiting.end() - std::ptrdiff_t(count), m_waiting.end());
        m_waiting.resize(m_waiting.size() - count);
        // Raised under the same lock that removed the folders; otherwise another thread could see
        // an empty list with nobody busy and leave too early.
        ++m_busy;
        return taken;
    }

    // Must follow each non-empty take(), even when nothing was found, or the other threads wait
    // forever. The found folders are added before the busy count drops, and all waiters wake
    // because there may be new work or none left.
    void done(std::vector<FolderSystemItem*>& found)
    {
        std::lock_guard lock(m_mutex);
        m_waiting.insert(m_waiting.end(), found.begin(), found.end());
        found.clear();
        --m_busy;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<FolderSystemItem*> m_waiting;
    int m_busy = 0;
};

void sortTaken(const std::vector<FolderSystemItem*>& folders, std::vector<FolderSystemItem*>& found)
{
    for (FolderSystemItem* folder : folders) {
        if (!folder->hasChildrenArray() || folder->isPack())
            continue;
        TreeSorter::sortOwnChildrenBySize(*folder);
        for (FileSystemItem* child : folder->childrenArray()) {
            if (FolderSystemItem* sub = child->asFolder())
                found.push_back(sub);
        }
    }
}

} // namespace

void TreeSorter::sortChildrenBySize(FolderSystemItem* root, int threads)
{
    if (!root)
        return;
    // hardware_concurrency() may return 0 when the number is unknown; the clamp turns that into
    // one thread.
    if (threads <= 0)
        threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // Breadth first on this thread until enough folders wait to share them out.
    std::deque<FolderSystemItem*> frontier { root };
    std::vector<FolderSystemItem*> found;
    // With a single thread this loop sorts the whole tree. With more, it stops once 256 folders
    // wait; a narrow tree may never get there and is finished here too.
    while (!frontier.empty() && (frontier.size() < kHelpersFrom || threads < 2)) {
        const std::vector<FolderSystemItem*> next { frontier.front() };
        frontier.pop_front();
        sortTaken(next, found);
        frontier.insert(frontier.end(), found.begin(), found.end());
        found.clear();
    }
    if (frontier.empty())
        return;

    SortQueue queue(std::vector<FolderSystemItem*>(frontier.begin(), frontier.end()));
    const auto work = [&queue] {
        std::vector<FolderSystemItem*> discovered;
        for (std::vector<FolderSystemItem*> taken = queue.take(); !taken.empty(); taken = queue.take()) {
            sortTaken(taken, discovered);
            queue.done(discovered);
        }
    };
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread works as well: 8 threads mean 7 helpers.
    for (int helper = 1; helper < threads; ++helper)
        helpers.emplace_back(work);
    work();
    // The helpers hold a reference to the local queue, so they must end before it goes out of
    // scope.
    for (std::thread& helper : helpers)
        helper.join();
}

// The values a child is ranked by, read once before sorting. The original index settles full ties,
// so the outcome does not depend on std::sort, which is not stable.
struct TreeSorter::SortKey {
    bool trailing; // unscanned or inaccessible: after every other child
    std::int64_t size;
    std::uint32_t index;
    FileSystemItem* item;
};

void TreeSorter::sortWholeTree(FolderSystemItem& root)
{
    std::vector<SortKey> scratch;
    sortChildren(root, scratch, true);
}

void TreeSorter::sortOwnChildrenBySize(FolderSystemItem& folder)
{
    // One list per thread, because several workers call this at once; it keeps its capacity from
    // folder to folder.
    thread_local std::vector<SortKey> scratch;
    sortChildren(folder, scratch, false);
}

void TreeSorter::sortChildren(FolderSystemItem& folder, std::vector<SortKey>& scratch, bool recursive)
{
    if (!folder.m_children)
        return;
    if (folder.m_count > 1) {
        // The recursion can share one list because the order is written back to the folder before
        // any sub-folder is entered.
        scratch.clear();
        scratch.reserve(folder.m_count);
        for (std::uint32_t index = 0; index < folder.m_count; ++index) {
            FileSystemItem* child = folder.m_children[index];
            const FileSystemItemKind childKind = child->kind();
            if (childKind == FileSystemItemKind::File || childKind == FileSystemItemKind::Folder)
                scratch.push_back({ false, child->mnselfsize(), index, child });
            else
                scratch.push_back(
                    { child->isUnscanned() || child->isInaccessible(), child->gettotalsize(), index, child });
        }
        // Biggest first, then by name with numbers by value: at equal size "a2" comes before
        // "a10". Trailing children skip both tests and keep their present order among themselves.
        std::sort(scratch.begin(), scratch.end(), [](const SortKey& a, const SortKey& b) {
            if (a.trailing != b.trailing)
                return b.trailing;
            if (!a.trailing && a.size != b.size)
                return a.size > b.size;
            if (!a.trailing) {
                int names = ItemOrdering::compareNamesNumeric(a.item->nameBytes(), b.item->nameBytes());
                if (names != 0)
                    return names < 0;
            }
            return a.index < b.index;
        });
        for (std::uint32_t index = 0; index < folder.m_count; ++index)
            folder.m_children[index] = scratch[index].item;
    }
    for (std::uint32_t index = 0; recursive && index < folder.m_count; ++index) {
        FileSystemItem* child = folder.m_children[index];
        if (!isFolderKind(child->kind()))
            continue;
        auto* sub = static_cast<FolderSystemItem*>(child);
        if (sub->m_children != FolderSystemItem::leafMarker())
            sortChildren(*sub, scratch, true);
    }
    // Also set for a folder with a single child. TreeFileUpdates reads this flag to choose between
    // inserting in order and appending.
    folder.setSorted(true);
}

void TreeSorter::insertChildSorting(FolderSystemItem& folder, FileSystemItem* child)
{
    if (!child || folder.isPack())
        return;
    // Items in an animation rank by their real size, so that copies growing in side by side
    // end in size order.
    auto rankSize = [](const FileSystemItem* item) {
        return item->isCutItem() ? item->mnselfsize() : item->gettotalsize();
    };
    const std::int64_t size = rankSize(child);
    const std::string_view name = child->nameBytes();
    // The count before the child is added, which is the end position if no smaller item is found.
    std::uint32_t position = folder.m_count;
    for (std::uint32_t index = 0; index < folder.m_count; ++index) {
        const FileSystemItem* other = folder.m_children[index];
        // Unscanned and inaccessible space stays last, as the size sort keeps it.
        if (other->isUnscanned() || other->isInaccessible()) {
            position = index;
            break;
        }
        const std::int64_t otherSize = rankSize(other);
        // Among sizes 900, 500 and 300, a new 400 stops at 300 and gets position 2. With equal
        // size and equal name the new item goes behind the existing one.
        if (otherSize < size
            || (otherSize == size && ItemOrdering::compareNamesNumeric(other->nameBytes(), name) > 0)) {
            position = index;
            break;
        }
    }
    folder.addChild(child);
    // The shift below relies on the child standing in the last slot; if it does not, the order is
    // left alone.
    if (folder.m_count == 0 || folder.m_children[folder.m_count - 1] != child)
        return;
    // With four children and position 2, one pointer moves from slot 2 to slot 3, over the child's
    // own entry, which is then written to slot 2. The ranges may overlap, hence memmove.
    std::memmove(folder.m_children + position + 1, folder.m_children + position,
        (folder.m_count - 1 - position) * sizeof(FileSystemItem*));
    folder.m_children[position] = child;
}
