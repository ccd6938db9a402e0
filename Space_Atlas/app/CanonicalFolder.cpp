/*
 * Resolves a path with realpath and accepts the result only if stat then finds a folder there.
 */
#include "Space_Atlas/app/CanonicalFolder.h"

#include "platform/LocalPath.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

namespace CanonicalFolder {

std::optional<QByteArray> fromPath(const QByteArray& path)
{
    // The C calls stop at the first zero byte, so a path with one inside would be cut short and
    // name another folder.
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

QByteArray home()
{
    const QByteArray home = LocalPath::home();
    return fromPath(home).value_or(LocalPath::cleaned(home));
}

} // namespace CanonicalFolder
