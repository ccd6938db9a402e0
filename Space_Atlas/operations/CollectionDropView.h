#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class AttributedTextLabel;
class CollectionProtocol;
class QMimeData;

// The "Drop Files Here" area that takes the footer's place while an item drag runs: a dashed
// rounded frame over a gradient that brightens while a drag hovers. Every dragging event goes
// to the collection, which alone decides whether the drop is taken. Main thread only.
class CollectionDropView : public QWidget {
public:
    explicit CollectionDropView(QWidget* parent = nullptr);

    std::shared_ptr<CollectionProtocol> controller() const { return m_controller.lock(); }
    void setController(std::weak_ptr<CollectionProtocol> controller) { m_controller = std::move(controller); }
    bool isEntered() const { return m_isEntered; }
    AttributedTextLabel* titleLabel() const { return m_titleLabel; }

    // File URLs and the diagram's and lists' item data; drags of nothing else reach the area.
    static const QStringList& draggedTypes();

    // The dragging steps, also called by the Qt events below. Each answer is the
    // collection's; without a collection every drag is refused.
    Qt::DropAction draggingEntered(const QMimeData& data);
    void draggingExited();
    // The drag is over, dropped elsewhere or cancelled.
    void draggingEnded();
    bool performDragOperation(const QMimeData& data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setEntered(bool entered);

    AttributedTextLabel* m_titleLabel;
    std::weak_ptr<CollectionProtocol> m_controller;
    bool m_isEntered = false;
    Qt::DropAction m_answer = Qt::IgnoreAction;
};
