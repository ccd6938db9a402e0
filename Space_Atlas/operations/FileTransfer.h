#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <functional>

// Copies and moves file-system items without ever replacing anything, keeping what `cp -a`
// keeps (see TreeCopier).
//
// A copy is made under a hidden temporary name in the destination folder and renamed to its
// name (RENAME_NOREPLACE) only when it is complete, so a run that dies midway leaves no half
// copy under the real name; the temporary copy is removed at the next start
// (PartialCopyJournal). A failed copy removes its temporary copy whole and names what it could
// not remove.
//
// A move renames with RENAME_NOREPLACE. Across devices it copies the whole item as above,
// flushes the copy to its disk, and only then removes, from the source, the entries it copied
// that are unchanged since; a failed copy leaves the source as it was.
//
// Every step works relative to opened folders, so paths longer than PATH_MAX work. Neither
// ever crosses into another file system below the item: a folder that is, or holds, a mount
// point is refused before anything is touched (a scan never enters a mounted volume, so the
// user never saw what it holds).
class FileTransfer {
public:
    struct Result {
        int error = 0; // errno of the failure; 0 on success
        // Where the item is now after a success (its name may differ from the one asked for,
        // when that was taken meanwhile), and where its complete copy is with `copyKept`.
        QByteArray placedAt;
        // A move whose copy is complete at the destination but whose source could not be
        // removed entirely: nothing is lost. `remaining` lists the source entries still there
        // (the item itself first when it stays), children after their folder.
        bool copyKept = false;
        QByteArrayList remaining;
        // Entries of a failed copy's temporary copy that could not be removed.
        QByteArrayList leftovers;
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
    // The next name to try in the destination folder after `taken` was found taken; empty
    // gives up (EEXIST).
    using NextName = std::function<QByteArray(const QByteArray& taken)>;

    virtual ~FileTransfer() = default;

    Result copyItem(const QByteArray& source, const QByteArray& destination, const NextName& nextName = {});
    Result moveItem(const QByteArray& source, const QByteArray& destination, const NextName& nextName = {});
    // The retry of a move that left its complete copy at `copy`: removes the source entries
    // that the copy holds alike, and copies nothing again.
    Result finishMove(const QByteArray& source, const QByteArray& copy);

    // Whether the folder of `destination` is the item `source` or lies in it (by identity,
    // so no link or bind mount leads around it).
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

private:
    Result transfer(
        bool move, const QByteArray& source, const QByteArray& destination, const NextName& nextName);
};
