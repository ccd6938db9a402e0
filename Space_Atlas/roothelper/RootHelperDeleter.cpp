/*
 * Deletes one item by name, relative to an open descriptor of its parent folder. remove asks the
 * places for permission, reads the item's status and surveys a folder for mounts, all before
 * anything is changed. It then lifts the blocking flags and either unlinks the item or walks the
 * tree with a visitor that does the unlinking. Each stage runs only while no error is set, and the
 * first failure is what the caller gets.
 */
#include "Space_Atlas/roothelper/RootHelperDeleter.h"

#include "Space_Atlas/roothelper/RootHelperTreeSurvey.h"
#include "Space_Atlas/roothelper/RootHelperTreeWalker.h"
#include "Space_Atlas/roothelper/RootHelperUnlock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Removes files as the walk meets them and each folder once it has been walked.
class RootHelperDeleteVisitor : public RootHelperTreeWalker::Visitor {
public:
    RootHelperTreeWalker::Step entry(int folder, const std::string& name, const struct statx& status) override
    {
        if (S_ISDIR(status.stx_mode))
            return RootHelperTreeWalker::Step::Enter;
        // Without flags unlinkat removes a symbolic link itself, not its target. A failure is
        // noted and the walk goes on, so the remaining entries are still tried.
        if (::unlinkat(folder, name.c_str(), 0) != 0)
            note(errno);
        return RootHelperTreeWalker::Step::Next;
    }
    // If something inside could not be removed, this fails too with ENOTEMPTY, but by then the
    // real cause has already been noted.
    void left(int parent, const std::string& name) override
    {
        if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0)
            note(errno);
    }

    // Keeps the earliest error: EPERM on a file followed by ENOTEMPTY on its folder is reported as
    // EPERM.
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
    // A negative result carries the errno, which parentError turns into the answer. No descriptor
    // is open yet, so there is nothing to close.
    if (parent < 0)
        return places.parentError(item, -parent);
    const char* name = item.name().c_str();
    struct statx status { };
    int error = places.check(parent, item.name());
    // A refused item is not looked at. Its status stays zeroed, which is why the steps below test
    // the error before the mode.
    if (!error)
        error = RootHelperTreeWalker::look(parent, item.name(), status);
    if (!error && S_ISDIR(status.stx_mode)) {
        const RootHelperTreeSurvey::Result survey
            = RootHelperTreeSurvey::survey(parent, item.name(), status, 0);
        if (survey.mountBelow)
            error = EBUSY;
    }
    if (!error) {
        // The folder gets its flags back once the item is gone; the item only when it stays.
        RootHelperUnlock folderLock(RootHelperUnlock::openFolder(parent), S_IFDIR);
        RootHelperUnlock itemLock(RootHelperUnlock::openEntry(parent, name, status.stx_mode), status.stx_mode, &status);
        if (S_ISDIR(status.stx_mode)) {
            RootHelperDeleteVisitor visitor;
            const int walkError = RootHelperTreeWalker::walk(parent, item.name(), status, visitor);
            // The visitor's error names the first removal that failed, so it goes before the
            // walk's own result, which counts when no removal failed.
            error = visitor.firstError ? visitor.firstError : walkError;
        } else if (::unlinkat(parent, name, 0) != 0) {
            // Taken at once, because the restore calls below may overwrite errno.
            error = errno;
        }
        folderLock.restore();
        if (error)
            itemLock.restore();
    }
    ::close(parent);
    return error;
}
