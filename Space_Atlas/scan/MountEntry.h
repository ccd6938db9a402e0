#pragma once

#include <QByteArray>
#include <QString>

// One line of /proc/self/mountinfo.
struct MountEntry {
    int mountId = 0;
    int parentId = 0;
    unsigned major = 0;
    unsigned minor = 0;
    // Paths are the file system's bytes, the kernel's escapes undone.
    QByteArray root; // the folder of the file system that is mounted here ("/" for a whole one)
    QByteArray mountPoint;
    QString mountOptions;
    QString fsType; // with its subtype for FUSE, as "fuse.sshfs"
    QByteArray source; // "/dev/sda1", "server:/export", "proc", ...
    QString superOptions;

    bool isReadOnly() const;
};
