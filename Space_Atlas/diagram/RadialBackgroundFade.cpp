#include "Space_Atlas/diagram/RadialBackgroundFade.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

constexpr double backgroundShownAlpha = 0.9999;
constexpr int backgroundFadeMilliseconds = 250;

} // namespace

RadialBackgroundFade::RadialBackgroundFade(QObject& context)
    : m_context(context)
{
}

RadialBackgroundFade::~RadialBackgroundFade()
{
    if (m_animation)
        m_animation->stop();
}

void RadialBackgroundFade::showForScanning(bool scanning)
{
    const double target = scanning ? 0.0 : backgroundShownAlpha;
    if (m_alpha == target)
        return;
    m_alpha = target;
    if (!m_panel)
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_panel->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_panel);
        effect->setOpacity(1.0);
        m_panel->setGraphicsEffect(effect);
    }
    if (m_animation)
        m_animation->stop();
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(backgroundFadeMilliseconds);
    animation->setEndValue(target);
    m_animation = animation;
    // Shown again, the panel drops its effect: a lasting one paints the panel through an
    // offscreen copy on every repaint and fights the fades inside it over the painter. The
    // effect owns the animation, so it goes once the animation has finished.
    QObject::connect(animation, &QPropertyAnimation::finished, &m_context, [this] {
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                const bool fading = m_animation && m_animation->state() == QAbstractAnimation::Running;
                if (m_panel && !fading && m_alpha >= backgroundShownAlpha)
                    m_panel->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
