/*
 * Checks the text of a requested path, splits it into parent and name, and opens folders through
 * openat2 so that the kernel refuses symbolic links during the walk itself.
 */
#include "Space_Atlas/roothelper/RootHelperPath.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> rootHelperPathComponents(const std::string& path)
{
    std::vector<std::string> components;
    size_t start = 1;
    // The "<=" lets a trailing slash yield an empty last component: "/a/" gives "a" and "", which
    // parse() refuses.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

} // namespace

int RootHelperPath::parse(const std::string& text)
{
    // A NUL inside the text would cut the path short at the system call.
    if (text.empty() || text.front() != '/' || text.size() >= PATH_MAX
        || text.find('\0') != std::string::npos)
        return EINVAL;
    if (text == "/")
        return EPERM;
    const std::vector<std::string> components = rootHelperPathComponents(text);
    for (const std::string& component : components) {
        if (component.empty() || component == "." || component == ".." || component.size() > NAME_MAX)
            return EINVAL;
    }
    // Stored only once every check has passed. "/a/b" gives "/a" and "b"; "/a" gives "/" and "a".
    m_path = text;
    const size_t slash = text.rfind('/');
    m_parent = slash == 0 ? std::string("/") : text.substr(0, slash);
    m_name = text.substr(slash + 1);
    return 0;
}

int RootHelperPath::openParent() const
{
    return openNoSymlinks(AT_FDCWD, m_parent, O_PATH | O_DIRECTORY);
}

int RootHelperPath::openNoSymlinks(int folder, const std::string& relative, int flags)
{
    open_how how {};
    how.flags = std::uint64_t(flags | O_CLOEXEC);
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    // RESOLVE_BENEATH rejects absolute paths, so it applies only when a real folder is given.
    if (folder != AT_FDCWD)
        how.resolve |= RESOLVE_BENEATH;
    const long fd = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
    // The caller owns the descriptor and must close it.
    return fd < 0 ? -errno : int(fd);
}
