#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QStringList>

#include <vector>

class FolderSystemItem;

// What the browsing lists ask of the sunburst diagram's controller: mirror their selection
// and hovered row, open items in the file manager or the previewer, and move the focus to
// the volume list. The main window implements it; the lists hold it weakly. Every call has
// a harmless default so that it can be wired part by part.
class ListsDiagram {
public:
    virtual ~ListsDiagram() = default;

    // The items selected in a list become the diagram's selected sectors.
    virtual void selectItems(const std::vector<ItemRef>& items) { (void)items; }
    // The item under the pointer in a list (null: none) is highlighted in the diagram.
    virtual void setHiliteOnRadial(const ItemRef& item) { (void)item; }
    virtual void openFileItemsInFinder(const QByteArrayList& paths) { (void)paths; }
    virtual void openItemInfoInFinder(const QByteArrayList& paths) { (void)paths; }
    // Toggles the previewer for an item, or for a path that has no tree item.
    virtual void openQuickLookInFinder(const ItemRef& item, const QByteArray& path)
    {
        (void)item;
        (void)path;
    }
    // Drills the diagram into the folder (a double click on a column's folder row).
    virtual void startDrillInAnumation(FolderSystemItem* folder) { (void)folder; }
    // Points an open previewer at the item; nothing while it is closed.
    virtual void openQuickLookInFinderIfVisible(const ItemRef& item) { (void)item; }
    // The diagram shows the root of the walk in progress.
    virtual bool isSelectedScanningRoot() const { return false; }
    virtual void moveFocusToMenu() { }
    virtual void startScanFolder(const QString& path) { (void)path; }

protected:
    ListsDiagram() = default;
};
