#pragma once

#include <string>

// A path a request names, checked before anything touches it: absolute, without empty, "." or
// ".." components, not one of the system's protected paths. Its parent folder is opened without
// following any symbolic link, so the item the helper acts on is the one the path names, not
// one a link planted along the way leads to.
class RootHelperPath {
public:
    // 0, or EINVAL for a malformed path and EPERM for a protected one.
    int parse(const std::string& text);

    const std::string& path() const { return m_path; }
    const std::string& parent() const { return m_parent; }
    const std::string& name() const { return m_name; }

    // An O_PATH descriptor of the parent folder (openat2 with RESOLVE_NO_SYMLINKS), or -errno:
    // ELOOP when a component of the parent is a symbolic link.
    int openParent() const;

    // The root, every top-level folder, the system's own trees and each home folder itself.
    static bool isProtected(const std::string& path);
    // Opens `relative` below `folder` (or an absolute path, with AT_FDCWD) with the given
    // flags and no symbolic link on the way; -errno on failure.
    static int openNoSymlinks(int folder, const std::string& relative, int flags);

private:
    std::string m_path;
    std::string m_parent;
    std::string m_name;
};
