#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

// An older item kind: one node standing for several hidden items. No walk makes it.
class FileSystemHiddenItem : public FileSystemItem {
    friend class FileSystemItem;

public:
    static FileSystemHiddenItem* initWithPathSizeNoParent(QByteArrayView name, FolderSystemItem* parent,
        std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud);

    std::uint64_t hiddenCount() const { return m_mnhiddencount; }
    std::int64_t nAddSize() const { return m_addSize; }
    // One more hidden item of `size` bytes.
    void addHiddenItem(std::int64_t size);
    void addSize(std::int64_t size) { m_addSize += size; }
    void setHiddenName() { clearName(); }

private:
    FileSystemHiddenItem(
        FolderSystemItem* parent, std::int64_t size, std::uint8_t timeCode, bool hidden, bool cloud);

    std::uint64_t m_mnhiddencount = 0;
    std::int64_t m_addSize = 0;
};
