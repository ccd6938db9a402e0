#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// Clears the flags that keep an entry from being renamed or removed (immutable, append-only)
// for as long as the helper acts on it; restore() puts them back. Only regular files and
// folders are unlocked: a device is never opened for it.
class RootHelperUnlock {
public:
    // Takes `fd` (closed with the object; -1: nothing to unlock) of an entry of type `mode`.
    // `expected`: the entry as looked at before; another file found at its name stays untouched.
    RootHelperUnlock(int fd, mode_t mode, const struct statx* expected = nullptr);
    ~RootHelperUnlock();
    RootHelperUnlock(const RootHelperUnlock&) = delete;
    RootHelperUnlock& operator=(const RootHelperUnlock&) = delete;

    // The folder open as `parent` (an O_PATH descriptor), unlocked.
    static int openFolder(int parent);
    // The entry `name` of `parent` opened for unlocking, without following a link, or -1 for
    // anything but a regular file or a folder.
    static int openEntry(int parent, const char* name, mode_t mode);

    void restore();

private:
    int m_fd;
    int m_flags = 0;
    bool m_cleared = false;
};
