#pragma once

#include <array>
#include <string_view>

// Folders shown as a single item, recognised by the ending of their name: the walker
// counts them as one leaf and the file manager reveal selects rather than opens them.
namespace PackageNames {

inline constexpr std::array<std::string_view, 10> suffixes = {
    ".app",
    ".webplugin",
    ".wdgt",
    ".kext",
    ".fs",
    ".bundle",
    ".downloads",
    ".plugin",
    ".photoslibrary",
    ".dictionary",
};

// `name` is the folder's own name in file-system bytes.
inline bool hasPackageSuffix(std::string_view name)
{
    for (std::string_view suffix : suffixes) {
        if (name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
            return true;
    }
    return false;
}

} // namespace PackageNames
