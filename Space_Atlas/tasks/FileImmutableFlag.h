#pragma once

#include <QByteArray>

#include <optional>

// The lock of a file or folder: the immutable attribute (`chattr +i`) or the append-only one
// (`chattr +a`). Either keeps the item from being removed or renamed, even by its owner, and
// only root can clear it; together they stand for what the other system splits into a user-
// and a system-immutable flag.
namespace FileImmutableFlag {

// True or false for a regular file or a folder whose attributes can be read; none for
// anything else (a symbolic link is not followed, a device is never opened) or on failure.
std::optional<bool> isImmutable(const QByteArray& path);

} // namespace FileImmutableFlag
