#include "Space_Atlas/diagram/PrecedingSizes.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <algorithm>

PrecedingSizes::PrecedingSizes(const VolumeFolderProtocol* top)
    : m_top(top)
{
}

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
        const auto children = parent.childrenArray();
        before.reserve(children.size());
        std::int64_t sum = 0;
        for (const FileSystemItem* sibling : children) {
            before.emplace_back(sibling, sum);
            sum += sibling->gettotalsize();
        }
        std::sort(before.begin(), before.end());
    }
    const auto found = std::lower_bound(before.begin(), before.end(), &item,
        [](const Before::value_type& entry, const FileSystemItem* wanted) { return entry.first < wanted; });
    return found != before.end() && found->first == &item ? found->second : 0;
}
