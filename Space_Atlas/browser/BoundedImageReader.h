#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decodes an image file into at most `maxPixels`, without letting a hostile or huge file
// take the process's memory: the decoder may allocate at most allocationLimitMB, and
// formats that can decode scaled (JPEG) do so. A file over the limit, truncated beyond
// use or of no image format gives a null image. Safe on any thread.
namespace BoundedImageReader {

inline constexpr int allocationLimitMB = 128;

QImage read(const QString& path, const QSize& maxPixels);

} // namespace BoundedImageReader
