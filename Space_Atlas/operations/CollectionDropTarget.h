#pragma once

#include "Space_Atlas/operations/CollectionProtocol.h"

#include <memory>

class CollectionPasteboard;

// The Selected list's side of its drop area: a drag that carries item paths is taken and
// lights the area up, and a drop adds its items. Main thread only.
class CollectionDropTarget : public CollectionProtocol {
public:
    explicit CollectionDropTarget(std::shared_ptr<CollectionPasteboard> pasteboard);

    Qt::DropAction draggingEntered(const QMimeData& pasteboard) override;
    void draggingExited() override { m_highlighted = false; }
    bool performDragOperation(const QMimeData& pasteboard) override;
    bool shouldDrawHighLite() const { return m_highlighted; }

private:
    std::shared_ptr<CollectionPasteboard> m_pasteboard;
    bool m_highlighted = false;
};
