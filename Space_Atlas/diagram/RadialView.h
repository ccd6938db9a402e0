#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <memory>

class RadialController;

// The view the diagram is drawn in. It draws nothing itself: its controller paints the
// rings into a cached picture (at the screen's pixel density), which the view only copies
// while nothing changed, so overlays can repaint without the rings being drawn again.
class RadialView : public QWidget {
    Q_OBJECT

public:
    explicit RadialView(QWidget* parent = nullptr);
    ~RadialView() override;

    // The view holds its controller; the controller takes this view as its own.
    void setController(std::shared_ptr<RadialController> controller);
    RadialController* controller() const { return mController.get(); }

    // The rings changed: the cached picture is painted again at the next paint.
    void setNeedsDisplay();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderCache(qreal ratio);

    std::shared_ptr<RadialController> mController;
    QImage m_cache;
    bool m_cacheValid = false;
    // The part of the picture (in its pixels) that may hold something.
    QRect m_drawnPixels;
};
