#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <memory>

class AnimView;
class RadialController;

// The view the diagram is drawn in. It draws nothing itself: its controller paints the
// rings into a cached picture (at the screen's pixel density), which the view only copies
// while nothing changed, so overlays can repaint without the rings being drawn again. The
// overlay view above it (AnimView) carries the focus, the selection and the scanning pulse.
// Pointer events go to the controller in the view's coordinates.
class RadialView : public QWidget {

public:
    explicit RadialView(QWidget* parent = nullptr);
    ~RadialView() override;

    // The view holds its controller; the controller takes this view as its own.
    void setController(std::shared_ptr<RadialController> controller);
    RadialController* controller() const { return mController.get(); }
    AnimView* animView() const { return m_animView; }

    // The rings changed: the cached picture is painted again at the next paint.
    void setNeedsDisplay();

    // What a drag out of the diagram allows: moving within the application, copying outside
    // it. No drop target may move the item away: a move offered to other programs would let
    // any folder take the file, not only the Trash.
    static Qt::DropActions draggingSourceOperationMaskForLocal(bool local);
    // A drag out of the diagram began and ended.
    void draggedImageBegan();
    void draggedImageEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void renderCache(qreal ratio);

    std::shared_ptr<RadialController> mController;
    AnimView* m_animView;
    QImage m_cache;
    bool m_cacheValid = false;
    // The part of the picture (in its pixels) that may hold something.
    QRect m_drawnPixels;
    // A left press is under way (its moves are drag steps).
    bool m_pressed = false;
};
