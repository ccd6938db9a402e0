#pragma once

#include <QtGlobal>

// The search result of one category as the host's search service delivers it. Junk files
// use the three junk sizes; every other category its size and count.
class DiskUsageFileInfoProtocol {
public:
    virtual ~DiskUsageFileInfoProtocol() = default;

    virtual quint64 cachesSize() const = 0;
    virtual void setCachesSize(quint64 size) = 0;
    virtual quint64 downloadsSize() const = 0;
    virtual void setDownloadsSize(quint64 size) = 0;
    virtual quint64 trashSize() const = 0;
    virtual void setTrashSize(quint64 size) = 0;
    virtual quint64 size() const = 0;
    virtual void setSize(quint64 size) = 0;
    virtual quint64 count() const = 0;
    virtual void setCount(quint64 count) = 0;
    // A category's raw value.
    virtual int fileCategory() const = 0;
    virtual void setFileCategory(int category) = 0;

    virtual quint64 getTotalSize() const = 0;
};
