#include "Space_Atlas/roothelper/RootHelperPlaces.h"

#include "platform/posix/ProtectedPlaces.h"

#include <algorithm>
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

// The folders that hold home folders: /home, and the folder of each person's account home
// (uid 1000 and up, not nobody) wherever the user database puts it.
std::vector<std::string> rootHelperPlacesHomesRoots()
{
    std::vector<std::string> roots { "/home" };
    ::setpwent();
    while (const passwd* account = ::getpwent()) {
        if (account->pw_uid < 1000 || account->pw_uid == 65534 || !account->pw_dir || account->pw_dir[0] != '/')
            continue;
        const std::string home = account->pw_dir;
        const size_t slash = home.find_last_of('/', home.size() > 1 ? home.size() - 2 : 0);
        if (slash != std::string::npos && slash > 0)
            roots.push_back(home.substr(0, slash));
    }
    ::endpwent();
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

// Every folder directly in a homes root, with its owner: each is somebody's home, whether or
// not the user database lists it (directory services that do not enumerate, orphaned homes).
std::vector<std::pair<std::string, uid_t>> rootHelperPlacesHomes()
{
    std::vector<std::pair<std::string, uid_t>> homes;
    for (const std::string& root : rootHelperPlacesHomesRoots()) {
        DIR* folder = ::opendir(root.c_str());
        if (!folder)
            continue;
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            struct stat status;
            const std::string path = root + '/' + name;
            if (name != "." && name != ".." && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                homes.emplace_back(path, status.st_uid);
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
    const std::vector<std::pair<std::string, uid_t>> homes = rootHelperPlacesHomes();
    for (const auto& found : homes)
        sources.homeFolders.push_back(found.first);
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
    // Another account's home is the caller's business only where it holds the caller's own. A
    // folder in a homes root that is not the caller's is another user's home, listed or not.
    const std::optional<Location> callerHome = locate(home);
    std::vector<std::string> others = rootHelperPlacesOtherHomes(caller);
    for (const auto& [path, owner] : homes) {
        if (owner != caller)
            others.push_back(path);
    }
    for (const std::string& other : others) {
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

bool RootHelperPlaces::inProtectedTree(int folder) const
{
    const std::optional<Location> location = locate(folder);
    if (!location)
        return true;
    for (const Location& tree : m_trees) {
        if (inside(*location, tree))
            return true;
    }
    return false;
}

int RootHelperPlaces::check(int parent, const std::string& name) const
{
    // The folder first: inside a protected tree every name is refused alike, there or not, so
    // that the answer tells nothing about what the tree holds.
    if (inProtectedTree(parent))
        return EPERM;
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
    return 0;
}

int RootHelperPlaces::parentError(const RootHelperPath& item, int error) const
{
    // The deepest folder on the way that opens tells whether the way leads into a protected tree.
    std::string folder = item.parent();
    for (;;) {
        const int fd = RootHelperPath::openNoSymlinks(AT_FDCWD, folder, O_PATH | O_DIRECTORY);
        if (fd >= 0) {
            const bool refused = inProtectedTree(fd);
            ::close(fd);
            return refused ? EPERM : error;
        }
        const size_t slash = folder.rfind('/');
        if (folder == "/" || slash == std::string::npos)
            return error;
        folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
    }
}
