#pragma once

#include <string>

// A path a request names, as bytes, checked before anything touches it: absolute, without empty,
// "." or ".." components, not the root. Its parent folder is opened without following any
// symbolic link, so the item the helper acts on is the one the path names, not one a link
// planted along the way leads to. Which places are refused is for RootHelperPlaces to tell, by
// the file system rather than by the text.
class RootHelperPath {
public:
    // 0, or EINVAL for a malformed path and EPERM for the root.
    int parse(const std::string& text);

    const std::string& path() const { return m_path; }
    const std::string& parent() const { return m_parent; }
    const std::string& name() const { return m_name; }

    // An O_PATH descriptor of the parent folder (openat2 with RESOLVE_NO_SYMLINKS), or -errno:
    // ELOOP when a component of the parent is a symbolic link.
    int openParent() const;

    // Opens `relative` below `folder` (or an absolute path, with AT_FDCWD) with the given
    // flags and no symbolic link on the way; -errno on failure.
    static int openNoSymlinks(int folder, const std::string& relative, int flags);

private:
    std::string m_path;
    std::string m_parent;
    std::string m_name;
};
