#pragma once

#include <atomic>

// An open folder whose sub-folders are opened relative to it (openat, never following a
// symbolic link). Shared by the tasks of its sub-folders; closed when the last one is done.
// `openCount`, when given, counts the handles alive and must outlive them.
class FolderHandle {
public:
    FolderHandle(int fd, std::atomic<int>* openCount);
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
    std::atomic<int>* m_openCount;
};
