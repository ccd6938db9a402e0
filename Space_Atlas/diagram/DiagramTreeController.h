#pragma once

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

// What the diagram asks of the main window's scan controller. The scan controller
// implements it; the diagram holds it weakly.
class DiagramTreeController {
public:
    virtual ~DiagramTreeController() = default;

    // The start path of the walk in progress (the file system's bytes); empty when no scan runs.
    virtual QByteArray getProcessingVol() const = 0;
    // Selects the row of the path (a new path becomes a recent folder) and scans it.
    virtual void doScanFolder(const QByteArray& path) = 0;
    // A scan is in progress (of any row).
    virtual bool isProcessing() const { return !getProcessingVol().isEmpty(); }
    // Stops the running scan, and scans the row selected in the volume list again; a click
    // on a part of the diagram that stands for unscanned space calls both in turn.
    virtual void stopAction() = 0;
    virtual void startAction() = 0;
    // After files were removed, or copied or moved into `folder`: the trees, recents and
    // favourites follow; the cut items the diagram animates away are added to `resItems`.
    // True when anything changed.
    virtual bool updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems) = 0;
    virtual bool updateAllAfterCreatingFiles(
        const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems)
        = 0;
    // The diagram has animated the removed items out of their trees and the added ones in:
    // the sizes are final.
    virtual void fileOperationDidSettle() = 0;
};
