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
    if (isProtected(text))
        return EPERM;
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

bool RootHelperPath::isProtected(const std::string& path)
{
    static const char* const systemTrees[] = { "/bin", "/boot", "/dev", "/etc", "/lib", "/lib32", "/lib64",
        "/libx32", "/proc", "/run", "/sbin", "/sys", "/usr", "/var/lib" };
    const std::vector<std::string> components = rootHelperPathComponents(path);
    // "/" has one empty component; a top-level folder has one.
    if (components.size() <= 1)
        return true;
    for (const char* tree : systemTrees) {
        const std::string prefix(tree);
        if (path == prefix || path.compare(0, prefix.size() + 1, prefix + '/') == 0)
            return true;
    }
    return components.size() == 2 && components[0] == "home";
}

int RootHelperPath::openNoSymlinks(int folder, const std::string& relative, int flags)
{
    open_how how {};
    how.flags = std::uint64_t(flags | O_CLOEXEC);
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    if (folder != AT_FDCWD)
        how.resolve |= RESOLVE_BENEATH;
    const long fd = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
    return fd < 0 ? -errno : int(fd);
}
