#pragma once

#include <QByteArray>

class FileSystemItem;
class FolderSystemItem;

// The full paths of many items, as FileSystemItem::fullPath() spells them, for items that
// come folder by folder (the rows of a list): the folder's path is made once for each run
// of its children, not once per child. Main thread only, like the tree's links.
class SiblingPaths {
public:
    QByteArray of(const FileSystemItem& item);

private:
    const FolderSystemItem* m_folder = nullptr;
    QByteArray m_folderPath; // with the slash a child's name follows
};
