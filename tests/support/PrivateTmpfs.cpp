#include "support/PrivateTmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

namespace {

int threadCount()
{
    int threads = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks))
            threads += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return threads;
}

} // namespace

PrivateTmpfs::PrivateTmpfs(const QByteArray& at, const QByteArray& bindFrom)
    : m_at(at)
{
    if (!m_dir.isValid()) {
        m_failure = "no temporary folder";
        return;
    }
    // A mount namespace is a thread's: threads started before would keep seeing the folder
    // without the volume. A test that needs one runs in a process of its own (as ctest runs
    // every test) before any worker thread starts.
    if (const int threads = threadCount(); threads != 1) {
        m_failure = "this process already runs " + QByteArray::number(threads)
            + " threads; run the test in a process of its own";
        return;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        m_failure = QByteArray("cannot make a mount namespace: ") + std::strerror(errno);
        return;
    }
    // Nothing mounted from here on reaches the namespace the test was started in.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        m_failure = QByteArray("cannot make the mounts private: ") + std::strerror(errno);
        return;
    }
    if (!bindFrom.isEmpty()) {
        if (::mount(bindFrom.constData(), path().constData(), nullptr, MS_BIND, nullptr) != 0) {
            m_failure = QByteArray("cannot bind-mount a folder: ") + std::strerror(errno);
            return;
        }
    } else if (::mount("tmpfs", path().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0755") != 0) {
        m_failure = QByteArray("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    m_mounted = true;
}

PrivateTmpfs::~PrivateTmpfs()
{
    if (m_mounted)
        ::umount2(path().constData(), MNT_DETACH);
}

QByteArray PrivateTmpfs::path() const
{
    return m_at.isEmpty() ? QFile::encodeName(m_dir.path()) : m_at;
}

} // namespace testsupport
