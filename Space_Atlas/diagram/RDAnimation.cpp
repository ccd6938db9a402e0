/*
 * Drives two callbacks from a Qt animation running from 0 to 1. m_running gates every path to
 * them, so signals arriving before start or after the end are ignored.
 */
#include "Space_Atlas/diagram/RDAnimation.h"

#include <QEasingCurve>
#include <QPointF>
#include <QVariantAnimation>

#include <algorithm>

namespace {

const QEasingCurve& easeInOut()
{
    static const QEasingCurve curve = [] {
        QEasingCurve bezier(QEasingCurve::BezierSpline);
        bezier.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        return bezier;
    }();
    return curve;
}

} // namespace

RDAnimation::RDAnimation(Update update, Stop stop, QObject* parent)
    : QObject(parent)
    , m_update(std::move(update))
    , m_stop(std::move(stop))
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(durationMilliseconds);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(easeInOut());
    connect(m_animation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { deliver(value.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { stopAnimation(); });
}

RDAnimation::~RDAnimation()
{
    // Cleared before stopping so that no callback runs during destruction.
    m_running = false;
    m_animation->stop();
}

double RDAnimation::curveValue(double progress)
{
    return easeInOut().valueForProgress(std::clamp(progress, 0.0, 1.0));
}

void RDAnimation::start()
{
    if (m_running)
        return;
    // Set first, so a value reported while the animation starts already passes deliver.
    m_running = true;
    m_animation->start();
}

void RDAnimation::setCurrentProgress(double p)
{
    if (!m_running)
        return;
    const double progress = std::clamp(p, 0.0, 1.0);
    if (progress >= 1.0) {
        stopAnimation();
        return;
    }
    // The animation reports only changed values; the callback hears this one in any case.
    m_settingProgress = true;
    // Progress 0.25 seeks to 250 ms. The flag mutes deliver during the seek, so the callback below
    // gets this step only once.
    m_animation->setCurrentTime(int(progress * durationMilliseconds));
    m_settingProgress = false;
    if (m_running && m_update)
        m_update(curveValue(progress));
}

void RDAnimation::deliver(double value)
{
    if (!m_running || m_settingProgress || !m_update)
        return;
    m_update(value);
}

void RDAnimation::stopAnimation()
{
    if (!m_running)
        return;
    // Cleared before the callbacks: a nested stopAnimation returns at once, and the stop callback
    // may start the animation again.
    m_running = false;
    m_animation->stop();
    if (m_update)
        m_update(1.0);
    if (m_stop)
        m_stop();
}
