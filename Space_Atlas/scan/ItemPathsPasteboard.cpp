/*
 * Turns a list of paths into one block of bytes and back, and moves that block in and out of mime
 * data. write() goes through encode() and read() through decode(), and both directions apply the
 * same path test and limits, so what one produces the other accepts. Failure is all or nothing:
 * encode() answers with empty data and decode() with no list, never with part of one.
 */
#include "Space_Atlas/scan/ItemPathsPasteboard.h"

#include <QMimeData>
#include <QtDebug>

namespace ItemPathsPasteboard {

namespace {

const QByteArray kMagic = QByteArrayLiteral("SpaceAtlasPaths");

// Absolute and in its plain form: no empty, "." or ".." component, no trailing "/" (but "/").
bool isPlainAbsolutePath(QByteArrayView path)
{
    // NUL ends a path in the data, so a path holding one would be read back as two.
    if (!path.startsWith('/') || path.contains('\0'))
        return false;
    // "/" must pass here: the split below would turn it into one empty component and reject it.
    if (path.size() == 1)
        return true;
    for (const QByteArray& part : path.toByteArray().mid(1).split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    }
    return true;
}

// Logs the reason and returns the empty optional, so that a check in decode() can refuse in one
// statement.
std::optional<QByteArrayList> refused(const char* why)
{
    qWarning("Pasted item paths refused: %s", why);
    return std::nullopt;
}

} // namespace

QByteArray encode(const QByteArrayList& paths)
{
    if (paths.isEmpty() || std::size_t(paths.size()) > maxPathCount)
        return {};
    // For "/a" and "/b" this writes "SpaceAtlasPaths 1 2" and a line break, followed by the two
    // NUL-terminated paths.
    QByteArray data
        = kMagic + ' ' + QByteArray::number(version) + ' ' + QByteArray::number(paths.size()) + '\n';
    for (const QByteArray& bytes : paths) {
        if (!isPlainAbsolutePath(bytes) || std::size_t(bytes.size()) > maxPathBytes)
            return {};
        data += bytes;
        data += '\0';
        // Tested after each path, so the buffer outgrows the limit by one path at most.
        if (data.size() > maxDataBytes)
            return {};
    }
    return data;
}

std::optional<QByteArrayList> decode(const QByteArray& data)
{
    if (data.isEmpty())
        return refused("no data");
    if (data.size() > maxDataBytes)
        return refused("too large");
    const qsizetype headerEnd = data.indexOf('\n');
    // The bound keeps a long first line from being split into fields.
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

    QByteArrayList paths;
    paths.reserve(qsizetype(count));
    qsizetype position = headerEnd + 1;
    while (position < data.size()) {
        const qsizetype end = data.indexOf('\0', position);
        if (end < 0)
            return refused("unterminated path");
        // Checked before the path is stored, so the list never grows past the count that was
        // reserved.
        if (std::size_t(paths.size()) == count)
            return refused("more paths than counted");
        const QByteArrayView bytes(data.constData() + position, end - position);
        if (std::size_t(bytes.size()) > maxPathBytes)
            return refused("path too long");
        if (!isPlainAbsolutePath(bytes))
            return refused("path not absolute or not plain");
        paths << bytes.toByteArray();
        position = end + 1;
    }
    if (std::size_t(paths.size()) != count)
        return refused("fewer paths than counted");
    return paths;
}

QString plainText(const QByteArrayList& paths)
{
    return QString::fromUtf8(paths.join('\n'));
}

bool write(QMimeData& mimeData, const char* type, const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return false;
    const QByteArray data = encode(paths);
    // Empty data means a limit or a path test failed; the type is then left out and the text below
    // is still set.
    if (!data.isEmpty())
        mimeData.setData(QLatin1String(type), data);
    mimeData.setText(plainText(paths));
    return true;
}

std::optional<QByteArrayList> read(const QMimeData& mimeData, const char* type)
{
    const QString format = QLatin1String(type);
    if (!mimeData.hasFormat(format))
        return std::nullopt;
    return decode(mimeData.data(format));
}

} // namespace ItemPathsPasteboard
