#include "Space_Atlas/diagram/RadialView.h"

#include "Space_Atlas/diagram/RadialController.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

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
    if (m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio) {
        m_cache = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(ratio);
    }
    m_cache.fill(Qt::transparent);
    if (mController)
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
    painter.setClipRegion(event->region());
    painter.drawImage(0, 0, m_cache);
}
