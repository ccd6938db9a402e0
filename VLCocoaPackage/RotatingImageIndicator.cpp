/*
 * Draws one image turned about the view's centre by an angle computed from elapsed time, not from
 * a count of frames. setAnimate records the start time and runs a timer whose ticks only request
 * repaints; paintEvent then asks rotation() for the current angle. Late or dropped ticks therefore
 * make the turn coarser but not slower.
 */
#include "VLCocoaPackage/RotatingImageIndicator.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int rotationFrameMs = 16;

} // namespace

RotatingImageIndicator::RotatingImageIndicator(const QString& imageName, QWidget* parent)
    : QWidget(parent)
    , m_image(Image::named(imageName))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frameTimer.setInterval(rotationFrameMs);
    connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void RotatingImageIndicator::setClock(AnimationLayer::Clock clock)
{
    m_clock = std::move(clock);
}

double RotatingImageIndicator::now() const
{
    return m_clock ? m_clock() : AnimationLayer::currentMediaTime();
}

void RotatingImageIndicator::setAnimate(bool animate)
{
    setVisible(animate);
    if (animate == m_animate)
        return;
    m_animate = animate;
    if (animate) {
        m_turnStart = now();
        m_frameTimer.start();
    } else {
        m_turnStart.reset();
        m_frameTimer.stop();
    }
    update();
}

qreal RotatingImageIndicator::rotation() const
{
    if (!m_turnStart)
        return 0.0;
    // The max holds the angle at 0 if the clock reads earlier than the start. With 0.6 s to a
    // turn, 1.5 s elapsed is 2.5 turns, and the fraction 0.5 gives 180 degrees.
    const double turns = std::max(0.0, now() - *m_turnStart) / turnSeconds;
    return (turns - std::floor(turns)) * 360.0;
}

bool RotatingImageIndicator::event(QEvent* event)
{
    // Moved into another window while turning: turn again there.
    if (event->type() == QEvent::ParentChange && m_animate) {
        // Off and then on, because setAnimate(true) alone returns early while already animating.
        // The turn restarts from angle 0.
        setAnimate(false);
        setAnimate(true);
    }
    return QWidget::event(event);
}

void RotatingImageIndicator::paintEvent(QPaintEvent*)
{
    if (!m_image)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    painter.translate(bounds.center());
    // y grows downwards here: a positive angle turns clockwise.
    painter.rotate(rotation());
    m_image->draw(painter, bounds.translated(-bounds.center()));
}
