#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QStringList>

#include <vector>

class FolderSystemItem;

// What the browsing lists ask of the sunburst diagram. The diagram's controller implements
// it; the lists hold it weakly. Every call has a harmless default so the diagram can be
// wired part by part.
class ListsDiagram {
public:
    virtual ~ListsDiagram() = default;

    // The list's selection, shown as selected sectors.
    virtual void selectItems(const std::vector<ItemRef>& items) { (void)items; }
    // The row under the pointer (null: none), shown as a highlighted sector.
    virtual void setHiliteOnRadial(const ItemRef& item) { (void)item; }
    // Opens the preview window for the item, or closes it when it already shows it.
    virtual void openQuickLookInFinder(const ItemRef& item) { (void)item; }
    // Shows the item in the preview window only when that window is open.
    virtual void openQuickLookInFinderIfVisible(const ItemRef& item) { (void)item; }
    // Drills the diagram into the folder.
    virtual void startDrillInAnumation(FolderSystemItem* folder) { (void)folder; }
    // Shows the paths in the file manager.
    virtual void openFileItemsInFinder(const QStringList& paths) { (void)paths; }
    // Shows the properties of the paths.
    virtual void openItemInfoInFinder(const QStringList& paths) { (void)paths; }

protected:
    ListsDiagram() = default;
};
