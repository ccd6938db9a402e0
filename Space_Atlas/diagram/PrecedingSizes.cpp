/*
 * Adds up what precedes an item by climbing its parents and taking one cached prefix sum per
 * level. A folder's sums and its view of the children are taken on first use and not refreshed, so
 * an instance must not outlive a change to those folders.
 */
#include "Space_Atlas/diagram/PrecedingSizes.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>

PrecedingSizes::PrecedingSizes(const VolumeFolderProtocol* top)
    : m_top(top)
{
}

// With siblings of 10 and 20 before the item and one of 5 before its folder, the result is 35. The
// climb ends at a volume, a parentless item or the top folder.
std::int64_t PrecedingSizes::of(const FileSystemItem& item)
{
    std::int64_t total = 0;
    for (const FileSystemItem* current = &item;;) {
        if (current->isVol())
            return total;
        const FolderSystemItem* parent = current->getParent();
        if (!parent)
            return total;
        if (const FolderSystemItem* folder = current->asFolder(); m_top && folder && m_top->isMe(folder))
            return total;
        total += beforeInParent(*current, *parent);
        current = parent;
    }
}

std::int64_t PrecedingSizes::beforeInParent(const FileSystemItem& item, const FolderSystemItem& parent)
{
    const auto [entry, added] = m_folders.try_emplace(&parent);
    Before& before = entry->second;
    if (added) {
        before.children = parent.childrenArray();
        before.sums.reserve(before.children.size());
        std::int64_t sum = 0;
        for (const FileSystemItem* sibling : before.children) {
            // Stored before adding, so sizes 10, 20, 5 give sums 0, 10, 30.
            before.sums.push_back(sum);
            sum += sibling->gettotalsize();
        }
    }
    std::size_t index = before.next;
    if (index >= before.children.size() || before.children[index] != &item) {
        if (before.byAddress.empty()) {
            before.byAddress.reserve(before.children.size());
            for (std::size_t child = 0; child < before.children.size(); ++child)
                before.byAddress.emplace_back(before.children[child], child);
            std::sort(before.byAddress.begin(), before.byAddress.end());
        }
        const auto found = std::lower_bound(before.byAddress.begin(), before.byAddress.end(), &item,
            [](const auto& entry, const FileSystemItem* wanted) { return entry.first < wanted; });
        // An item missing from its parent's children counts as 0 and leaves the next guess
        // unchanged.
        if (found == before.byAddress.end() || found->first != &item)
            return 0;
        index = found->second;
    }
    before.next = index + 1;
    return before.sums[index];
}
