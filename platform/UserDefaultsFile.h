#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The settings file on disk, shared by every running copy of the program: read whole, and
// changed key by key under an exclusive lock on a file beside it, so that one copy's write
// never drops another's keys. A file that does not parse is moved aside under a new name
// (and logged) before anything is written, so nothing the user had is lost; a file that
// cannot be read is never written over.
class UserDefaultsFile {
public:
    // Replaces the file at `path` with `contents` in one step (a reader sees the old file or
    // the new one); answers false and says why in `error` when it could not.
    using Writer = std::function<bool(const QString& path, const QByteArray& contents, QString& error)>;

    explicit UserDefaultsFile(QString path);

    const QString& path() const { return m_path; }

    // The stored entries by key; empty when the file is missing, empty, unreadable or moved
    // aside as damaged.
    QJsonObject read() const;
    // Applies `changes` (the new value by key, none for a removal) to the file as it is now
    // and writes the result with `writer`, all under the lock. Answers every entry of the
    // file as written, or none with `error` set; the file then stays as it was.
    std::optional<QJsonObject> applyChanges(
        const QMap<QString, std::optional<QJsonValue>>& changes, const Writer& writer, QString& error) const;

    // The writer of the program (AtomicFile): a temporary file beside it, flushed, synced and
    // renamed over it.
    static bool writeAtomically(const QString& path, const QByteArray& contents, QString& error);

private:
    QString lockPath() const { return m_path + QStringLiteral(".lock"); }

    QString m_path;
};

} // namespace platform
