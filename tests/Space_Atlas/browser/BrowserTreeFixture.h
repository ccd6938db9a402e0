#pragma once

#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <memory>

// A tree built in code for the browsing lists: a root folder and helpers to hang items under it.
struct BrowserTree {
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    FolderSystemItem* root;

    explicit BrowserTree(const char* rootPath = "/data")
        : root(FolderSystemItem::initWithPathSizeNoParent(
            tree->mainArena(), rootPath, nullptr, 0, false, 0, false, false))
    {
    }

    static FileSystemItem* file(
        FolderSystemItem* parent, QByteArrayView name, std::int64_t size, bool hidden = false)
    {
        return FileSystemItem::initWithPathSize(name, parent, size, 0, hidden, false);
    }

    static FolderSystemItem* folder(FolderSystemItem* parent, QByteArrayView name, bool hidden = false)
    {
        return FolderSystemItem::initWithPathSize(name, parent, 0, false, 0, hidden, false);
    }
};
