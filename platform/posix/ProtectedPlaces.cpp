#include "platform/posix/ProtectedPlaces.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Top-level folders of the root file system, protected whether or not they exist here.
constexpr const char* kRootFolders[] = { "/", "/bin", "/boot", "/dev", "/etc", "/home", "/lib", "/lib32",
    "/lib64", "/libx32", "/lost+found", "/media", "/mnt", "/opt", "/proc", "/root", "/run", "/sbin", "/snap",
    "/srv", "/sys", "/tmp", "/usr", "/var" };

// Folders one level down whose loss stops programs from starting or the system from booting.
constexpr const char* kSystemSubfolders[]
    = { "/usr/bin", "/usr/include", "/usr/lib", "/usr/lib32", "/usr/lib64", "/usr/libexec", "/usr/libx32",
          "/usr/local", "/usr/sbin", "/usr/share", "/usr/src", "/var/cache", "/var/lib", "/var/lock",
          "/var/log", "/var/mail", "/var/run", "/var/spool", "/var/tmp", "/boot/efi" };

// Folders at the top of every mounted file system.
constexpr const char* kMountFolders[] = { "lost+found", ".Trash" };

// Folders of a home that the desktop and the user's programs keep their data or settings in.
constexpr const char* kHomeFolders[] = { "Desktop", "Documents", "Downloads", "Music", "Pictures", "Public",
    "Templates", "Videos", ".config", ".local", ".local/share", ".local/share/Trash", ".ssh", ".gnupg" };

bool protectedPlacesIsFolder(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The path without "." and empty components, each ".." taking the one before it away.
std::string protectedPlacesCleaned(const std::string& path)
{
    std::string cleaned;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            const size_t slash = cleaned.rfind('/');
            cleaned.erase(slash == std::string::npos ? 0 : slash);
        } else if (!part.empty() && part != ".") {
            cleaned += '/' + part;
        }
        start = end + 1;
    }
    return cleaned.empty() ? std::string("/") : cleaned;
}

// The folders named in the user-dirs file (XDG_DESKTOP_DIR="$HOME/Schreibtisch" and the like):
// their names follow the session's language, so the fixed English names miss them.
std::vector<std::string> protectedPlacesUserDirs(const std::string& file, const std::string& home)
{
    std::vector<std::string> folders;
    // Not a link, a pipe or a device: the file is the user's, and the root helper reads it too.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return folders;
    struct stat status;
    std::string contents;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // The file is a handful of lines; anything longer is not one.
        char buffer[4096];
        ssize_t got = 0;
        while (contents.size() < 64 * 1024 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
            contents.append(buffer, size_t(got));
    }
    ::close(fd);

    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
        // XDG_<NAME>_DIR="<value>"
        const size_t equals = line.find("_DIR=\"");
        if (line.rfind("XDG_", 0) != 0 || equals == std::string::npos || equals < 5 || line.back() != '"')
            continue;
        const std::string name = line.substr(4, equals - 4);
        if (name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
            continue;
        const size_t valueStart = equals + 6;
        if (line.size() < valueStart + 1)
            continue;
        std::string value = line.substr(valueStart, line.size() - 1 - valueStart);
        if (value.rfind("$HOME/", 0) == 0)
            value = ProtectedPlaces::joined(home, value.substr(6));
        else if (value.empty() || value.front() != '/')
            continue;
        folders.push_back(protectedPlacesCleaned(value));
    }
    return folders;
}

} // namespace

std::string ProtectedPlaces::joined(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

const std::vector<std::string>& ProtectedPlaces::systemTrees()
{
    static const std::vector<std::string> trees = { "/bin", "/boot", "/dev", "/etc", "/lib", "/lib32",
        "/lib64", "/libx32", "/proc", "/root", "/run", "/sbin", "/snap", "/sys", "/usr", "/var/backups",
        "/var/lib", "/var/log", "/var/mail", "/var/spool", "/tmp/.X11-unix", "/tmp/.ICE-unix" };
    return trees;
}

std::vector<std::string> ProtectedPlaces::places(const Sources& sources)
{
    std::vector<std::string> paths;
    for (const char* path : kRootFolders)
        paths.emplace_back(path);
    for (const char* path : kSystemSubfolders)
        paths.emplace_back(path);
    for (const std::string& tree : systemTrees())
        paths.push_back(tree);
    // Library folders take many names across distributions (lib, lib64, libx32, ...).
    if (DIR* root = ::opendir(sources.rootListingPath.c_str())) {
        while (const dirent* entry = ::readdir(root)) {
            const std::string name = entry->d_name;
            struct stat status;
            // A link to a folder counts ("/lib" is one where /usr is merged).
            if (name.rfind("lib", 0) == 0
                && ::stat(joined(sources.rootListingPath, name).c_str(), &status) == 0
                && S_ISDIR(status.st_mode))
                paths.push_back("/" + name);
        }
        ::closedir(root);
    }

    const std::string userTrash = ".Trash-" + std::to_string(sources.userID);
    for (const std::string& mountPoint : sources.mountPoints) {
        if (mountPoint.empty() || mountPoint.front() != '/')
            continue;
        paths.push_back(mountPoint);
        for (const char* name : kMountFolders)
            paths.push_back(joined(mountPoint, name));
        paths.push_back(joined(mountPoint, userTrash));
    }

    for (const std::string& home : sources.homeFolders) {
        if (home.empty() || home.front() != '/')
            continue;
        paths.push_back(home);
        for (const char* name : kHomeFolders) {
            const std::string folder = joined(home, name);
            if (protectedPlacesIsFolder(folder))
                paths.push_back(folder);
        }
    }
    if (!sources.currentHome.empty()) {
        for (const std::string& folder : protectedPlacesUserDirs(sources.userDirsFile, sources.currentHome)) {
            // XDG_DESKTOP_DIR="$HOME/" names the home itself, which is in already.
            if (folder != sources.currentHome && protectedPlacesIsFolder(folder))
                paths.push_back(folder);
        }
    }
    return paths;
}
