#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class PathsGenerator;

// Full Disk Access on Linux: this process can list every protected user folder that exists
// (Downloads, Desktop, Documents, the Trash and the mail attachments folder). A folder that
// is not there holds nothing to miss. Nothing is cached: each call probes again.
class FullDiskAccessManager {
public:
    enum class FolderState { missing, listable, refused };
    using FolderProbe = std::function<FolderState(const QString& folder)>;

    FullDiskAccessManager() = delete;

    // The process's user folders, probed on disk.
    static bool fullAccessGranted();
    static bool fullAccessGranted(const PathsGenerator& paths, const FolderProbe& probe);
    // Yes when no folder of the list is refused; the list is taken in order and the first
    // refusal ends the walk.
    static bool fullAccessGranted(const QStringList& folders, const FolderProbe& probe);

    // Missing when nothing, or no folder, is there; listable when the effective user may read
    // and search it (faccessat with AT_EACCESS) and opening it for listing succeeds.
    static FolderState probeFolder(const QString& folder);

    // The Full Disk Access pane's address, parsed once per process.
    static std::optional<QUrl> fullDiskAccessUrl();
};
