#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringList>

#include <map>
#include <sys/stat.h>

// Everything `cp -a` keeps of a tree, entry by entry, to compare two copies: kind, mode,
// owner and group, access and modification times, extended attributes (ACLs included), link
// groups, block count of files, device numbers, link targets and content.
class TreeSnapshot {
public:
    struct Entry {
        mode_t mode = 0;
        uid_t owner = 0;
        gid_t group = 0;
        timespec accessed {};
        timespec modified {};
        std::map<QByteArray, QByteArray> attributes;
        // The first path (in name order) of the entries that are one inode; empty for folders.
        QByteArray linkGroup;
        blkcnt_t blocks = 0;
        dev_t device = 0;
        QByteArray target;
        QByteArray contentHash;
    };

    // The tree at `root` (a file, folder or link), paths relative to it.
    explicit TreeSnapshot(const QByteArray& root);

    // One line per difference ("a/b: mode 0644 against 0600"); empty when alike.
    QStringList differencesFrom(const TreeSnapshot& other) const;

    const std::map<QByteArray, Entry>& entries() const { return m_entries; }

private:
    void read(const QByteArray& root, const QByteArray& relative);
    std::map<QByteArray, Entry> m_entries;
};
