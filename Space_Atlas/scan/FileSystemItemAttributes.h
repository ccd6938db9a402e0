#pragma once

#include <QDateTime>
#include <QByteArray>

// The dates of a path, read once (without following a final symbolic link); each is null
// (invalid) when it cannot be read.
class FileSystemItemAttributes {
public:
    explicit FileSystemItemAttributes(const QByteArray& path);

    const QDateTime& fileModificationDate() const { return m_fileModificationDate; }
    const QDateTime& fileCreationDate() const { return m_fileCreationDate; }
    const QDateTime& lastAccessDate() const { return m_lastAccessDate; }

private:
    QDateTime m_fileModificationDate;
    QDateTime m_fileCreationDate;
    QDateTime m_lastAccessDate;
};
