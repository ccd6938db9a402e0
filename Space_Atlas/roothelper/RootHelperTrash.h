#pragma once

#include "Space_Atlas/roothelper/RootHelperPath.h"
#include "Space_Atlas/roothelper/RootHelperPlaces.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Moves items into a trash, as the freedesktop.org trash does: the home trash
// (~/.local/share/Trash) for items on the home folder's mount, "<top>/.Trash-<uid>" at the top
// of another mount. An item that is the caller's alone (it and everything in it) goes to the
// caller's trash; anything else goes to the administrator's, so that another user's file never
// becomes the caller's to read. Every folder of a trash belongs to its owner and is writable by
// no one else (made 0700 when missing, and taken only when what the name shows is the empty
// folder just made; an existing one owned by someone else, or that others may write to, is
// refused); each is opened without following symbolic links and used through its descriptor
// alone, so nobody who may rename things beside it can steer root's writes elsewhere. What moves
// is the file that was surveyed: it goes first into a folder of root's alone and on into the
// trash only when it is that file, else back where it came from (EAGAIN). The entry's .trashinfo is
// reserved with O_EXCL and belongs to the trash's owner; the item moves with
// renameat2(RENAME_NOREPLACE) and keeps its owner and mode; nothing is ever replaced. What the
// places refuse, and an item with another file system mounted below it, is never touched. A
// locked (immutable or append-only) item is unlocked for the move, and so is its folder, which
// gets its flags back.
class RootHelperTrash {
public:
    struct Owner {
        uid_t uid = 0;
        gid_t gid = 0;
        std::string home;
    };

    // `user`: the caller; `admin`: root, whose trash takes what is not the caller's alone.
    RootHelperTrash(Owner user, Owner admin);

    // 0 or the errno of the failure; the item stays where it was on failure.
    int trash(const RootHelperPath& item, const RootHelperPlaces& places) const;

private:
    // A folder of a trash itself, or one on the way to the home trash.
    enum class Use { Trash, Way };
    // A descriptor of the folder `name` in `folder`, made for the owner when missing; -errno.
    static int ownedFolder(const Owner& owner, int folder, const std::string& name, Use use);
    // The same for the folder `name` just made in `folder` by the helper; -EPERM when the name
    // shows another folder by now.
    static int madeFolder(const Owner& owner, int folder, const std::string& name);
    // A fresh empty folder of root's alone in `trash`, and its name there; -errno.
    static int stagingFolder(int trash, std::string& name);
    // Renames the item, when it is still the file `status` describes, into `files` under a free
    // name, its .trashinfo into `info`; 0 or errno.
    static int moveIntoTrash(const Owner& owner, int parent, const RootHelperPath& item,
        const struct statx& status, int trash, int files, int info, const std::string& content);
    // The owner's trash for an item of `parent`, and the item's Path= in it; -errno.
    static int trashFolder(const Owner& owner, const RootHelperPath& item, int parent,
        const RootHelperMountTable& mounts, std::string& infoPath);

    Owner m_user;
    Owner m_admin;
};
