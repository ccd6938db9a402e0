#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <string_view>

// Path components of raw path bytes: "/" first for an absolute path, then every non-empty
// name ("/a//b/" gives "/", "a", "b"). The views point into the given path.
namespace PathComponents {

PathComponentList split(std::string_view path);

// Whether `file` lies below `folder`: the folder's path is a plain prefix of the file's,
// the folder has a component, the file has more, and the file's component at the folder's
// last position equals the folder's last component. A folder does not lie below itself.
bool isFolderParent(std::string_view folder, const PathComponentList& folderComponents, std::string_view file,
    const PathComponentList& fileComponents);

} // namespace PathComponents
