#pragma once

#include <QString>

// One line of /proc/self/mountinfo.
struct MountEntry {
    int mountId = 0;
    int parentId = 0;
    unsigned major = 0;
    unsigned minor = 0;
    QString root; // the folder of the file system that is mounted here ("/" for a whole one)
    QString mountPoint;
    QString mountOptions;
    QString fsType; // with its subtype for FUSE, as "fuse.sshfs"
    QString source; // "/dev/sda1", "server:/export", "proc", ...
    QString superOptions;

    bool isReadOnly() const;
};
