#include "Space_Atlas/diagram/RadialView.h"

#include "Space_Atlas/diagram/RadialController.h"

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
{
    // Transparent: the background shows through outside the rings.
    setAutoFillBackground(false);
    setMouseTracking(true);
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
    if (mController)
        mController->viewFrameChanged();
    setNeedsDisplay();
}

void RadialView::renderCache(qreal ratio)
{
    const QSize pixels = size() * ratio;
    const QRect bounds = toPixels(mController->diagramBounds(), ratio) & QRect(QPoint(), pixels);
    if (m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio) {
        m_cache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
    } else {
        // Only the diagram's square ever holds anything: clearing it is enough.
        clearPixels(m_cache, m_drawnPixels.united(bounds));
    }
    m_drawnPixels = bounds;
    mController->DrawRadialSructure(m_cache);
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
    const QRect pixels = toPixels(QRectF(event->rect()), ratio) & m_drawnPixels;
    if (pixels.isEmpty())
        return;
    painter.drawImage(
        QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio), m_cache, pixels);
}
