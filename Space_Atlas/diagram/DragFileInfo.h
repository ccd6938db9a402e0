#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QRectF>
#include <QString>

// What a drag out of the diagram carries, taken when the drag starts: the item, the text
// put on the pasteboard in place of its path, whether it may go to the Trash, and the
// small area around the pointer the drag starts from.
struct DragFileInfo {
    ItemRef item;
    QString text;
    bool removable = false;
    QRectF rect;
};
