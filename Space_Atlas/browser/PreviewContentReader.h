#pragma once

#include "Space_Atlas/browser/PreviewContent.h"

#include <QSize>
#include <QByteArray>

// Reads what the live preview shows of a file, within fixed bounds: images are decoded to
// at most maxImagePixels (see BoundedImageReader), text files give at most maxTextBytes
// from their start. Never runs another program. Reads the disk: call it off the main thread.
namespace PreviewContentReader {

inline constexpr int maxTextBytes = 16 * 1024;
inline const QSize maxImagePixels { 2048, 2048 };

// `path` is the file's bytes, so the file read is the one the tree names.
PreviewContent read(const QByteArray& path);

} // namespace PreviewContentReader
