#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QRectF>
#include <QString>

// What a drag out of the diagram carries, taken when the drag starts: the item, the text
// put on the pasteboard in place of its path, whether it may go to the Trash, and the
// small area around the pointer the drag starts from.
struct DragFileInfo {
    ItemRef item;
    // What the drag carries: the item's path, or a description for an item without a path.
    QString text;
    // The path's bytes put into the dragged path list (empty for an item without a path).
    QByteArray path;
    bool removable = false;
    QRectF rect;
};
