#include "Space_Atlas/roothelper/RootHelperDeleter.h"

#include "Space_Atlas/roothelper/RootHelperTreeSurvey.h"
#include "Space_Atlas/roothelper/RootHelperTreeWalker.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Clears the flags that keep entries of an open folder, or an open file, from being removed.
void rootHelperDeleterUnlockOpen(int fd)
{
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL))) {
        flags &= ~(FS_IMMUTABLE_FL | FS_APPEND_FL);
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
}

// The same for the entry `name` of `folder`; only regular files and folders are opened for
// that, never devices or pipes.
void rootHelperDeleterUnlock(int folder, const char* name, mode_t mode)
{
    if (!S_ISREG(mode) && !S_ISDIR(mode))
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    rootHelperDeleterUnlockOpen(fd);
    ::close(fd);
}

// Removes files as the walk meets them and each folder once it has been walked.
class RootHelperDeleteVisitor : public RootHelperTreeWalker::Visitor {
public:
    RootHelperTreeWalker::Step entry(int folder, const std::string& name, const struct statx& status) override
    {
        if (S_ISDIR(status.stx_mode))
            return RootHelperTreeWalker::Step::Enter;
        if (::unlinkat(folder, name.c_str(), 0) != 0)
            note(errno);
        return RootHelperTreeWalker::Step::Next;
    }
    void left(int parent, const std::string& name) override
    {
        if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0)
            note(errno);
    }

    void note(int error)
    {
        if (error && !firstError)
            firstError = error;
    }
    int firstError = 0;
};

} // namespace

int RootHelperDeleter::remove(const RootHelperPath& item, const RootHelperPlaces& places) const
{
    const int parent = item.openParent();
    if (parent < 0)
        return -parent;
    const char* name = item.name().c_str();
    struct statx status { };
    int error = places.check(parent, item.name());
    if (!error)
        error = RootHelperTreeWalker::look(parent, item.name(), status);
    if (!error && S_ISDIR(status.stx_mode)) {
        const RootHelperTreeSurvey::Result survey
            = RootHelperTreeSurvey::survey(parent, item.name(), status, 0);
        if (survey.mountBelow)
            error = EBUSY;
    }
    if (!error) {
        // The parent descriptor is O_PATH; its flags are read through a descriptor of its own.
        const int folder = ::openat(parent, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            rootHelperDeleterUnlockOpen(folder);
            ::close(folder);
        }
        rootHelperDeleterUnlock(parent, name, status.stx_mode);
        if (S_ISDIR(status.stx_mode)) {
            RootHelperDeleteVisitor visitor;
            const int walkError = RootHelperTreeWalker::walk(parent, item.name(), status, visitor);
            error = visitor.firstError ? visitor.firstError : walkError;
        } else if (::unlinkat(parent, name, 0) != 0) {
            error = errno;
        }
    }
    ::close(parent);
    return error;
}
