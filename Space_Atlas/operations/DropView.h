#pragma once

#include <QWidget>

#include <memory>

class CollectionProtocol;
class QMimeData;

// A plain drop target that draws nothing: every dragging event goes to the collection, whose
// answer it returns. Main thread only.
class DropView : public QWidget {
public:
    explicit DropView(QWidget* parent = nullptr);

    std::shared_ptr<CollectionProtocol> mcontr() const { return m_controller.lock(); }
    void setMcontr(std::weak_ptr<CollectionProtocol> controller) { m_controller = std::move(controller); }

    Qt::DropAction draggingEntered(const QMimeData& data);
    void draggingExited();
    bool performDragOperation(const QMimeData& data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::weak_ptr<CollectionProtocol> m_controller;
    Qt::DropAction m_answer = Qt::IgnoreAction;
};
