#pragma once

#include "Space_Atlas/roothelper/RootHelperMountTable.h"
#include "Space_Atlas/roothelper/RootHelperPath.h"

#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// What the helper refuses to act on, decided by the file system rather than by the text of a
// path, so that a link or a bind mount leads nowhere new:
// - a protected place of the table the collection uses too (ProtectedPlaces) and every mount
//   point, known by device and inode, so the same folder is refused under any name;
// - anything inside a protected tree (the system's trees and other users' home folders: those
//   the user database lists and every folder in a homes root that is not the caller's, so a
//   home of an account the database does not list counts too), known by where it lies in its
//   file system: a bind mount of /etc, or of a folder inside it,
//   shows the same file-system folder and is refused alike;
// - a mount point, which would take a whole file system with it.
// Read afresh for each request, so mounts made since the helper started count.
class RootHelperPlaces {
public:
    // The places as they stand now, for the caller `uid` whose home folder is `home`.
    RootHelperPlaces(uid_t caller, const std::string& home);

    // 0 when the helper may act on the entry `name` of `parent` (a descriptor of the folder a
    // request names); EBUSY for a mount point, EPERM for a protected place or anything inside a
    // protected tree (also when where it lies cannot be told, and whether or not the name
    // exists there), or the errno of looking at it.
    int check(int parent, const std::string& name) const;

    // The answer for an item whose parent folder could not be opened with `error`: EPERM when
    // the way to it leads into a protected tree, so that what is missing there stays untold.
    int parentError(const RootHelperPath& item, int error) const;

    const RootHelperMountTable& mountTable() const { return m_mounts; }

private:
    // Where a folder lies: in its file system, and in the helper's view of the mounts.
    struct Location {
        dev_t device = 0;
        std::string fileSystemPath;
        std::string mountedPath;
    };
    std::optional<Location> locate(int fd) const;
    std::optional<Location> locate(const std::string& path) const;
    static bool inside(const Location& item, const Location& tree);
    // The open folder lies in a protected tree, or where it lies cannot be told.
    bool inProtectedTree(int folder) const;
    void addPlace(const std::string& path);

    RootHelperMountTable m_mounts;
    std::set<std::pair<dev_t, ino_t>> m_places;
    std::vector<Location> m_trees;
};
