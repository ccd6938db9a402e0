/*
 * Describes a deletion as shell text and as a helper request, both from one path list.
 * buildScript() inspects each path and its parent folder through ShellURLInfo, collects them in
 * two maps, and writes the folders' unlock lines before the items' unlock and rm lines. The text
 * therefore reflects the disk at the moment of the call, while rootHelperRequest() works from the
 * path list alone.
 */
#include "Space_Atlas/tasks/RemovePermanentlyBashScript.h"

#include "Space_Atlas/tasks/ShellPathUtil.h"
#include "platform/LocalPath.h"

#include <QMap>

#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One item or folder of the text: whether it exists (a dangling link does) and its flags.
struct ShellURLInfo {
    bool isExist = false;
    // FS_IMMUTABLE_FL / FS_APPEND_FL; absent when they cannot be read.
    std::optional<int> flags;
    QString shellPath;

    explicit ShellURLInfo(const QByteArray& native)
        : shellPath(ShellPathUtil::shelledPath(native))
    {
        // lstat() looks at a link itself, not its target, so a link whose target is gone still
        // counts as existing.
        struct stat status;
        isExist = ::lstat(native.constData(), &status) == 0;
        // Links, devices and sockets keep their flags absent, so they get an rm line without
        // chattr.
        if (!isExist || (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)))
            return;
        // The path may change after lstat(): O_NOFOLLOW refuses a link put in its place, and
        // O_NONBLOCK keeps a FIFO from holding up the open.
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        int value = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &value) == 0)
            flags = value;
        ::close(fd);
    }

    QString flagLines() const
    {
        // Absent flags give an empty text; with both flags set there are two lines, -i before -a.
        QString lines;
        if (flags && (*flags & FS_IMMUTABLE_FL))
            lines += QStringLiteral("chattr -i %1\n").arg(shellPath);
        if (flags && (*flags & FS_APPEND_FL))
            lines += QStringLiteral("chattr -a %1\n").arg(shellPath);
        return lines;
    }
};

} // namespace

RemovePermanentlyBashScript::RemovePermanentlyBashScript(QByteArrayList paths)
    : m_paths(std::move(paths))
{
}

QString RemovePermanentlyBashScript::buildScript() const
{
    // The maps sort by path bytes and hold each key once: "/d/x" and "/d/y" give two items but a
    // single folder "/d".
    QMap<QByteArray, ShellURLInfo> items;
    QMap<QByteArray, ShellURLInfo> folders;
    for (const QByteArray& path : m_paths) {
        items.insert(path, ShellURLInfo(path));
        const QByteArray parent = LocalPath::folderOf(path);
        folders.insert(parent, ShellURLInfo(parent));
    }
    // Folders first, so a locked parent is unlocked before its children go.
    QString text;
    for (const ShellURLInfo& folder : std::as_const(folders)) {
        if (folder.isExist)
            text += folder.flagLines();
    }
    for (const ShellURLInfo& item : std::as_const(items)) {
        if (!item.isExist)
            continue;
        text += item.flagLines();
        text += QStringLiteral("rm -rf %1\n").arg(item.shellPath);
    }
    return text;
}

RootHelperRequest RemovePermanentlyBashScript::rootHelperRequest() const
{
    return { RootHelperRequest::deleteVerb(), LocalPath::withoutDuplicates(m_paths) };
}
