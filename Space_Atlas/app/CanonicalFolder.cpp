#include "Space_Atlas/app/CanonicalFolder.h"

#include <QDir>
#include <QFileInfo>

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

QString home()
{
    const QString home = QDir::homePath();
    return fromPath(home).value_or(QDir::cleanPath(home));
}

} // namespace CanonicalFolder
