/*
 * Owns one folder descriptor: the destructor closes it and, when a counter was given, takes back
 * the constructor's increment.
 */
#include "Space_Atlas/scan/FolderHandle.h"

#include "platform/DirectoryReader.h"

FolderHandle::FolderHandle(int fd, std::atomic<int>* openCount)
    : m_fd(fd)
    , m_openCount(openCount)
{
    // Relaxed order keeps the count exact but orders no other memory, so the count cannot signal
    // that data is ready.
    if (m_openCount)
        m_openCount->fetch_add(1, std::memory_order_relaxed);
}

FolderHandle::~FolderHandle()
{
    platform::DirectoryReader::closeFolder(m_fd);
    if (m_openCount)
        m_openCount->fetch_sub(1, std::memory_order_relaxed);
}
