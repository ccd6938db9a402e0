#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Moves items to the freedesktop.org trash of their device: the home trash
// ($XDG_DATA_HOME/Trash) for items on the device that holds it, else $topdir/.Trash/$uid
// (when $topdir/.Trash is a real folder with the sticky bit) or $topdir/.Trash-$uid.
//
// Nothing is ever replaced: the .trashinfo file is reserved first with O_CREAT|O_EXCL, the
// item is then renamed into files/ with RENAME_NOREPLACE, and a failed rename takes the
// reserved .trashinfo away again. Missing trash folders are created with mode 0700. Items
// are never copied: an item that cannot be renamed into a trash stays where it is.
class Trash {
public:
    struct Result {
        // errno of the step that failed; 0 when the item is in the trash.
        int error = 0;
        // The item's path inside the trash's files/ folder (empty on failure).
        QByteArray trashedPath;
        // What failed, for the error shown with the item (empty on success), and the folder
        // it failed in (empty when no folder was involved).
        QString failedStep;
        QByteArray failedFolder;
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
