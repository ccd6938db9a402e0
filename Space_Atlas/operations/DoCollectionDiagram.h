#pragma once

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QByteArrayList>
#include <QStringList>
#include <QUrl>

#include <vector>

// What the collection asks of the diagram controller and tells it. The diagram controller
// implements it; the collection holds it weakly.
class DoCollectionDiagram {
public:
    virtual ~DoCollectionDiagram() = default;

    // The item of the current tree with exactly this full path, or none.
    virtual ItemRef getItemByFilePath(const QByteArray& path) = 0;
    // The collected marks changed: the diagram and its selection are drawn again.
    virtual void updateRadialView() = 0;
    // The items at these paths were collected, or released; an empty list changes nothing.
    virtual void updateAddedItemsToCollection(const QByteArrayList& paths) = 0;
    virtual void updateRemovedItemsInCollection(const QByteArrayList& paths) = 0;

    // The shown root and the scan, for the main button: whether the shown root has been
    // scanned, whether a scan runs, and whether the shown root is the one being scanned.
    virtual bool isRootScanned() const = 0;
    virtual bool isProcessingVolume() const = 0;
    virtual bool isSelectedScanningRoot() const = 0;

    // After a command: the items at these paths left their place, or these items were
    // created in `folder`. True when the shown tree changed.
    virtual bool updateAllAfterRemovingFiles(const QByteArrayList& paths) = 0;
    virtual bool updateAllAfterCreatingFiles(const std::vector<CopiedFileItem>& items, const QUrl& folder) = 0;
    // Plays the diagram's cut animation after its tree changed.
    virtual void startCutAnimation() = 0;

protected:
    DoCollectionDiagram() = default;
};
