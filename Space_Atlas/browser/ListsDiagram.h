#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QStringList>

#include <vector>

class FolderSystemItem;

// What the browsing lists ask of the sunburst diagram's controller: mirror their selection
// and hovered row, open items in the file manager or the previewer, and move the focus to
// the volume list. The main window implements it, one object per list; the lists hold it
// weakly. Every call must be answered, so a window that forgets one does not build.
class ListsDiagram {
public:
    virtual ~ListsDiagram() = default;

    // The items selected in a list become the diagram's selected sectors.
    virtual void selectItems(const std::vector<ItemRef>& items) = 0;
    // The item under the pointer in a list (null: none) is highlighted in the diagram.
    virtual void setHiliteOnRadial(const ItemRef& item) = 0;
    virtual void openFileItemsInFinder(const QByteArrayList& paths) = 0;
    // The file manager's information window of each path.
    virtual void openItemInfoInFinder(const QByteArrayList& paths) = 0;
    // Toggles the previewer for an item, or for a path that has no tree item.
    virtual void openQuickLookInFinder(const ItemRef& item, const QByteArray& path) = 0;
    // Drills the diagram into the folder (a double click on a column's folder row).
    virtual void startDrillInAnimation(FolderSystemItem* folder) = 0;
    // Points an open previewer at the item; nothing while it is closed.
    virtual void openQuickLookInFinderIfVisible(const ItemRef& item) = 0;
    // The diagram shows the root of the walk in progress.
    virtual bool isSelectedScanningRoot() const = 0;
    virtual void moveFocusToMenu() = 0;
    // The file system's bytes.
    virtual void startScanFolder(const QByteArray& path) = 0;

protected:
    ListsDiagram() = default;
};
