#pragma once

#include "Space_Atlas/roothelper/RootHelperPath.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Moves items into one user's trash, as the freedesktop.org trash does: the home trash
// (~/.local/share/Trash) for items on the home folder's file system, "<top>/.Trash-<uid>" at
// the top of another file system. Every folder of the trash belongs to the user (made 0700
// when missing; an existing one owned by someone else is refused) and is opened without
// following symbolic links, so the user cannot steer root's writes elsewhere. The entry's
// .trashinfo is reserved with O_EXCL and belongs to the user; the item moves with
// renameat2(RENAME_NOREPLACE) and keeps its owner and mode; nothing is ever replaced. A locked
// (immutable or append-only) item is unlocked for the move, and so is its folder, which gets
// its flags back.
class RootHelperTrash {
public:
    RootHelperTrash(uid_t uid, gid_t gid, std::string home);

    // 0 or the errno of the failure; the item stays where it was on failure.
    int trash(const RootHelperPath& item) const;

private:
    // An O_PATH descriptor of `name` in `folder`, made for the user when missing; -errno.
    int userFolder(int folder, const std::string& name) const;
    // Renames the item into `files` under a free name, its .trashinfo into `info`; 0 or errno.
    int moveIntoTrash(int parent, const RootHelperPath& item, const struct stat& status, int files, int info,
        const std::string& content) const;
    int trashFolder(const RootHelperPath& item, dev_t device, std::string& infoPath) const;

    uid_t m_uid;
    gid_t m_gid;
    std::string m_home;
};
