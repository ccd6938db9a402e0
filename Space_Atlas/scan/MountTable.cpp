/*
 * Turns mountinfo text into entries and finds the mounts below a folder. read() hands the file's
 * bytes to parse(), which splits them into lines and drops the malformed ones without failing the
 * rest. Path fields are unescaped after the split at spaces, since an escaped space would
 * otherwise break a field in two. Nothing is cached, so a caller gets the table as it was at the
 * call.
 */
#include "Space_Atlas/scan/MountTable.h"

#include <QFile>
#include <QList>

#include <cstdlib>
#include <optional>

namespace {

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// Fields: id parent major:minor root mount-point options [optional...] - type source super
std::optional<MountEntry> parseLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(' ');
    // The number of optional fields varies, so type and source are located from the "-" field. A
    // missing separator gives -1, which the test for six leading fields also refuses.
    const qsizetype separator = fields.indexOf(QByteArray("-"));
    if (separator < 6 || fields.size() < separator + 3)
        return std::nullopt;
    MountEntry entry;
    bool ok = false;
    entry.mountId = fields[0].toInt(&ok);
    if (!ok)
        return std::nullopt;
    entry.parentId = fields[1].toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QList<QByteArray> device = fields[2].split(':');
    if (device.size() != 2)
        return std::nullopt;
    entry.major = device[0].toUInt(&ok);
    if (!ok)
        return std::nullopt;
    entry.minor = device[1].toUInt(&ok);
    if (!ok)
        return std::nullopt;
    entry.root = MountTable::unescape(fields[3]);
    entry.mountPoint = MountTable::unescape(fields[4]);
    if (!entry.mountPoint.startsWith('/'))
        return std::nullopt;
    entry.mountOptions = QString::fromUtf8(fields[5]);
    entry.fsType = QString::fromUtf8(MountTable::unescape(fields[separator + 1]));
    entry.source = MountTable::unescape(fields[separator + 2]);
    if (fields.size() > separator + 3)
        entry.superOptions = QString::fromUtf8(fields[separator + 3]);
    return entry;
}

} // namespace

QByteArray MountTable::unescape(const QByteArray& field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // "\040" becomes (0 << 6) | (4 << 3) | 0 = 32, a space. The output is not scanned again,
        // so "\134040" yields a backslash followed by "040". An incomplete escape is copied as it
        // stands.
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1])
            && isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            bytes.append(
                char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    return bytes;
}

std::vector<MountEntry> MountTable::parse(const QByteArray& text)
{
    std::vector<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        if (std::optional<MountEntry> entry = parseLine(line.trimmed()))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<MountEntry> MountTable::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Procfs files report size 0: read until the end.
    return parse(file.readAll());
}

std::vector<std::string> MountTable::mountPointsBelow(
    const std::string& path, const std::vector<MountEntry>& entries)
{
    std::vector<std::string> points;
    // The table holds canonical paths, so links must be resolved before comparing. realpath()
    // allocates the buffer, which is freed once copied; a path that cannot be resolved gives no
    // mount points.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return points;
    const std::string canonical(resolved);
    std::free(resolved);
    // The closing slash keeps "/data" from matching "/database"; "/" already has one.
    const std::string prefix = canonical == "/" ? canonical : canonical + "/";
    std::string base = path;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base != "/")
        base.push_back('/');
    for (const MountEntry& entry : entries) {
        const std::string point = entry.mountPoint.toStdString();
        // With `path` "/home/link/" resolving to "/data", the mount "/data/usb" matches the prefix
        // "/data/" and is returned as "/home/link/usb".
        if (point.size() > prefix.size() && point.compare(0, prefix.size(), prefix) == 0)
            points.push_back(base + point.substr(prefix.size()));
    }
    return points;
}
