#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Moves items to the freedesktop.org trash of their mount: the home trash
// ($XDG_DATA_HOME/Trash) for items on the mount that holds it, else, at the top folder of the
// item's mount (from the mount table, so a bind mount of a folder on the home's device has
// its own), $topdir/.Trash/$uid (when $topdir/.Trash is a real folder with the sticky bit) or
// $topdir/.Trash-$uid. Items are reached relative to their opened folder, so a path longer
// than PATH_MAX is trashed too.
//
// Nothing is ever replaced: the .trashinfo file is reserved first with O_CREAT|O_EXCL, the
// item is then renamed into files/ with RENAME_NOREPLACE, and a failed rename takes the
// reserved .trashinfo away again. Missing trash folders are created with mode 0700. Items
// are never copied: an item that cannot be renamed into a trash stays where it is.
class Trash {
public:
    // Why the item itself could not be moved, when the system refused it.
    enum class Blocker {
        none,
        itemLocked, // its immutable or append-only flag is set
        folderLocked, // its folder's immutable or append-only flag is set
        folderNotWritable, // the user may not change its folder
        itemNotWritable, // a folder the user may not change (its ".." moves with it)
        otherUsersItem, // another user's item in a folder with the sticky bit
    };

    struct Result {
        // errno of the step that failed; 0 when the item is in the trash.
        int error = 0;
        // The item's path inside the trash's files/ folder (empty on failure).
        QByteArray trashedPath;
        // What failed, for the error shown with the item (empty on success), and the folder
        // it failed in (empty when no folder was involved).
        QString failedStep;
        QByteArray failedFolder;
        // Set when the item or its folder refused the move; `failedFolder` is then the item's folder.
        Blocker blocker = Blocker::none;
        bool ok() const { return error == 0; }
    };

    Trash() = delete;

    // The home trash: $XDG_DATA_HOME/Trash when XDG_DATA_HOME holds an absolute path, else
    // $HOME/.local/share/Trash; empty when HOME is not an absolute path either.
    static QByteArray homeTrashPath();

    // Moves the item at the absolute `path` (a final symbolic link is trashed itself, not
    // its target) to the trash of its device.
    static Result trashItem(const QByteArray& path);

    // The value of a .trashinfo Path= key: the path's bytes with everything but unreserved
    // characters and "/" percent-encoded.
    static QByteArray encodedInfoPath(const QByteArray& path);
};

} // namespace platform
