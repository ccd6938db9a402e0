/*
 * Helpers for showing sizes and dates, comparing paths and choosing names for copied files. Text
 * paths are first encoded to file-system bytes, so that the text functions follow the same
 * component rules as the byte paths. Copy names are found by trying numbered candidates against
 * the disk and the copies already planned.
 */
#include "Space_Atlas/scan/Utilmod.h"

#include "Space_Atlas/scan/FileSystemItemAttributes.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "platform/LocalPath.h"

#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// A path as file-system bytes with its components, the given ones when a caller has them,
// so that the text helpers apply the same rules as the tree's byte paths.
struct EncodedPath {
    QByteArray bytes;
    std::vector<QByteArray> givenParts;
    PathComponentList components;

    EncodedPath(const QString& path, const QStringList* given)
        : bytes(QFile::encodeName(path))
    {
        if (!given) {
            components = PathComponents::split(view());
            return;
        }
        givenParts.reserve(std::size_t(given->size()));
        for (const QString& part : *given)
            givenParts.push_back(QFile::encodeName(part));
        // The views are made only once the list of parts is complete, so they refer to its final
        // elements.
        for (const QByteArray& part : givenParts)
            components.emplace_back(part.constData(), std::size_t(part.size()));
    }
    // `components` holds views into this object's own byte arrays; a copy would keep pointing into
    // the source object.
    EncodedPath(const EncodedPath&) = delete;
    EncodedPath& operator=(const EncodedPath&) = delete;

    std::string_view view() const { return { bytes.constData(), std::size_t(bytes.size()) }; }
};

} // namespace

QString Utilmod::stringFromFileSizeShort1(std::int64_t bytes)
{
    if (bytes == 0)
        return QStringLiteral("Zero KB");
    // Negative values also end here and print as plain bytes.
    if (bytes <= 999)
        return QString::asprintf("%lli bytes", static_cast<long long>(bytes));
    static const char* const units[] = { "KB", "MB", "GB", "TB" };
    double value = double(bytes) / 1000.0;
    int unit = 0;
    // 1,234,567 bytes become 1234.567 KB, then 1.234567 MB, shown as "1.23 MB". The limit of 3
    // stops at the last unit, so larger values just print more digits.
    while (value >= 1000.0 && unit < 3) {
        value /= 1000.0;
        ++unit;
    }
    const char* format = value < 10.0 ? "%1.2f %s" : value < 100.0 ? "%1.1f %s" : "%1.0f %s";
    return QString::asprintf(format, value, units[unit]);
}

QString Utilmod::stringModifiedDateOfFilePath(const QByteArray& path, QLocale::FormatType style)
{
    if (path.isEmpty())
        return {};
    FileSystemItemAttributes attributes(path);
    if (!attributes.fileModificationDate().isValid())
        return {};
    // Converted to local time before the day is taken, since the date can differ near midnight.
    return QLocale().toString(attributes.fileModificationDate().toLocalTime().date(), style);
}

QStringList Utilmod::pathComponents(const QString& path)
{
    const EncodedPath encoded(path, nullptr);
    QStringList components;
    for (std::string_view part : encoded.components)
        components << QFile::decodeName(QByteArray(part.data(), qsizetype(part.size())));
    return components;
}

bool Utilmod::isFolderParent(const QString& folder, const QStringList* folderComponents, const QString& file,
    const QStringList* fileComponents)
{
    const EncodedPath folderPath(folder, folderComponents);
    const EncodedPath filePath(file, fileComponents);
    return PathComponents::isFolderParent(
        folderPath.view(), folderPath.components, filePath.view(), filePath.components);
}

// With number 2, "a.txt" gives "a 2.txt", "a.tar.gz" gives "a.tar 2.gz", ".profile" gives
// ".profile 2" and "x." gives "x. 2".
QByteArray Utilmod::numberedName(const QByteArray& fileName, unsigned long number)
{
    // A leading dot starts a hidden name, not an extension; a trailing dot is no extension either.
    const qsizetype dot = fileName.lastIndexOf('.');
    const bool hasExtension = dot > 0 && dot + 1 < fileName.size();
    QByteArray base = hasExtension ? fileName.left(dot) : fileName;
    const QByteArray extension = hasExtension ? fileName.mid(dot) : QByteArray();
    const QByteArray suffix = ' ' + QByteArray::number(qulonglong(number)) + extension;
    // The limit counts bytes, not characters. Where NAME_MAX is 255, the suffix " 2.txt" takes 6
    // and leaves 249 for the base.
    const qsizetype room = NAME_MAX - suffix.size();
    if (base.size() > room) {
        qsizetype cut = std::max<qsizetype>(room, 0);
        // Never end inside a UTF-8 sequence.
        while (cut > 0 && (uchar(base[cut]) & 0xC0) == 0x80)
            --cut;
        // `cut` has moved back to the first byte of the character that did not fit, so that
        // character is dropped whole.
        base.truncate(cut);
    }
    return base + suffix;
}

QByteArray Utilmod::getNameForCopiedFile(
    const QByteArray& fileName, const QByteArray& folder, const QByteArrayList* plannedCopies)
{
    auto taken = [&](const QByteArray& candidate) {
        const QByteArray path = LocalPath::joined(folder, candidate);
        struct stat info { };
        // lstat does not follow links, so a dangling link still occupies its name. Planned copies
        // are compared as full paths, joined the same way.
        return ::lstat(path.constData(), &info) == 0 || (plannedCopies && plannedCopies->contains(path));
    };
    QByteArray candidate = fileName;
    for (unsigned long number = 2; taken(candidate); ++number)
        candidate = numberedName(fileName, number);
    return candidate;
}

QString Utilmod::joinedPath(const QString& folder, const QString& name)
{
    // An empty folder gives the bare name, and "/" gains no second slash.
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

std::int64_t Utilmod::signedBytes(std::uint64_t bytes)
{
    // Values above the signed maximum are capped there; a plain cast would turn them negative.
    return std::int64_t(
        std::min<std::uint64_t>(bytes, std::uint64_t(std::numeric_limits<std::int64_t>::max())));
}
