#include "Space_Atlas/roothelper/RootHelperPlaces.h"

#include "platform/posix/ProtectedPlaces.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

bool rootHelperPlacesUnder(const std::string& path, const std::string& folder)
{
    if (path == folder)
        return true;
    if (folder == "/")
        return !path.empty() && path.front() == '/';
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
        && path[folder.size()] == '/';
}

std::vector<std::string> rootHelperPlacesHomes()
{
    std::vector<std::string> homes;
    if (DIR* folder = ::opendir("/home")) {
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            struct stat status;
            const std::string path = "/home/" + name;
            if (name != "." && name != ".." && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                homes.push_back(path);
        }
        ::closedir(folder);
    }
    return homes;
}

// The home folders of every other account: the user database, not the folder names.
std::vector<std::string> rootHelperPlacesOtherHomes(uid_t caller)
{
    std::vector<std::string> homes;
    ::setpwent();
    while (const passwd* account = ::getpwent()) {
        if (account->pw_uid != caller && account->pw_dir && account->pw_dir[0] == '/'
            && std::string(account->pw_dir) != "/")
            homes.emplace_back(account->pw_dir);
    }
    ::endpwent();
    return homes;
}

} // namespace

RootHelperPlaces::RootHelperPlaces(uid_t caller, const std::string& home)
    : m_mounts(RootHelperMountTable::read())
{
    ProtectedPlaces::Sources sources;
    for (const RootHelperMountTable::Mount& mount : m_mounts.mounts())
        sources.mountPoints.push_back(mount.mountPoint);
    sources.homeFolders = rootHelperPlacesHomes();
    if (!home.empty() && home.front() == '/') {
        sources.homeFolders.push_back(home);
        sources.currentHome = home;
        sources.userDirsFile = ProtectedPlaces::joined(home, ".config/user-dirs.dirs");
    }
    sources.userID = caller;
    for (const std::string& place : ProtectedPlaces::places(sources))
        addPlace(place);

    for (const std::string& tree : ProtectedPlaces::systemTrees()) {
        if (const std::optional<Location> location = locate(tree))
            m_trees.push_back(*location);
    }
    // Another account's home is the caller's business only where it holds the caller's own.
    const std::optional<Location> callerHome = locate(home);
    for (const std::string& other : rootHelperPlacesOtherHomes(caller)) {
        const std::optional<Location> location = locate(other);
        if (!location || (callerHome && inside(*callerHome, *location)))
            continue;
        m_trees.push_back(*location);
        addPlace(other);
    }
}

void RootHelperPlaces::addPlace(const std::string& path)
{
    // The place itself and, for a link, what it leads to.
    struct stat status;
    if (::lstat(path.c_str(), &status) == 0)
        m_places.insert({ status.st_dev, status.st_ino });
    if (::stat(path.c_str(), &status) == 0)
        m_places.insert({ status.st_dev, status.st_ino });
}

std::optional<RootHelperPlaces::Location> RootHelperPlaces::locate(const std::string& path) const
{
    if (path.empty() || path.front() != '/')
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<Location> location = locate(fd);
    ::close(fd);
    return location;
}

std::optional<RootHelperPlaces::Location> RootHelperPlaces::locate(int fd) const
{
    const RootHelperMountTable::Mount* mount = m_mounts.find(RootHelperMountTable::mountIdOf(fd));
    if (!mount)
        return std::nullopt;
    char link[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(self.c_str(), link, sizeof link);
    if (size <= 0 || size_t(size) >= sizeof link || link[0] != '/')
        return std::nullopt;
    Location location;
    location.device = mount->device;
    location.mountedPath.assign(link, size_t(size));
    if (!rootHelperPlacesUnder(location.mountedPath, mount->mountPoint))
        return std::nullopt;
    // The part below the mount point, then the same part below the folder the mount shows.
    const std::string below = mount->mountPoint == "/"
        ? location.mountedPath
        : location.mountedPath.substr(mount->mountPoint.size());
    if (mount->root == "/")
        location.fileSystemPath = below.empty() ? std::string("/") : below;
    else
        location.fileSystemPath = below == "/" ? mount->root : mount->root + below;
    return location;
}

bool RootHelperPlaces::inside(const Location& item, const Location& tree)
{
    return (item.device == tree.device && rootHelperPlacesUnder(item.fileSystemPath, tree.fileSystemPath))
        || rootHelperPlacesUnder(item.mountedPath, tree.mountedPath);
}

int RootHelperPlaces::check(int parent, const std::string& name) const
{
    struct statx item { };
    if (::statx(parent, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_MNT_ID,
            &item)
        != 0)
        return errno;
    const bool mountRoot
        = (item.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (item.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    const std::uint64_t parentMount = RootHelperMountTable::mountIdOf(parent);
    if (mountRoot || !(item.stx_mask & STATX_MNT_ID) || parentMount == 0 || item.stx_mnt_id != parentMount)
        return EBUSY;
    if (m_places.count({ ::makedev(item.stx_dev_major, item.stx_dev_minor), ino_t(item.stx_ino) }))
        return EPERM;
    const std::optional<Location> folder = locate(parent);
    if (!folder)
        return EPERM;
    for (const Location& tree : m_trees) {
        if (inside(*folder, tree))
            return EPERM;
    }
    return 0;
}
