/*
 * Makes OperationItem objects for paths used in tests by adding nodes to one tree that the object
 * owns. Each call makes a new root node named after the folder and hangs the item's node under it,
 * so two paths in one folder get two roots of the same name. The resulting items belong to no
 * collection.
 */
#pragma once

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

// Tree items standing for real paths: each path hangs under a root item named after its
// folder, in one tree, as a scan would have found it.
class ItemsForPaths {
public:
    // Looks at the disk to choose the kind of node, so a folder has to exist before this is
    // called; a path with nothing there becomes a file item. The size is used for files, while a
    // folder gets 0.
    std::shared_ptr<OperationItem> item(const QString& path, std::int64_t size = 1)
    {
        const QFileInfo info(path);
        const QByteArray folder = QFile::encodeName(info.path());
        FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
            m_tree->mainArena(), folder, nullptr, 0, false, 0, false, false);
        const QByteArray name = QFile::encodeName(info.fileName());
        // isDir follows links, so the second test is needed to keep a link to a folder a file
        // item.
        FileSystemItem* item = info.isDir() && !info.isSymLink()
            ? static_cast<FileSystemItem*>(
                FolderSystemItem::initWithPathSize(name, root, 0, false, 0, false, false))
            : FileSystemItem::initWithPathSize(name, root, size, 0, false, false);
        return std::make_shared<OperationItem>(item->ref(), std::weak_ptr<CollectionAccessProtocol>());
    }

    // A folder item that the scan found holding `bytes`.
    std::shared_ptr<OperationItem> folderItem(const QString& path, std::int64_t bytes)
    {
        // Just splits the path here. The node is a folder whatever is on disk, and its size is the
        // one passed in.
        const QFileInfo info(path);
        FolderSystemItem* root = FolderSystemItem::initWithPathSizeNoParent(
            m_tree->mainArena(), QFile::encodeName(info.path()), nullptr, 0, false, 0, false, false);
        FolderSystemItem* folder = FolderSystemItem::initWithPathSize(
            QFile::encodeName(info.fileName()), root, bytes, false, 0, false, false);
        return std::make_shared<OperationItem>(folder->ref(), std::weak_ptr<CollectionAccessProtocol>());
    }

    std::vector<std::shared_ptr<OperationItem>> items(const QStringList& paths)
    {
        std::vector<std::shared_ptr<OperationItem>> made;
        for (const QString& path : paths)
            made.push_back(item(path));
        return made;
    }

private:
    std::shared_ptr<FileSystemTree> m_tree = FileSystemTree::create();
};
