#pragma once

#include <Qt>

class QMimeData;

// What the collection's drop targets ask of the collection: it alone decides whether a drag
// is taken and adds what is dropped. Held weakly.
class CollectionProtocol {
public:
    virtual ~CollectionProtocol() = default;

    virtual Qt::DropAction draggingEntered(const QMimeData& pasteboard) = 0;
    virtual void draggingExited() = 0;
    virtual bool performDragOperation(const QMimeData& pasteboard) = 0;

protected:
    CollectionProtocol() = default;
};
