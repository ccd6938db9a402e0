#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace testsupport {

// A temporary folder that builds small file-system fixtures and removes itself.
class TempTree {
public:
    TempTree();
    ~TempTree();

    QString root() const { return m_dir.path(); }
    std::string rootPath() const { return m_dir.path().toStdString(); }
    QString path(const QString& relative) const;

    // Creates a folder (and its parents) below the root; returns its full path.
    QString mkdir(const QString& relative);
    // Writes `bytes` bytes of data (parents created); returns its full path.
    QString file(const QString& relative, qint64 bytes = 0);
    // A file of `logicalBytes` with no data blocks written.
    QString sparseFile(const QString& relative, qint64 logicalBytes);
    QString symlink(const QString& relative, const QString& target);
    QString hardlink(const QString& relative, const QString& existingRelative);
    // A chain of `levels` folders with names of 250 bytes under the root, made relative to
    // each other: a path longer than PATH_MAX (20 levels make more than 5,000 bytes). Its
    // path's bytes; the tree takes it apart again to remove itself.
    QByteArray deepFolder(int levels);

private:
    QTemporaryDir m_dir;
    QList<QByteArray> m_deepChains;
};

// Points HOME and the XDG folders at a fresh temporary home for the fixture's lifetime.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString home() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved[5];
};

bool isRoot();

// Whether something is at `path`, a dangling symbolic link included.
bool pathExists(const QString& path);

// The names in `folder`, hidden and special files included, sorted.
QStringList sortedEntries(const QString& folder);

// Runs `chattr FLAG PATH`; true when it succeeded. Started with posix_spawn, which runs nothing
// of the threaded test process in the child (a vfork child would upset the thread sanitizer).
bool chattr(const QString& flag, const QString& path);

} // namespace testsupport
