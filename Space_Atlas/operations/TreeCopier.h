#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <utility>
#include <vector>

// Copies one entry of a folder, and everything below it, to a new entry of another folder,
// as `cp -a` does: holes of sparse files stay holes, symbolic links stay links, fifos, sockets
// and device nodes are made anew, entries linked to each other stay linked, and extended
// attributes and ACLs, then owner and group, then permissions, then times are applied, a
// folder's after its contents. Every entry is created exclusively (O_EXCL, mkdirat, ...), so
// nothing is ever written over, and every step names entries relative to an opened folder,
// so no path length limits it.
//
// The copier does not clean up: the caller removes the entry it asked for when copy() fails.
class TreeCopier {
public:
    // An entry read from the source, relative to the source's folder ("item", "item/a").
    struct ReadEntry {
        QByteArray relative;
        bool folder;
        dev_t device;
        ino_t inode;
        off_t size;
        timespec modified;
    };
    // Called with the source path of each regular file before its data is copied; a nonzero
    // errno fails the copy there.
    using BeforeFileData = std::function<int(const QByteArray& sourcePath)>;

    // `sourceFolderPath` names the folder of the source for the hook.
    TreeCopier(QByteArray sourceFolderPath, BeforeFileData beforeFileData);

    // Copies the entry `name` of the folder `from` to the new entry `toName` of `to`: 0, or
    // the errno of the step that failed.
    int copy(int from, const QByteArray& name, int to, const QByteArray& toName);

    // Everything read, folders before their contents.
    const std::vector<ReadEntry>& read() const { return m_read; }

private:
    int copyEntry(int from, const QByteArray& name, int to, const QByteArray& toName,
        const QByteArray& relative, const QByteArray& madeRelative);
    int copyFile(int from, const QByteArray& name, int to, const QByteArray& toName, const struct stat& info,
        const QByteArray& relative);
    int copyFolder(int from, const QByteArray& name, int to, const QByteArray& toName,
        const struct stat& info, const QByteArray& relative, const QByteArray& madeRelative);
    int copyLink(int from, const QByteArray& name, int to, const QByteArray& toName, const struct stat& info);
    int copySpecial(
        int from, const QByteArray& name, int to, const QByteArray& toName, const struct stat& info);

    const QByteArray m_sourceFolderPath;
    const BeforeFileData m_beforeFileData;
    // The destination folder given to copy(), where made entries are found again by their
    // relative path, for a second link to an entry.
    int m_destinationRoot = -1;
    std::vector<ReadEntry> m_read;
    std::map<std::pair<dev_t, ino_t>, QByteArray> m_linkedEntries;
};
