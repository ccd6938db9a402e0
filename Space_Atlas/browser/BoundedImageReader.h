#pragma once

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

// Decodes an image file into at most `maxPixels`, without letting a hostile or huge file
// take the process's memory or minutes of a thread: the decoder may allocate at most
// allocationLimitMB, decodes scaled where the format allows, and a file that declares more
// than maxSourcePixels is not decoded at all. A file over a limit, truncated beyond use or
// of no image format gives a null image. Safe on any thread.
namespace BoundedImageReader {

inline constexpr int allocationLimitMB = 128;
inline constexpr qint64 maxSourcePixels = 100'000'000;

QImage read(const QString& path, const QSize& maxPixels);
// The same from an open file.
QImage read(QIODevice& device, const QSize& maxPixels);

} // namespace BoundedImageReader
