#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

// An older item kind: an encrypted home folder shown as a link to its volume. No walk makes it.
class FileVaultDirItem : public FileSystemItem {
    friend class FileSystemItem;

public:
    static FileVaultDirItem* initWithPathSizeNoParent(QByteArrayView name, FolderSystemItem* parent,
        std::int64_t itemsize, std::uint8_t timeCode, bool hidden, bool cloud, const QString& linkVolumePath);

    QString getVolumeLinkPath() const;

private:
    FileVaultDirItem(FolderSystemItem* parent, std::int64_t size, std::uint8_t timeCode, bool hidden,
        bool cloud, std::string_view linkVolumePath);

    std::string_view m_linkVolumePath;
};
