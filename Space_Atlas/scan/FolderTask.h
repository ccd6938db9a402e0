#pragma once

#include "Space_Atlas/scan/FolderHandle.h"

#include <cstdint>
#include <memory>
#include <string>

class FolderSystemItem;

// A folder to read: the item its entries go under (the folder itself, or the package that
// holds it), its full path and, while it is open, its parent folder.
struct FolderTask {
    FolderSystemItem* item = nullptr;
    std::string path;
    std::shared_ptr<FolderHandle> parent;
    std::size_t nameOffset = 0; // where the folder's own name starts in `path`
    std::uint64_t parentDevice = 0; // the device of the folder that lists it; 0 for the start folder
    bool ownItem = false; // `item` was made for this folder, not the package that holds it
};
