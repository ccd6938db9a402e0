#pragma once

#include <QString>

#include <cstdint>

// The application's general size text and the home folder written as "~".
namespace Geometrics {

// The size text of formatMemoryStringDot1; a negative count is written with a minus sign.
QString convertToStringFromFileSize(std::int64_t bytes);
// "Zero bytes", "999 B", then decimal units of 1000 with three significant digits and at
// most the digits the value needs: "1 KB", "1.5 KB", "12.3 MB", "1000 KB". The number is
// written in the current locale, with a decimal comma turned into a dot.
QString formatMemoryStringDot1(std::uint64_t bytes);

// `path` with the home folder of PathsGenerator written as "~": only the home folder itself
// or a path inside it ("/home/ann/Music" → "~/Music"; "/home/anna/Music" stays as it is).
QString pathWithReplacingHomeFolderUsingTilde(const QString& path);
QString pathWithReplacingHomeFolderUsingTilde(const QString& path, const QString& homeFolder);

} // namespace Geometrics
