#pragma once

#include <QHash>
#include <QString>

// The text entries (tEXt, zTXt and uncompressed iTXt chunks) that come before a PNG file's
// image data, keyed exactly as written. The image reader's own text lookup splits keys at
// ':', which the desktop's "Thumb::URI" keys contain. An unreadable or damaged file gives
// what was read before the damage. Safe on any thread.
namespace PngTextChunks {

inline constexpr qint64 maxFileBytes = 8 * 1024 * 1024;

QHash<QString, QString> read(const QString& path);

} // namespace PngTextChunks
