#include "Space_Atlas/diagram/RadialView.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialFocusPainter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cstring>

namespace {

QRect toPixels(const QRectF& rect, qreal ratio)
{
    return QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect();
}

// Transparent black, the premultiplied form of "nothing", over a rectangle of pixels.
void clearPixels(QImage& image, const QRect& pixels)
{
    const QRect rect = pixels & image.rect();
    if (rect.isEmpty())
        return;
    const std::size_t bytes = std::size_t(rect.width()) * 4;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memset(image.scanLine(y) + std::size_t(rect.left()) * 4, 0, bytes);
}

} // namespace

RadialView::RadialView(QWidget* parent)
    : QWidget(parent)
    , m_animView(new AnimView(this))
{
    // Transparent: the background shows through outside the rings.
    setAutoFillBackground(false);
    // Pointer moves arrive without a pressed button too, over the whole view at any size.
    setMouseTracking(true);
    // A click makes the diagram the one the menu bar's item commands ask, as for the lists.
    setFocusPolicy(Qt::ClickFocus);
    m_animView->setGeometry(rect());
}

RadialView::~RadialView() = default;

void RadialView::setController(std::shared_ptr<RadialController> controller)
{
    mController = std::move(controller);
    if (mController)
        mController->setView(this);
    setNeedsDisplay();
}

void RadialView::setNeedsDisplay()
{
    m_cacheValid = false;
    update();
}

void RadialView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_animView->setGeometry(rect());
    if (mController)
        mController->viewFrameChanged();
    setNeedsDisplay();
}

void RadialView::renderCache(qreal ratio)
{
    const QSize pixels = size() * ratio;
    const QRect bounds = toPixels(mController->scene().diagramBounds(), ratio) & QRect(QPoint(), pixels);
    if (m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio) {
        m_cache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
    } else {
        // Only the diagram's square ever holds anything: clearing it is enough.
        clearPixels(m_cache, m_drawnPixels.united(bounds));
    }
    m_drawnPixels = bounds;
    mController->DrawRadialStructure(m_cache);
    m_cacheValid = true;
}

void RadialView::paintEvent(QPaintEvent* event)
{
    if (!mController)
        return;
    QPainter painter(this);
    // The picture is made at the pixel density of the device painted on.
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (!m_cacheValid || m_cache.devicePixelRatio() != ratio || m_cache.size() != size() * ratio)
        renderCache(ratio);
    const bool drilling = mController->isDrillAnimating();
    // During a drill the whole frame changes; the outer diagram fades under the moving part.
    const QRect pixels = drilling ? m_drawnPixels : toPixels(QRectF(event->rect()), ratio) & m_drawnPixels;
    if (!pixels.isEmpty()) {
        if (drilling)
            painter.setOpacity(mController->drillOuterAlpha());
        painter.drawImage(
            QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio), m_cache, pixels);
        painter.setOpacity(1.0);
    }
    if (drilling)
        mController->drawDrillAnimation(painter);
}

// MARK: pointer

void RadialView::mouseMoveEvent(QMouseEvent* event)
{
    if (!mController)
        return;
    // A release the view never saw (a drag out took it) ends the press here.
    if (m_pressed && !(event->buttons() & Qt::LeftButton))
        m_pressed = false;
    if (m_pressed)
        mController->pointerDragged(event->position());
    else
        mController->pointerMoved(event->position());
}

void RadialView::mousePressEvent(QMouseEvent* event)
{
    if (!mController || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    mController->pointerPressed(event->position());
}

void RadialView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mController || event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const QPointF point = event->position();
    if (QRectF changed; mController->pointerClicked(point, event->modifiers(), changed))
        m_animView->updateSelection(RadialFocusPainter::overlayRect(changed));
    QWidget::mouseReleaseEvent(event);
}

void RadialView::leaveEvent(QEvent* event)
{
    if (mController)
        mController->pointerExited();
    QWidget::leaveEvent(event);
}

void RadialView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!mController) {
        QWidget::contextMenuEvent(event);
        return;
    }
    mController->showContextMenu(event->pos(), event->globalPos());
    event->accept();
}

// MARK: drag source

Qt::DropActions RadialView::draggingSourceOperationMaskForLocal(bool local)
{
    return local ? Qt::MoveAction : Qt::CopyAction;
}

void RadialView::draggedImageBegan()
{
    if (mController)
        mController->draggingChanged(true);
}

void RadialView::draggedImageEnded()
{
    // The drag took the release: the press is over, and the pointer points again.
    m_pressed = false;
    if (mController)
        mController->draggingChanged(false);
}
