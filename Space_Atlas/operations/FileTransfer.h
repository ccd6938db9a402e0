#pragma once

#include <QByteArray>

#include <functional>

// Copies and moves file-system items without ever replacing anything.
//
// A copy creates every item of the destination with O_EXCL, mkdir, symlink or mkfifo, so a
// name taken by someone else fails with EEXIST instead of being written over; symbolic
// links are copied as links; permissions and times are kept. A failed copy removes what it
// created and nothing else.
//
// A move renames with RENAME_NOREPLACE. Across devices it copies the whole item first and
// then removes, from the source, only the entries it copied that are unchanged since; a
// failed copy leaves the source as it was and no partial copy behind.
class FileTransfer {
public:
    struct Result {
        int error = 0; // errno of the failure; 0 on success
        // A move whose copy is complete at the destination but whose source could not be
        // removed entirely: nothing is lost, the item exists twice.
        bool copyKept = false;
        bool ok() const { return error == 0; }
    };

    virtual ~FileTransfer() = default;

    Result copyItem(const QByteArray& source, const QByteArray& destination);
    Result moveItem(const QByteArray& source, const QByteArray& destination);

    // Whether `destination` lies in `source` or is it (by canonical paths).
    static bool isInside(const QByteArray& destination, const QByteArray& source);
    // Nothing at the path, not even a dangling symbolic link (a source that vanished).
    static bool nothingAt(const QByteArray& path);

protected:
    // Called before each regular file's data is copied; a nonzero errno fails the copy
    // there. Tests use it to break a copy halfway.
    virtual int beforeCopyingFileData(const QByteArray& sourceFile);
    // Called right before the destination of an item is created.
    virtual void beforeCreatingDestination(const QByteArray& source, const QByteArray& destination);
};
