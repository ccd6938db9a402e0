#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QStringList>

// What the collection asks of the diagram controller and tells it. The diagram controller
// implements it; the collection holds it weakly.
class DoCollectionDiagram {
public:
    virtual ~DoCollectionDiagram() = default;

    // The item of the current tree with exactly this full path, or none.
    virtual ItemRef getItemByFilePath(const QString& path) = 0;
    virtual void updateRadialView() = 0;
    virtual void setNeedsDisplayRadialViewandSelection() = 0;
    // The items at these paths were collected, or released; an empty list changes nothing.
    virtual void updateAddedItemsToCollection(const QStringList& paths) = 0;
    virtual void updateRemovedItemsInCollection(const QStringList& paths) = 0;

protected:
    DoCollectionDiagram() = default;
};
