#pragma once

#include <QByteArray>
#include <QString>

// Makes a path into one complete double-quoted shell word.
class ShellPathUtil {
public:
    ShellPathUtil() = delete;

    // The path escaped for double quotes and wrapped in them; "" for an empty path.
    static QString shelledPath(const QString& path);
    // The same for a path's bytes, every byte kept: a path that is not plain UTF-8 text is
    // written as a $'...' word with \xHH for the bytes outside printable ASCII.
    static QString shelledPath(const QByteArray& path);
};
