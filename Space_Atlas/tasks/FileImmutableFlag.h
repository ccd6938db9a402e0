#pragma once

#include <QString>

#include <optional>

// The immutable attribute of a file or folder (`chattr +i`): this system's one flag for what
// the other system splits into a user- and a system-immutable flag.
namespace FileImmutableFlag {

// True or false for a regular file or a folder whose attributes can be read; none for
// anything else (a symbolic link is not followed, a device is never opened) or on failure.
std::optional<bool> isImmutable(const QString& path);

} // namespace FileImmutableFlag
