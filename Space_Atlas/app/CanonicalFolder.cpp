#include "Space_Atlas/app/CanonicalFolder.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

namespace CanonicalFolder {

std::optional<QString> fromPath(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return std::nullopt;
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return std::nullopt;
    return canonical;
}

std::optional<QByteArray> fromPathBytes(const QByteArray& path)
{
    if (path.isEmpty() || path.contains('\0'))
        return std::nullopt;
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    QByteArray canonical(resolved);
    std::free(resolved);
    struct stat info { };
    if (::stat(canonical.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return canonical;
}

QString home()
{
    const QString home = QDir::homePath();
    return fromPath(home).value_or(QDir::cleanPath(home));
}

} // namespace CanonicalFolder
