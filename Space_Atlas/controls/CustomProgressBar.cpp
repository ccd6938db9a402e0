/*
 * Draws a progress fill that moves towards its target in timed steps, with striped tiles sliding
 * over it. setProgress() sets the target and step size and starts a chain of one-shot scheduler
 * calls, in which tick() moves the value and books the next call. A separate frame timer repaints
 * for the stripes, whose position comes from the clock and not from the progress. A generation
 * number ties pending ticks to their approach, so a new target or a stop makes them harmless.
 */
#include "Space_Atlas/controls/CustomProgressBar.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "foundation/Scheduler.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int frameIntervalMs = 16;

} // namespace

CustomProgressBar::CustomProgressBar(QWidget* parent)
    : CustomProgressBar(Scheduler::mainQueue(), parent)
{
}

// m_imageWidth is worked out from m_stripes, so m_stripes has to stay declared before it. Without
// the image the width is 0, which leaves the plain gradient.
CustomProgressBar::CustomProgressBar(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
    , m_stripes(Image::named(QStringLiteral("progress1")))
    , m_imageWidth(m_stripes ? static_cast<int>(m_stripes->size().width()) : 0)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frameTimer.setInterval(frameIntervalMs);
    connect(&m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    turnOnCandyAnimation(true);
    setProgress(0.0F);
}

CustomProgressBar::~CustomProgressBar() = default;

void CustomProgressBar::setClock(AnimationLayer::Clock clock)
{
    m_clock = std::move(clock);
    // Readings of two clocks can't be compared, so the slide starts again from the new one.
    m_stripeStart = now();
}

double CustomProgressBar::now() const
{
    return m_clock ? m_clock() : AnimationLayer::currentMediaTime();
}

void CustomProgressBar::setProgress(float value)
{
    // A non-finite target could never be reached; anything else is a fraction.
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, 0.0F, 1.0F);
    // An equal target passes and restarts the approach over the remaining distance.
    if (m_final > value)
        return;
    m_final = value;
    m_current = std::min(m_current, value);
    // From 0.4 to 0.7 the step is 0.01 and the approach takes about 1 s; from 0.4 to 1.0 it is
    // 0.02, and at the faster tick takes about 0.2 s.
    m_step = (m_final - m_current) / stepsPerApproach;
    m_tickInterval = value == 1.0F ? finalTickSeconds : tickSeconds;
    ++m_timerGeneration;
    m_timerRunning = true;
    m_timerStartMs = m_scheduler.nowMilliseconds();
    m_ticksScheduled = 0;
    scheduleTick();
}

void CustomProgressBar::scheduleTick()
{
    // Due times are counted from the start of the approach, so a fractional interval
    // does not drift when rounded to whole milliseconds.
    ++m_ticksScheduled;
    // At 1/30 s the ticks fall due 33, 67 and 100 ms after the start. A tick that is already late
    // gets a delay of 0.
    const auto due = m_timerStartMs + qint64(std::llround(m_ticksScheduled * m_tickInterval * 1000.0));
    const quint64 generation = m_timerGeneration;
    // The scheduler may run the call after the bar is gone; the guarded pointer is null by then.
    QPointer<CustomProgressBar> self(this);
    m_scheduler.after(int(std::max<qint64>(0, due - m_scheduler.nowMilliseconds())), [self, generation] {
        if (self && self->m_timerRunning && self->m_timerGeneration == generation)
            self->tick();
    });
}

void CustomProgressBar::stopForced()
{
    m_timerRunning = false;
    ++m_timerGeneration;
}

void CustomProgressBar::tick()
{
    const float before = m_current;
    m_current += m_step;
    // The value is already at its target. This path returns before the completion code, so asking
    // for 1.0 again at 1.0 doesn't call it.
    if (m_step == 0.0F) {
        stopForced();
        return;
    }
    // A step too small to move the value ends the approach as well: it would never arrive.
    if (m_current > m_final || m_current == before) {
        // Landing exactly on the target doesn't end the approach; the next tick overshoots and is
        // cut back here. The copy also makes the comparison with 1.0 below exact.
        m_current = m_final;
        stopForced();
        if (m_completionOnFinish && m_current == 1.0F) {
            QPointer<CustomProgressBar> self(this);
            m_scheduler.after(completionDelayMilliseconds, [self] {
                if (!self || !self->m_completionOnFinish)
                    return;
                // Moved out and cleared before the call, so the handler may install a new one or
                // delete the bar.
                auto completion = std::move(self->m_completionOnFinish);
                self->m_completionOnFinish = nullptr;
                completion();
            });
        }
    } else {
        scheduleTick();
    }
    update();
}

void CustomProgressBar::turnOnCandyAnimation(bool on)
{
    m_candyAnimatable = on;
    if (on) {
        m_stripeStart = now();
        m_frameTimer.start();
    } else {
        // The running approach is left to end on its next tick, at the zero target.
        m_final = 0.0F;
        // With the target at zero too, setProgress() accepts low values again for the next run.
        m_current = 0.0F;
        m_frameTimer.stop();
    }
    update();
}

int CustomProgressBar::fillWidth() const
{
    return static_cast<int>(float(width()) * m_current);
}

double CustomProgressBar::stripeOffset() const
{
    if (m_imageWidth <= 0)
        return 0.0;
    const double cycles = std::max(0.0, now() - m_stripeStart) / stripeSlideSeconds;
    // With a 40-point image, the offset is -40 at the start, -30 after 0.125 s, and back at -40
    // after 0.5 s. The jump doesn't show, because the tiles repeat at that same distance.
    return -m_imageWidth * (1.0 - (cycles - std::floor(cycles)));
}

void CustomProgressBar::paintEvent(QPaintEvent*)
{
    if (!m_candyAnimatable)
        return;
    const int fill = fillWidth();
    if (fill <= 0)
        return;
    QPainter painter(this);
    const QRectF fillRect(0, 0, fill, height());
    // Tiles start left of the bar and may run past the fill, so the clip cuts them at its edges.
    painter.setClipRect(fillRect);
    QLinearGradient gradient(fillRect.left(), 0, fillRect.right(), 0);
    gradient.setColorAt(0.0, FigmaColor(FigmaColor::other_bg1_gradientcomponent0).color());
    gradient.setColorAt(1.0, FigmaColor(FigmaColor::other_bg1_gradientcomponent1).color());
    painter.fillRect(fillRect, gradient);
    if (!m_stripes || m_imageWidth <= 0)
        return;
    const double imageHeight = m_stripes->size().height();
    const double offset = stripeOffset();
    for (double y = 0; y < height(); y += imageHeight)
        for (double x = offset; x < fill; x += m_imageWidth)
            m_stripes->draw(painter, QRectF(x, y, m_imageWidth, imageHeight));
}
