/*
 * Splits paths into views without copying, and tests ancestry on a path together with its split
 * form, which callers must pass as a matching pair.
 */
#include "Space_Atlas/scan/PathComponents.h"

namespace PathComponents {

PathComponentList split(std::string_view path)
{
    PathComponentList components;
    std::size_t position = 0;
    if (!path.empty() && path.front() == '/') {
        components.push_back(path.substr(0, 1));
        position = 1;
    }
    while (position < path.size()) {
        std::size_t end = path.find('/', position);
        if (end == std::string_view::npos)
            end = path.size();
        // Skips the empty names that doubled or trailing slashes produce.
        if (end > position)
            components.push_back(path.substr(position, end - position));
        position = end + 1;
    }
    return components;
}

bool isFolderParent(std::string_view folder, const PathComponentList& folderComponents, std::string_view file,
    const PathComponentList& fileComponents)
{
    if (!file.starts_with(folder))
        return false;
    // Also keeps back() and the index below within range.
    if (folderComponents.empty() || fileComponents.size() <= folderComponents.size())
        return false;
    // The text prefix alone is not enough: "/ab" starts "/abc/d", but component 1 is "abc" there,
    // not "ab".
    return fileComponents[folderComponents.size() - 1] == folderComponents.back();
}

} // namespace PathComponents
