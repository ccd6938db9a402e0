/*
 * Packs item locations into folder paths, one name buffer and runs, then replays them as statx
 * calls. Adding a and b from folder /x and then the path /y/c gives the runs {0, 2} and {-1, 1}
 * over the names a, b and /y/c. Runs store no offsets, so runs and names must be appended and
 * walked in the same order.
 */
#include "Space_Atlas/browser/PreviewItemLocations.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/SiblingPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void PreviewItemLocations::add(const FileSystemItem& item)
{
    // An item out of the tree's folders (or named by its path) is read by its full path.
    const FolderSystemItem* folder = SiblingPaths::folderNaming(item);
    if (!folder) {
        addPath(item.fullPath());
        return;
    }
    const std::string_view name = item.nameBytes();
    // Only consecutive items share a folder entry: folders A, B, A store A's path twice.
    if (folder != m_lastFolder) {
        m_folders.append(folder->fullPath());
        m_lastFolder = folder;
    }
    addName(int(m_folders.size() - 1), name.data(), name.size());
}

void PreviewItemLocations::addPath(const QByteArray& path)
{
    m_lastFolder = nullptr;
    addName(-1, path.constData(), std::size_t(path.size()));
}

void PreviewItemLocations::addName(int folder, const char* bytes, std::size_t size)
{
    if (m_runs.empty() || m_runs.back().folder != folder)
        m_runs.push_back({ folder, 0 });
    ++m_runs.back().count;
    m_names.append(bytes, size);
    m_names.push_back('\0');
    ++m_count;
}

void PreviewItemLocations::statEach(unsigned mask, const std::function<void(const struct statx& info)>& visit) const
{
    std::size_t offset = 0;
    for (const Run& run : m_runs) {
        // Read by the path's bytes: the text of a name that is not UTF-8 could name another file.
        const int folderFd = run.folder < 0
            ? AT_FDCWD
            : ::open(m_folders[run.folder].constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        for (std::size_t index = 0; index < run.count; ++index) {
            const char* name = m_names.data() + offset;
            // Advances even when the folder could not be opened, or later runs would read the
            // wrong names.
            offset += std::char_traits<char>::length(name) + 1;
            struct statx info { };
            // AT_FDCWD is negative but not -1, so it differs from a failed open and is not closed
            // below.
            if (folderFd != -1 && ::statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &info) == 0)
                visit(info);
        }
        if (folderFd >= 0)
            ::close(folderFd);
    }
}
