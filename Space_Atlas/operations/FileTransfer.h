#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <functional>

// Copies and moves file-system items without ever replacing anything.
//
// A copy creates every item of the destination with O_EXCL, mkdir, symlink, link or mkfifo,
// so a name taken by someone else fails with EEXIST instead of being written over; symbolic
// links are copied as links, files linked to each other inside the item stay linked, and
// permissions, times and extended attributes (ACLs included) are kept, as `cp -a` keeps them.
// A failed copy removes what it created and nothing else.
//
// A move renames with RENAME_NOREPLACE. Across devices it copies the whole item first and
// then removes, from the source, only the entries it copied that are unchanged since; a
// failed copy leaves the source as it was and no partial copy behind.
//
// Neither ever crosses into another file system below the item: a folder that is, or holds,
// a mount point is refused before anything is touched (a scan never enters a mounted volume,
// so the user never saw what it holds).
class FileTransfer {
public:
    struct Result {
        int error = 0; // errno of the failure; 0 on success
        // A move whose copy is complete at the destination but whose source could not be
        // removed entirely: nothing is lost. `remaining` lists the source entries still there
        // (the item itself first when it stays), children after their folder.
        bool copyKept = false;
        QByteArrayList remaining;
        // The mount point that made the item refused (error EXDEV).
        QByteArray mountPoint;
        bool ok() const { return error == 0; }
        static Result failure(int error)
        {
            Result result;
            result.error = error;
            return result;
        }
    };

    virtual ~FileTransfer() = default;

    Result copyItem(const QByteArray& source, const QByteArray& destination);
    Result moveItem(const QByteArray& source, const QByteArray& destination);

    // Whether `destination` lies in `source` or is it (by canonical paths).
    static bool isInside(const QByteArray& destination, const QByteArray& source);
    // Nothing at the path, not even a dangling symbolic link (a source that vanished).
    static bool nothingAt(const QByteArray& path);
    // The folder at `path` itself when it is a mount point, else the first mount point below
    // it (written in the terms of `path`); empty for none, and for anything but a folder.
    static QByteArray mountPointWithin(const QByteArray& path);

protected:
    // Called before each regular file's data is copied; a nonzero errno fails the copy
    // there. Tests use it to break a copy halfway.
    virtual int beforeCopyingFileData(const QByteArray& sourceFile);
    // Called right before the destination of an item is created.
    virtual void beforeCreatingDestination(const QByteArray& source, const QByteArray& destination);
};
