#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// What the removal pre-check reads from the file system. Every answer may be missing: the
// pre-check then skips the test that needed it. Tests inject their own facts.
class RemovalFileFacts {
public:
    struct Volume {
        QByteArray rootPath;
        bool readOnly = false;
        bool local = true;
        // The file system's type as the mount table names it ("ext4", "ntfs3", "fuseblk").
        QString format;
    };

    virtual ~RemovalFileFacts() = default;

    // Whether something is at `path` without following a final symbolic link, and whether it
    // is a folder (a link to a folder counts as a folder, a dangling link as a file); none
    // when nothing is there.
    virtual std::optional<bool> existsAsFolder(const QByteArray& path) const = 0;
    // The user may delete the entry: write and search rights on its folder and, when that
    // folder has the sticky bit, ownership of the entry or of the folder.
    virtual bool mayDelete(const QByteArray& path) const = 0;
    virtual std::optional<Volume> volumeOf(const QByteArray& path) const = 0;
    // A trash folder for the user exists on the volume of `path`, or may be made there.
    virtual bool hasTrash(const QByteArray& path, const Volume& volume) const = 0;
    // The immutable attribute (`chattr +i`).
    virtual std::optional<bool> isImmutable(const QByteArray& path) const = 0;
    virtual std::optional<bool> isWritable(const QByteArray& path) const = 0;

    // The facts of the running system, for the calling user.
    static std::shared_ptr<const RemovalFileFacts> system();
};
