#include "Space_Atlas/diagram/PrecedingSizes.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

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
    if (!m_summed[&parent]) {
        m_summed[&parent] = true;
        std::int64_t sum = 0;
        for (const FileSystemItem* sibling : parent.childrenArray()) {
            m_before[sibling] = sum;
            sum += sibling->gettotalsize();
        }
    }
    const auto found = m_before.find(&item);
    return found == m_before.end() ? 0 : found->second;
}
