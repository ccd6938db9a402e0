#pragma once

#include "Space_Atlas/scan/MountEntry.h"

#include <QByteArray>

#include <string>
#include <vector>

// Reads the mount table of this process in the kernel's mountinfo format.
class MountTable {
public:
    static std::vector<MountEntry> parse(const QByteArray& text);
    // The current table; empty when /proc is not readable.
    static std::vector<MountEntry> read(const QString& path = QStringLiteral("/proc/self/mountinfo"));
    // Undoes the kernel's octal escapes ("\040" for a space) of a path field.
    static QByteArray unescape(const QByteArray& field);
    // The mount points strictly below the folder `path` (file-system bytes), written in the
    // terms of `path` even when it is not the canonical path the table uses.
    static std::vector<std::string> mountPointsBelow(
        const std::string& path, const std::vector<MountEntry>& entries);
};
