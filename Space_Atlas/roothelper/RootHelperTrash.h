#pragma once

#include "Space_Atlas/roothelper/RootHelperPath.h"
#include "Space_Atlas/roothelper/RootHelperPlaces.h"

#include <string>
#include <sys/types.h>

// Moves items into a trash, as the freedesktop.org trash does: the home trash
// (~/.local/share/Trash) for items on the home folder's mount, "<top>/.Trash-<uid>" at the top
// of another mount. An item that is the caller's alone (it and everything in it) goes to the
// caller's trash; anything else goes to the administrator's, so that another user's file never
// becomes the caller's to read. Every folder of a trash belongs to its owner (made 0700 when
// missing; an existing one owned by someone else is refused) and is opened without following
// symbolic links, so the user cannot steer root's writes elsewhere. The entry's .trashinfo is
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
    // An O_PATH descriptor of `name` in `folder`, made for the owner when missing; -errno.
    static int ownedFolder(const Owner& owner, int folder, const std::string& name);
    // Renames the item into `files` under a free name, its .trashinfo into `info`; 0 or errno.
    static int moveIntoTrash(const Owner& owner, int parent, const RootHelperPath& item, bool folder,
        int files, int info, const std::string& content);
    // The owner's trash for an item of `parent`, and the item's Path= in it; -errno.
    static int trashFolder(const Owner& owner, const RootHelperPath& item, int parent,
        const RootHelperMountTable& mounts, std::string& infoPath);

    Owner m_user;
    Owner m_admin;
};
