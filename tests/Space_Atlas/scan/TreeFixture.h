/*
 * Builds small trees in memory for the tests, with no disk access needed for the items. The static
 * helpers attach a new item to the given parent; tests that depend on folder totals then call
 * calctotalsize or increaseTotalSize themselves.
 */
#pragma once

#include "Space_Atlas/scan/FileSystemTree.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/VolumeSystemItem.h"

#include <memory>

// A small tree built in code: a root folder (or volume) and helpers to hang items under it.
struct TreeFixture {
    // Must stay declared before root, whose initializer takes the arena from this tree.
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    FolderSystemItem* root;

    explicit TreeFixture(const char* rootPath = "/r")
        : root(FolderSystemItem::initWithPathSizeNoParent(
            tree->mainArena(), rootPath, nullptr, 0, false, 0, false, false))
    {
    }

    static FileSystemItem* file(
        FolderSystemItem* parent, const char* name, std::int64_t size, bool hidden = false)
    {
        return FileSystemItem::initWithPathSize(name, parent, size, 0, hidden, false);
    }

    static FolderSystemItem* folder(FolderSystemItem* parent, const char* name, bool hidden = false)
    {
        return FolderSystemItem::initWithPathSize(name, parent, 0, false, 0, hidden, false);
    }

    static FolderSystemItem* package(FolderSystemItem* parent, const char* name, std::int64_t contents)
    {
        // The package flag is set and the size starts at 0; the contents are added as one sum, so
        // the package has no child items.
        FolderSystemItem* package
            = FolderSystemItem::initWithPathSize(name, parent, 0, true, 0, false, false);
        package->addFileSizeForAll(contents);
        return package;
    }
};

// A volume root of `capacity` bytes with `free` bytes free.
struct VolumeFixture {
    std::shared_ptr<FileSystemTree> tree = FileSystemTree::create();
    VolumeSystemItem* root;

    VolumeFixture(std::int64_t capacity, std::int64_t free)
        : root(VolumeSystemItem::initWithPath(*tree, "/mnt/disk", capacity, free))
    {
    }
};
