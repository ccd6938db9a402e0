/*
 * Finds a ready-made PNG for a regular file by trying four size folders in order of fit. The
 * file's path is encoded as a URI, which serves twice: its MD5 gives the thumbnail's file name,
 * and its text must equal the one stored inside the PNG. A candidate that is absent, describes
 * another file or time, or cannot be read is passed over for the next folder.
 */
#include "Space_Atlas/browser/FreedesktopThumbnails.h"

#include "Space_Atlas/browser/BoundedImageReader.h"
#include "Space_Atlas/browser/PngTextChunks.h"
#include "platform/LocalPath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

#include <array>

namespace {

struct SizeFolder {
    const char* name;
    int side;
};

// Must stay sorted by rising side: both loops in find rely on it for their order.
constexpr std::array<SizeFolder, 4> sizeFolders { { { "normal", 128 }, { "large", 256 }, { "x-large", 512 },
    { "xx-large", 1024 } } };

bool describesFile(const QString& thumbnailPath, const QByteArray& uri, qint64 mtime)
{
    const QHash<QString, QString> entries = PngTextChunks::read(thumbnailPath);
    bool hasTime = false;
    // A missing or malformed entry converts to 0, so hasTime is needed to keep it from matching a
    // file whose time is 0.
    const qint64 thumbnailTime = entries.value(QStringLiteral("Thumb::MTime")).toLongLong(&hasTime);
    return entries.value(QStringLiteral("Thumb::URI")).toUtf8() == uri && hasTime && thumbnailTime == mtime;
}

} // namespace

QString FreedesktopThumbnails::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/thumbnails");
}

QString FreedesktopThumbnails::thumbnailFileName(const QByteArray& path)
{
    const QByteArray uri = LocalPath::url(path).toEncoded();
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
        + QStringLiteral(".png");
}

QImage FreedesktopThumbnails::find(const QByteArray& path, const QSize& pixels)
{
    // stat follows symbolic links, so the type and time are the target's, while the URI is built
    // from the path as given.
    struct stat file { };
    if (path.isEmpty() || ::stat(path.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return QImage();
    const QByteArray uri = LocalPath::url(path).toEncoded();
    // Only whole seconds are compared; the nanoseconds are dropped because the stored entry is
    // parsed as an integer.
    const qint64 mtime = qint64(file.st_mtim.tv_sec);
    const QString name = thumbnailFileName(path);
    const QDir folder(cacheFolder());
    const int wanted = std::max(pixels.width(), pixels.height());

    // Big enough ones first, smallest first; then smaller ones, largest first.
    std::vector<SizeFolder> order;
    // For a wanted side of 300 the order becomes x-large, xx-large, large, normal. For 2000 this
    // loop adds nothing and the next one gives xx-large down to normal.
    for (const SizeFolder& size : sizeFolders)
        if (size.side >= wanted)
            order.push_back(size);
    for (auto size = sizeFolders.rbegin(); size != sizeFolders.rend(); ++size)
        if (size->side < wanted)
            order.push_back(*size);

    for (const SizeFolder& size : order) {
        const QString candidate = folder.filePath(QLatin1String(size.name) + QLatin1Char('/') + name);
        if (!QFileInfo::exists(candidate) || !describesFile(candidate, uri, mtime))
            continue;
        QImage image = BoundedImageReader::read(candidate, pixels);
        if (!image.isNull())
            return image;
    }
    return QImage();
}
