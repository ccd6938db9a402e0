#pragma once

#include <QByteArray>

#include <sys/stat.h>

// What `cp -a` keeps of an entry besides its data, applied in the order that lets each step
// succeed: extended attributes and ACLs first (a read-only file still takes them), then owner
// and group (which clears set-user-ID bits), then permissions, then times (every step before
// changes them).
class FileAttributes {
public:
    FileAttributes() = delete;

    // An entry reached by an open descriptor, or by its name in an open folder (links,
    // fifos, sockets and devices, which are not opened).
    struct Entry {
        int fd = -1;
        int folder = -1;
        QByteArray name;
        static Entry ofFd(int fd) { return { fd, -1, {} }; }
        static Entry ofName(int folder, QByteArray name) { return { -1, folder, std::move(name) }; }
    };

    // Gives `to` the attributes of `from`, whose status is `info`. Attributes the destination's
    // file system does not keep, and owners a user may not give away, are skipped as `cp -a`
    // skips them; any other failure is answered with its errno.
    static int apply(const Entry& from, const Entry& to, const struct stat& info);

    // Copies the extended attributes only.
    static int copyExtendedAttributes(const Entry& from, const Entry& to);
};
