#include "platform/LocalPath.h"

#include <QSet>

namespace LocalPath {

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray fileName(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QString displayText(const QByteArray& path)
{
    return QString::fromUtf8(path);
}

QUrl url(const QByteArray& path)
{
    // QUrl keeps a percent-encoded byte that is not UTF-8 as it is, so the encoded form
    // round-trips where QUrl::fromLocalFile (which takes text) could not.
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"), QUrl::StrictMode);
}

QByteArray fromUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

QList<QByteArray> withoutDuplicates(const QList<QByteArray>& paths)
{
    QList<QByteArray> unique;
    QSet<QByteArray> seen;
    for (const QByteArray& path : paths) {
        if (!seen.contains(path)) {
            seen.insert(path);
            unique.append(path);
        }
    }
    return unique;
}

QList<QUrl> urls(const QList<QByteArray>& paths)
{
    QList<QUrl> result;
    result.reserve(paths.size());
    for (const QByteArray& path : paths)
        result.append(url(path));
    return result;
}

} // namespace LocalPath
