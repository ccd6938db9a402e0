#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

#include <memory>

class FilesDraggableViewDelegate;
class QMimeData;

// Takes folders dropped on the main window to scan them. A drop is taken as a copy or a
// link, never as a move: a move would let the source file manager delete the originals.
class FilesDraggableView : public QWidget {
public:
    explicit FilesDraggableView(QWidget* parent = nullptr);

    std::shared_ptr<FilesDraggableViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(std::weak_ptr<FilesDraggableViewDelegate> delegate) { m_delegate = std::move(delegate); }

    // The drop itself: no when the data holds no list of URLs; else the delegate gets the
    // existing folders that are no packages, in the data's order (maybe none), and yes.
    bool performDragOperation(const QMimeData& data);
    // The folders among `urls`, in order.
    static QList<QUrl> droppableFolders(const QList<QUrl>& urls);
    // Folders shown as one item ("Name.app" and the like).
    static bool isPackagePath(const QByteArray& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::weak_ptr<FilesDraggableViewDelegate> m_delegate;
};
