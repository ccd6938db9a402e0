#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

// An older item kind: a parentless item carrying its own absolute path and directory flag.
// No walk makes it.
class FileSystemItemOrphan : public FileSystemItem {
    friend class FileSystemItem;

public:
    // Hidden when the last path component starts with ".".
    static FileSystemItemOrphan* initWithFullPath(
        FileSystemTree& tree, const QByteArray& fullpath, bool bDIR, std::int64_t itemsize);

    QByteArray orphanFullPath() const;
    bool orphanIsDir() const { return m_isDir; }

private:
    FileSystemItemOrphan(std::int64_t size, bool hidden, std::string_view fullpath, bool bDIR);

    std::string_view m_fullpath;
    bool m_isDir;
};
