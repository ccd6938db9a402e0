#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Paths that reach the application from outside (launch arguments, other programs, the
// desktop) are used only as the canonical path of an existing folder.
namespace CanonicalFolder {

// The canonical path (symbolic links and dot components resolved) when `path` names an
// existing folder, else none. Relative paths are taken from the working folder.
std::optional<QString> fromPath(const QString& path);
// The same on the file system's bytes, which need not be UTF-8.
std::optional<QByteArray> fromPathBytes(const QByteArray& path);
// The canonical home folder.
QString home();

} // namespace CanonicalFolder
