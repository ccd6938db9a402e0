#include "Space_Atlas/scanning/QBProgressIndicator.h"

#include <QPainter>

QBProgressIndicator::QBProgressIndicator(QWidget* parent)
    : QWidget(parent)
    , m_image(Image::named(QStringLiteral("circular_progress_image")))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rotationAnimation.setStartValue(0.0);
    m_rotationAnimation.setEndValue(360.0);
    m_rotationAnimation.setDuration(1000);
    m_rotationAnimation.setLoopCount(-1);
    connect(&m_rotationAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_rotation = value.toReal();
        update();
    });
}

void QBProgressIndicator::setAnimate(bool animate)
{
    const bool changed = animate != m_animate;
    m_animate = animate;
    setVisible(animate);
    if (!changed)
        return;
    if (animate)
        m_rotationAnimation.start();
    else
        m_rotationAnimation.stop();
}

void QBProgressIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spinner moved into a window while animating keeps turning.
    if (m_animate && !isRotating())
        m_rotationAnimation.start();
}

void QBProgressIndicator::paintEvent(QPaintEvent*)
{
    if (!m_image)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = m_image->size();
    painter.translate(rect().center() + QPointF(0.5, 0.5));
    painter.rotate(m_rotation);
    m_image->draw(painter, QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
}
