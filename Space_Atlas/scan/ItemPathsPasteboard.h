#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

class QMimeData;

// The pasteboard form of a list of tree items, written when items are dragged or copied
// out of the diagram, the lists or the collection: a versioned plain list of absolute
// paths, never an archive of objects. A reader gets paths only and must look each one up
// in its own tree again.
//
// Data: the line "SpaceAtlasPaths <version> <count>\n", then each path's bytes exactly as
// the file system has them followed by one NUL byte (a Linux name may hold a line break or
// bytes that are not UTF-8, never a NUL). Reading refuses the whole list when anything is off:
// another header or version, more than maxPathCount paths or maxDataBytes bytes, a count that
// does not match, a path that is not absolute, longer than maxPathBytes or not in its plain
// form ("//", "/./", "/../", a trailing "/").
namespace ItemPathsPasteboard {

// Written by the diagram and the lists; read by the collection.
inline constexpr const char* itemDataType = "com.velmora.spaceatlas.data";
// Written by the collection.
inline constexpr const char* collectedDataType = "com.velmora.spaceatlas.collectedata";
inline constexpr const char* plainTextType = "text/plain";

inline constexpr int version = 1;
inline constexpr std::size_t maxPathCount = 100000;
inline constexpr std::size_t maxPathBytes = 4095;
inline constexpr qsizetype maxDataBytes = 16 * 1024 * 1024;

// The data of `paths`; empty when the list is empty or cannot be written within the limits.
QByteArray encode(const QByteArrayList& paths);
// The paths of `data`, or none when the data are refused.
std::optional<QByteArrayList> decode(const QByteArray& data);

// The paths joined by one "\n" between neighbours, no line break at the end, as text to read
// (bytes that are not UTF-8 show as U+FFFD).
QString plainText(const QByteArrayList& paths);

// Puts the data under `type` and the plain text into `mimeData`; false for an empty list.
// A list beyond the limits still gets its plain text.
bool write(QMimeData& mimeData, const char* type, const QByteArrayList& paths);
// The paths under `type`, or none when `mimeData` has no data of that type or they are refused.
std::optional<QByteArrayList> read(const QMimeData& mimeData, const char* type);

} // namespace ItemPathsPasteboard
