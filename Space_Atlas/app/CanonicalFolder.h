#pragma once

#include <QByteArray>

#include <optional>

// Paths that reach the application from outside (launch arguments, other programs, the
// desktop) are used only as the canonical path of an existing folder, in the file system's
// bytes (which need not be UTF-8).
namespace CanonicalFolder {

// The canonical path (symbolic links and dot components resolved) when `path` names an
// existing folder, else none. Relative paths are taken from the working folder.
std::optional<QByteArray> fromPath(const QByteArray& path);
// The canonical home folder.
QByteArray home();

} // namespace CanonicalFolder
