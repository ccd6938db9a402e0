#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The desktop's shared thumbnail cache ($XDG_CACHE_HOME/thumbnails): a thumbnail made by
// the file manager for a local file, found by the MD5 of the file's URI. Only a thumbnail
// whose Thumb::URI names the file and whose Thumb::MTime is the file's modification time is
// taken; an outdated one is ignored. Safe on any thread.
namespace FreedesktopThumbnails {

// The cache folder: $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails.
QString cacheFolder();
// "<md5 hex of the file URI>.png"; `path` is the file system's bytes, every one kept in the URI.
QString thumbnailFileName(const QByteArray& path);
// The best cached thumbnail for a picture of `pixels`: the smallest size folder at least that
// big, else the largest smaller one. Null when none is cached or valid.
QImage find(const QByteArray& path, const QSize& pixels);

} // namespace FreedesktopThumbnails
