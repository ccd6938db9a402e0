#include "Space_Atlas/scanning/VCGProgressIndicator.h"

#include <QEvent>
#include <QPainter>

VCGProgressIndicator::VCGProgressIndicator(QWidget* parent)
    : QWidget(parent)
    , m_image(Image::named(QStringLiteral("circular_progress_image_1")))
{
    m_rotationAnimation.setStartValue(0.0);
    m_rotationAnimation.setEndValue(-360.0);
    m_rotationAnimation.setDuration(turnMilliseconds);
    m_rotationAnimation.setLoopCount(-1);
    connect(&m_rotationAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_rotation = value.toReal();
        update();
    });
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::setVisible(false);
}

void VCGProgressIndicator::setAnimate(bool animate)
{
    setVisible(animate);
    if (animate == m_animate)
        return;
    m_animate = animate;
    if (animate) {
        m_rotationAnimation.start();
    } else {
        m_rotationAnimation.stop();
        m_rotation = 0.0;
    }
}

bool VCGProgressIndicator::event(QEvent* event)
{
    // Moved into another window while turning: turn again there.
    if (event->type() == QEvent::ParentChange && m_animate) {
        setAnimate(false);
        setAnimate(true);
    }
    return QWidget::event(event);
}

void VCGProgressIndicator::paintEvent(QPaintEvent*)
{
    if (!m_image)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.rotate(m_rotation);
    const QSizeF side = m_image->size().scaled(QSizeF(size()), Qt::KeepAspectRatio);
    m_image->draw(painter, QRectF(QPointF(-side.width() / 2, -side.height() / 2), side));
}
