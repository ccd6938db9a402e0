#pragma once

#include <QByteArrayList>
#include <QStringList>

class FolderSystemItem;

// What the scan controller asks of the list of selected items.
class ScanCollection {
public:
    virtual ~ScanCollection() = default;

    // Its action box and main button follow the scan state.
    virtual void updateState() = 0;
    // Appends the full paths of the collected items; yes when there are any.
    virtual bool getPathsArray(QByteArrayList& paths) const = 0;
    // Drops the collected items of a tree that is being replaced.
    virtual void removeChildrenOfFolderItem(FolderSystemItem& folder) = 0;
    // The review sheet of a command is shown: the scan commands wait.
    virtual bool isReviewWindowVisible() const = 0;
};
