#pragma once

#include <QString>

// Makes a path into one complete double-quoted shell word.
class ShellPathUtil {
public:
    ShellPathUtil() = delete;

    // The path escaped for double quotes and wrapped in them; "" for an empty path.
    static QString shelledPath(const QString& path);
};
