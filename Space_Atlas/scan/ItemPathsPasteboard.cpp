#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QDir>
#include <QMimeData>
#include <QStringDecoder>
#include <QtDebug>

namespace ItemPathsPasteboard {

namespace {

const QByteArray kMagic = QByteArrayLiteral("SpaceAtlasPaths");

bool isPlainAbsolutePath(const QString& path)
{
    return path.startsWith(u'/') && QDir::cleanPath(path) == path && !path.contains(QChar(0));
}

std::optional<QStringList> refused(const char* why)
{
    qWarning("Pasted item paths refused: %s", why);
    return std::nullopt;
}

} // namespace

QByteArray encode(const QStringList& paths)
{
    if (paths.isEmpty() || std::size_t(paths.size()) > maxPathCount)
        return {};
    QByteArray data
        = kMagic + ' ' + QByteArray::number(version) + ' ' + QByteArray::number(paths.size()) + '\n';
    for (const QString& path : paths) {
        const QByteArray bytes = path.toUtf8();
        if (!isPlainAbsolutePath(path) || std::size_t(bytes.size()) > maxPathBytes)
            return {};
        data += bytes;
        data += '\0';
        if (data.size() > maxDataBytes)
            return {};
    }
    return data;
}

std::optional<QStringList> decode(const QByteArray& data)
{
    if (data.isEmpty())
        return refused("no data");
    if (data.size() > maxDataBytes)
        return refused("too large");
    const qsizetype headerEnd = data.indexOf('\n');
    if (headerEnd < 0 || headerEnd > 64)
        return refused("no header");
    const QList<QByteArray> header = data.left(headerEnd).split(' ');
    if (header.size() != 3 || header[0] != kMagic)
        return refused("not a path list");
    // Exactly the digits encode() writes: no sign, no leading zero, no white space.
    if (header[1] != QByteArray::number(version))
        return refused("unknown version");
    bool countOk = false;
    const qulonglong count = header[2].toULongLong(&countOk);
    if (!countOk || header[2] != QByteArray::number(count) || count == 0 || count > maxPathCount)
        return refused("bad count");

    QStringList paths;
    paths.reserve(qsizetype(count));
    qsizetype position = headerEnd + 1;
    while (position < data.size()) {
        const qsizetype end = data.indexOf('\0', position);
        if (end < 0)
            return refused("unterminated path");
        if (std::size_t(paths.size()) == count)
            return refused("more paths than counted");
        const QByteArrayView bytes(data.constData() + position, end - position);
        if (std::size_t(bytes.size()) > maxPathBytes)
            return refused("path too long");
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8(bytes);
        if (utf8.hasError())
            return refused("path not UTF-8");
        if (!isPlainAbsolutePath(path))
            return refused("path not absolute or not plain");
        paths << path;
        position = end + 1;
    }
    if (std::size_t(paths.size()) != count)
        return refused("fewer paths than counted");
    return paths;
}

QString plainText(const QStringList& paths)
{
    return paths.join(u'\n');
}

bool write(QMimeData& mimeData, const char* type, const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    const QByteArray data = encode(paths);
    if (!data.isEmpty())
        mimeData.setData(QLatin1String(type), data);
    mimeData.setText(plainText(paths));
    return true;
}

std::optional<QStringList> read(const QMimeData& mimeData, const char* type)
{
    const QString format = QLatin1String(type);
    if (!mimeData.hasFormat(format))
        return std::nullopt;
    return decode(mimeData.data(format));
}

} // namespace ItemPathsPasteboard
