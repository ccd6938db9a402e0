#include "Space_Atlas/tasks/RemovePermanentlyBashScript.h"

#include "Space_Atlas/tasks/StringShellEscaping.h"

#include <QDir>
#include <QFile>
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

    explicit ShellURLInfo(const QString& path)
        : shellPath(StringShellEscaping::shellEscaped(path))
    {
        const QByteArray native = QFile::encodeName(path);
        struct stat status;
        isExist = ::lstat(native.constData(), &status) == 0;
        if (!isExist || (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)))
            return;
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
        QString lines;
        if (flags && (*flags & FS_IMMUTABLE_FL))
            lines += QStringLiteral("chattr -i \"%1\"\n").arg(shellPath);
        if (flags && (*flags & FS_APPEND_FL))
            lines += QStringLiteral("chattr -a \"%1\"\n").arg(shellPath);
        return lines;
    }
};

QString removePermanentlyParent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

RemovePermanentlyBashScript::RemovePermanentlyBashScript(QStringList paths)
    : m_paths(std::move(paths))
{
}

QString RemovePermanentlyBashScript::buildScript() const
{
    QMap<QString, ShellURLInfo> items;
    QMap<QString, ShellURLInfo> folders;
    for (const QString& path : m_paths) {
        items.insert(path, ShellURLInfo(path));
        const QString parent = removePermanentlyParent(path);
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
        text += QStringLiteral("rm -rf \"%1\"\n").arg(item.shellPath);
    }
    return text;
}

RootHelperRequest RemovePermanentlyBashScript::rootHelperRequest() const
{
    QStringList unique = m_paths;
    unique.removeDuplicates();
    return { RootHelperRequest::deleteVerb(), unique };
}
