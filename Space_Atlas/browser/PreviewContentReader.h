#pragma once

#include "Space_Atlas/browser/PreviewContent.h"

#include <QSize>
#include <QString>

// Reads what the live preview shows of a file, within fixed bounds: images are decoded to
// at most maxImagePixels (see BoundedImageReader), text files give at most maxTextBytes
// from their start. Never runs another program. Reads the disk: call it off the main thread.
namespace PreviewContentReader {

inline constexpr int maxTextBytes = 16 * 1024;
inline const QSize maxImagePixels { 2048, 2048 };

PreviewContent read(const QString& path);

} // namespace PreviewContentReader
