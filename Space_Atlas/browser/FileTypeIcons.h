#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class FileSystemItem;

// The icon the desktop shows for an item: folders get the application's folder images by
// name, files and packages the theme icon of their type. Type icons are made once per
// type and shared, so thousands of rows of one kind hold one icon. Main thread only.
class FileTypeIcons {
public:
    FileTypeIcons() = delete;

    static QIcon iconForItem(const FileSystemItem& item);
    // The icon of a file type guessed from the name alone (no file is read), for paths
    // that may be gone or slow to open.
    static QIcon iconForFileName(const QString& path);
};
