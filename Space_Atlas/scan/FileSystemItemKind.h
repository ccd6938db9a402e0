#pragma once

#include <cstdint>

// The concrete class of an item, kept in one byte of the node instead of a vtable pointer:
// the tree holds millions of items and every byte per node counts.
enum class FileSystemItemKind : std::uint8_t {
    File,
    Folder,
    Volume,
    Special,
    FileCut,
    FolderCut,
    Hidden,
    FileVaultDir,
    Orphan,
};

constexpr int fileSystemItemKindCount = 9;

// Kinds whose node is a FolderSystemItem (children, package size).
constexpr bool isFolderKind(FileSystemItemKind kind)
{
    return kind == FileSystemItemKind::Folder || kind == FileSystemItemKind::Volume
        || kind == FileSystemItemKind::FolderCut;
}
