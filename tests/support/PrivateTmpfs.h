#pragma once

#include <QByteArray>
#include <QTemporaryDir>

namespace testsupport {

// A small tmpfs mounted on a fresh folder: a second device for tests that need one. The mount
// is made in a mount namespace of this test process alone (each test runs in a process of its
// own), so a crash leaves nothing mounted anywhere else; the fixture unmounts it all the same.
// Not valid where the process may not make a namespace or mount (not root, a locked-down
// container): tests then skip.
class PrivateTmpfs {
public:
    // On a fresh folder of its own, or on the existing folder `at`. With `bindFrom`, the
    // folder `bindFrom` is bind-mounted at `at` instead (another mount of the same device).
    explicit PrivateTmpfs(const QByteArray& at = {}, const QByteArray& bindFrom = {});
    ~PrivateTmpfs();
    PrivateTmpfs(const PrivateTmpfs&) = delete;
    PrivateTmpfs& operator=(const PrivateTmpfs&) = delete;

    bool isValid() const { return m_mounted; }
    // Why it is not valid.
    const QByteArray& failure() const { return m_failure; }
    // The mount point's path.
    QByteArray path() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_at;
    bool m_mounted = false;
    QByteArray m_failure;
};

} // namespace testsupport
