/*
 * Stores one result's paths, selection and active item as given, without checking that the paths
 * still exist.
 */
#include "Space_Atlas/viewstate/VolumeState.h"

VolumeState::VolumeState(QByteArray rootPath)
    : m_rootPath(std::move(rootPath))
{
}

std::vector<ItemRef> VolumeState::selectedFiles() const
{
    std::vector<ItemRef> items;
    items.reserve(m_selectedFiles.size());
    // Items that are gone are skipped and the rest keep their order; the stored list itself is not
    // pruned.
    for (const std::weak_ptr<FileSystemItem>& weak : m_selectedFiles) {
        if (ItemRef item = weak.lock())
            items.push_back(std::move(item));
    }
    return items;
}

void VolumeState::setSelectedFiles(const std::vector<ItemRef>& items)
{
    m_selectedFiles.assign(items.begin(), items.end());
}

void VolumeState::saveWithLongestPath(const std::optional<QByteArray>& path, const std::vector<ItemRef>& items)
{
    setLongestPath(path);
    setSelectedFiles(items);
}
