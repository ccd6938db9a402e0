/*
 * Turns the text of /proc/self/mountinfo into a list of mounts and looks up which mount a
 * descriptor or entry is on. Reading collects the whole text first, then each line is split at
 * spaces and only afterwards unescaped. Lines that do not parse are dropped one by one, so the
 * rest of the table still counts. The id from statx is the key that joins an open folder to its
 * line in the table.
 */
#include "Space_Atlas/roothelper/RootHelperMountTable.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Mount points and roots are written with space, tab, newline and backslash as octal escapes.
std::string rootHelperMountUnescaped(const std::string& field)
{
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash: "\040" gives octal 40, which is 32, a space.
        // Anything else keeps its backslash as plain text.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                text += char(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

std::vector<std::string> rootHelperMountFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < line.size()) {
        const size_t space = line.find(' ', start);
        const size_t end = space == std::string::npos ? line.size() : space;
        // Runs of spaces add no empty fields, so the indexes used by parse() stay in step.
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

} // namespace

RootHelperMountTable RootHelperMountTable::read()
{
    const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer, size_t(got));
    }
    ::close(fd);
    return parse(text);
}

RootHelperMountTable RootHelperMountTable::parse(const std::string& text)
{
    RootHelperMountTable table;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::vector<std::string> fields = rootHelperMountFields(text.substr(start, end - start));
        start = end + 1;
        // id, parent id, major:minor, root, mount point, ...
        if (fields.size() < 5 || fields[0].find_first_not_of("0123456789") != std::string::npos)
            continue;
        const size_t colon = fields[2].find(':');
        if (colon == std::string::npos)
            continue;
        Mount mount;
        // "8:2" becomes makedev(8, 2). The conversions throw on a missing or too large number,
        // which costs only this line.
        try {
            mount.id = std::stoull(fields[0]);
            mount.device = ::makedev(unsigned(std::stoul(fields[2].substr(0, colon))),
                unsigned(std::stoul(fields[2].substr(colon + 1))));
        } catch (...) {
            continue;
        }
        mount.root = rootHelperMountUnescaped(fields[3]);
        mount.mountPoint = rootHelperMountUnescaped(fields[4]);
        // RootHelperPlaces::locate() builds paths from both fields, so they must be absolute. A
        // folder on a mount dropped here cannot be located and is therefore refused.
        if (mount.root.empty() || mount.root.front() != '/' || mount.mountPoint.empty()
            || mount.mountPoint.front() != '/')
            continue;
        table.m_mounts.push_back(std::move(mount));
    }
    return table;
}

// The pointer leads into this table's own list and is valid only as long as the table is.
const RootHelperMountTable::Mount* RootHelperMountTable::find(std::uint64_t id) const
{
    for (const Mount& mount : m_mounts) {
        if (mount.id == id)
            return &mount;
    }
    return nullptr;
}

std::uint64_t RootHelperMountTable::mountIdOf(int fd, const char* name)
{
    struct statx status { };
    // With an empty name, AT_EMPTY_PATH makes statx describe the descriptor itself.
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name[0] == '\0' ? AT_EMPTY_PATH : 0);
    if (::statx(fd, name, flags, STATX_MNT_ID, &status) != 0 || !(status.stx_mask & STATX_MNT_ID))
        return 0;
    return status.stx_mnt_id;
}
