#include "support/PrivateTmpfs.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

PrivateTmpfs::PrivateTmpfs()
{
    if (!m_dir.isValid()) {
        m_failure = "no temporary folder";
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
    if (::mount("tmpfs", path().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16m,mode=0755") != 0) {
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
    return QFile::encodeName(m_dir.path());
}

} // namespace testsupport
