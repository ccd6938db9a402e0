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

    // The folder whose path, a slash and the item's name spell the item's path; null for an
    // item out of the tree's folders (it knows its path apart), a top item (its name is its
    // path) and a nameless one (it stands at its folder's path).
    static const FolderSystemItem* folderNaming(const FileSystemItem& item);

private:
    const FolderSystemItem* m_folder = nullptr;
    QByteArray m_folderPath; // with the slash a child's name follows
};
