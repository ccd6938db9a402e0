#pragma once

#include "Space_Atlas/scan/FolderSystemItem.h"

#include <array>

// The root of a scan of a whole mounted volume: capacity, free space at the start of the
// scan, the free-space sector choice and the biggest total per depth.
class VolumeSystemItem : public FolderSystemItem {
    friend class FileSystemItem;

public:
    static constexpr int levelCount = 14;

    // A parentless folder of size 0 named by the volume's path, in `tree`.
    static VolumeSystemItem* initWithPath(
        FileSystemTree& tree, const QByteArray& path, std::int64_t diskSize, std::int64_t diskFreeSize);

    std::int64_t getVolSize() const { return m_volSize; }
    std::int64_t getVolFreeSize() const { return m_volFreeSize; }
    void setVolSize(std::int64_t size) { m_volSize = size; }
    void setVolFreeSize(std::int64_t size) { m_volFreeSize = size; }
    // What the user could write at the start of the scan (the free size counts the blocks
    // kept for root too, so that capacity minus free is what the files take); the free
    // size until set.
    std::int64_t getVolAvailableSize() const { return m_volAvailableSize; }
    void setVolAvailableSize(std::int64_t size) { m_volAvailableSize = size; }
    bool useFreeSector() const { return m_useFreeSector; }
    void storeUseFreeSector(bool use) { m_useFreeSector = use; }
    FileSystemItem* purgeableSpaceItem() const { return m_purgeableSpaceItem; }
    void setPurgeableSpaceItem(FileSystemItem* item) { m_purgeableSpaceItem = item; }
    std::array<std::int64_t, levelCount>& maxSizesByLevels() { return m_maxSizesByLevels; }
    const std::array<std::int64_t, levelCount>& maxSizesByLevels() const { return m_maxSizesByLevels; }

private:
    VolumeSystemItem(std::int64_t diskSize, std::int64_t diskFreeSize);

    std::int64_t m_volSize;
    std::int64_t m_volFreeSize;
    std::int64_t m_volAvailableSize;
    bool m_useFreeSector = false;
    std::array<std::int64_t, levelCount> m_maxSizesByLevels {};
    FileSystemItem* m_purgeableSpaceItem = nullptr;
};
