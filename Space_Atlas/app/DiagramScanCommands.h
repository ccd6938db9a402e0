#pragma once

#include <QByteArray>
#include <QByteArrayList>

// The scan commands of the diagram controller that the application delegate sends; the
// diagram controller passes each on to the scan controller.
class DiagramScanCommands {
public:
    virtual ~DiagramScanCommands() = default;

    virtual void startScanHomeFolder() = 0;
    // The volume mounted at "/", or any volume when there is none.
    virtual void startScanRootVolume() = 0;
    // With `softRescan`, the home row is scanned only when it was not scanned yet.
    virtual void startSoftScanHomeFolder(bool softRescan) = 0;
    // Paths are the file system's bytes.
    virtual void startScanFolder(const QByteArray& path) = 0;
    virtual void addFoldersAndScanFirst(const QByteArrayList& paths) = 0;
    virtual void switch2BiggestTable() = 0;
    // Puts the path of the pointed item on the clipboard.
    virtual void copy() = 0;
};
