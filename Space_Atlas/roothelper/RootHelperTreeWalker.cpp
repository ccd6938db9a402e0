/*
 * Walks a tree depth first with an explicit stack of frames and a single descriptor, `fd`, for the
 * current folder. Each folder's names are read in full on entry, then handed one by one to the
 * visitor, which decides whether to descend. Going down replaces `fd` with the child; going up
 * reopens "..". Both moves compare device and inode with what was recorded, so a folder swapped or
 * moved meanwhile is noticed.
 */
#include "Space_Atlas/roothelper/RootHelperTreeWalker.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

// Device and inode identify the folder when the walk climbs back to it; `next` is the index of the
// first name not yet visited.
struct RootHelperWalkFrame {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::string name;
    std::vector<std::string> entries;
    size_t next = 0;
};

std::uint64_t rootHelperWalkDevice(const struct statx& status)
{
    // Major 8 and minor 1 give 0x800000001, so different pairs can't collide.
    return (std::uint64_t(status.stx_dev_major) << 32) | status.stx_dev_minor;
}

// Opens the folder `name` of `parent` for reading, on the same mount and without links, and
// checks that it is still the folder `status` describes; a descriptor or -errno.
int rootHelperWalkOpen(int parent, const std::string& name, const struct statx& status)
{
    open_how how {};
    how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_NO_XDEV;
    const long fd = ::syscall(SYS_openat2, parent, name.c_str(), &how, sizeof how);
    if (fd < 0)
        return -errno;
    // The name may have been given to another folder since `status` was taken, so the identity is
    // checked on the descriptor, which can't change.
    struct statx opened { };
    if (::statx(int(fd), "", AT_EMPTY_PATH, STATX_INO, &opened) != 0 || opened.stx_ino != status.stx_ino
        || rootHelperWalkDevice(opened) != rootHelperWalkDevice(status)) {
        ::close(int(fd));
        return -EAGAIN;
    }
    return int(fd);
}

int rootHelperWalkNames(int folder, std::vector<std::string>& names)
{
    // closedir() closes the descriptor given to fdopendir(), so a copy goes in and `folder` stays
    // open for the walk. The copy shares its read position, hence the rewind.
    const int copy = ::dup(folder);
    if (copy < 0)
        return errno;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        const int error = errno;
        ::close(copy);
        return error;
    }
    ::rewinddir(listing);
    int error = 0;
    for (;;) {
        // readdir() returns null both at the end and on failure; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            error = errno;
            break;
        }
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    return error;
}

} // namespace

int RootHelperTreeWalker::look(int folder, const std::string& name, struct statx& status)
{
    // The mount id is requested as well because the survey compares it for each entry.
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_MNT_ID,
            &status)
        != 0)
        return errno;
    return 0;
}

int RootHelperTreeWalker::walk(
    int parent, const std::string& name, const struct statx& status, Visitor& visitor)
{
    int firstError = 0;
    const auto note = [&firstError](int error) {
        if (error && !firstError)
            firstError = error;
    };
    int fd = rootHelperWalkOpen(parent, name, status);
    if (fd < 0)
        return -fd;
    std::vector<RootHelperWalkFrame> stack;
    // Uses `fd`, so that must already be the new folder's descriptor.
    const auto enter = [&](const std::string& folderName, const struct statx& folderStatus) {
        RootHelperWalkFrame frame;
        frame.device = rootHelperWalkDevice(folderStatus);
        frame.inode = folderStatus.stx_ino;
        frame.name = folderName;
        visitor.entered(fd);
        // With the names collected first, a visitor may rename or remove entries without
        // disturbing a running listing. After a read error, the names gathered so far are still
        // visited.
        note(rootHelperWalkNames(fd, frame.entries));
        stack.push_back(std::move(frame));
    };
    enter(name, status);

    while (!stack.empty()) {
        RootHelperWalkFrame& top = stack.back();
        if (top.next < top.entries.size()) {
            // The name is moved out of the frame because enter() may reallocate the stack, which
            // leaves `top` dangling.
            const std::string entryName = std::move(top.entries[top.next++]);
            struct statx child { };
            if (const int error = look(fd, entryName, child)) {
                // Gone meanwhile: nothing left to do for it.
                if (error != ENOENT)
                    note(error);
                continue;
            }
            const Step step = visitor.entry(fd, entryName, child);
            // A stopped walk makes no left() calls for the folders still on the stack.
            if (step == Step::Stop) {
                ::close(fd);
                return firstError;
            }
            if (step != Step::Enter || !S_ISDIR(child.stx_mode))
                continue;
            const int below = rootHelperWalkOpen(fd, entryName, child);
            if (below < 0) {
                // The parent stays open here, so its next entry can follow; the folder that failed
                // gets neither entered() nor left().
                note(-below);
                continue;
            }
            ::close(fd);
            fd = below;
            enter(entryName, child);
            continue;
        }

        const std::string leftName = std::move(top.name);
        stack.pop_back();
        if (stack.empty()) {
            ::close(fd);
            visitor.left(parent, leftName);
            break;
        }
        // Must happen before `fd` is closed, as ".." is resolved from it.
        const int up = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct statx upStatus { };
        const bool same = up >= 0 && ::statx(up, "", AT_EMPTY_PATH, STATX_INO, &upStatus) == 0
            && upStatus.stx_ino == stack.back().inode
            && rootHelperWalkDevice(upStatus) == stack.back().device;
        ::close(fd);
        if (!same) {
            if (up >= 0)
                ::close(up);
            note(EAGAIN);
            // Without a verified parent, the remaining entries can't be reached, so the walk ends;
            // an error noted earlier takes precedence over EAGAIN.
            return firstError;
        }
        fd = up;
        visitor.left(fd, leftName);
    }
    return firstError;
}
