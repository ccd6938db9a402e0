#pragma once

#include <QByteArray>

#include <optional>

// What a scan request asks for, once checked: the home folder, a folder (its canonical path in
// the file system's bytes), or, with neither, the volume mounted at "/".
struct ScanOptions {
    std::optional<QByteArray> path;
    bool home = false;
    // With the home folder as the path: scan it only when it was not scanned yet.
    bool softRescan = false;

    bool operator==(const ScanOptions&) const = default;
};
