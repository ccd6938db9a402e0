#pragma once

#include "VLCommonCocoaControls/DiskUsageCategoryType.h"
#include "VLCommonCocoaControls/DiskUsageFileInfoProtocol.h"

// A search result with stored fields; the host's search service makes and fills it.
class DiskUsageFileInfo : public DiskUsageFileInfoProtocol {
public:
    quint64 cachesSize() const override { return m_cachesSize; }
    void setCachesSize(quint64 size) override { m_cachesSize = size; }
    quint64 downloadsSize() const override { return m_downloadsSize; }
    void setDownloadsSize(quint64 size) override { m_downloadsSize = size; }
    quint64 trashSize() const override { return m_trashSize; }
    void setTrashSize(quint64 size) override { m_trashSize = size; }
    quint64 size() const override { return m_size; }
    void setSize(quint64 size) override { m_size = size; }
    quint64 count() const override { return m_count; }
    void setCount(quint64 count) override { m_count = count; }
    int fileCategory() const override { return DiskUsageCategory::rawValue(m_fileCategory); }
    // A value outside the categories leaves the category as it was.
    void setFileCategory(int category) override;

    // Junk files: caches + downloads + trash; any other category: size. The total stops at
    // the largest signed 64-bit count, the most a size text or a bar segment can take.
    quint64 getTotalSize() const override;

private:
    quint64 m_cachesSize = 0;
    quint64 m_downloadsSize = 0;
    quint64 m_trashSize = 0;
    quint64 m_size = 0;
    quint64 m_count = 0;
    DiskUsageCategoryType m_fileCategory = DiskUsageCategoryType::junkFiles;
};
