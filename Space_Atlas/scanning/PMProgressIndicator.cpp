/*
 * Turns scan values into three views: the bar itself, a label with percentage and remaining time,
 * and the launcher's bar. Values enter through setDoubleValue, which drops steps within the same
 * whole number, then moves the bar, registers with the controller and rewrites the label. The
 * estimate rests on two start samples of time and fraction that replace each other, so it follows
 * the recent speed instead of the average since the start. The controller asks for fraction() only
 * when it draws.
 */
#include "Space_Atlas/scanning/PMProgressIndicator.h"

#include "Space_Atlas/scanning/PMProgressIndicatorController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Slack at both ends of the range. With 0 to 1000 one whole step is 0.001 of the bar, a hundred
// times this, so no such step is mistaken for an end.
constexpr double kEpsilon = 0.00001;

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct RemainingRow {
    double above;
    const char* text;
};

// From ten minutes down; the first row whose bound the time exceeds wins.
constexpr RemainingRow kRemainingRows[] = {
    { 555, "About ten minutes remaining" },
    { 495, "About nine minutes remaining" },
    { 435, "About eight minutes remaining" },
    { 375, "About seven minutes remaining" },
    { 315, "About six minutes remaining" },
    { 255, "About five minutes remaining" },
    { 195, "About four minutes remaining" },
    { 135, "About three minutes remaining" },
    { 75, "About two minutes remaining" },
    { 50, "About one minute remaining" },
    { 10, "Less than a minute remaining" },
    { 5, "About ten seconds remaining" },
};

} // namespace

PMProgressIndicator::PMProgressIndicator(QWidget* parent)
    : PMProgressIndicator(PMProgressIndicatorController::sharedInstance(), steadyMilliseconds, parent)
{
}

PMProgressIndicator::PMProgressIndicator(
    PMProgressIndicatorController& controller, Clock clock, QWidget* parent)
    : QProgressBar(parent)
    , m_controller(controller)
    , m_clock(std::move(clock))
{
    setTextVisible(false);
    applyRange();
}

PMProgressIndicator::~PMProgressIndicator()
{
    // The controller drops a destroyed indicator at its next draw, but without this request
    // nothing would ask for that draw and the last bar could stay on the launcher.
    setDrawDockProgress(false);
}

void PMProgressIndicator::startAnimation()
{
    show();
    if (m_progressText)
        m_progressText->show();
}

void PMProgressIndicator::stopAnimation()
{
    hide();
    if (m_progressText)
        m_progressText->hide();
}

void PMProgressIndicator::setMinValue(double value)
{
    m_minValue = value;
    applyRange();
}

void PMProgressIndicator::setMaxValue(double value)
{
    m_maxValue = value;
    applyRange();
}

void PMProgressIndicator::setIndeterminate(bool indeterminate)
{
    m_indeterminate = indeterminate;
    applyRange();
}

void PMProgressIndicator::applyRange()
{
    if (m_indeterminate) {
        setRange(0, 0);
        return;
    }
    setRange(static_cast<int>(std::lround(m_minValue)), static_cast<int>(std::lround(m_maxValue)));
    setValue(static_cast<int>(m_value));
}

double PMProgressIndicator::fraction() const
{
    const double span = m_maxValue - m_minValue;
    // Negated so that a NaN span gives 0 too, as an empty or reversed range does.
    if (!(span > 0))
        return 0;
    return (m_value - m_minValue) / span;
}

void PMProgressIndicator::setDoubleValue(double value)
{
    if (!std::isfinite(value))
        return;
    const int whole = static_cast<int>(std::trunc(value));
    // After 12.3 a value of 12.9 is dropped altogether: m_value stays 12.3 and the label is not
    // rewritten.
    if (whole == m_lastValue)
        return;
    m_value = value;
    setValue(whole);
    m_lastValue = whole;
    if (m_drawDockProgress) {
        m_controller.addProgressIndicator(this);
        // A full or empty bar is not drawn on the launcher.
        const double done = fraction();
        if (done > 1 - kEpsilon || done < kEpsilon)
            m_controller.removeProgressIndicator(this);
    }
    if (m_progressText)
        updateProgressText();
}

void PMProgressIndicator::setDrawDockProgress(bool draw)
{
    m_drawDockProgress = draw;
    if (draw)
        m_controller.addProgressIndicator(this);
    else
        m_controller.removeProgressIndicator(this);
}

void PMProgressIndicator::updateProgressText()
{
    if (!m_progressText)
        return;
    if (m_indeterminate) {
        m_progressText->clear();
        return;
    }
    const qint64 now = m_clock();
    const double done = fraction();
    // A value at the minimum starts a new run, whose rate must not include samples of the previous
    // one.
    if (m_value < m_minValue + kEpsilon) {
        m_startTime.reset();
        m_startTime2.reset();
    }
    if (!m_startTime) {
        m_startTime = now;
        m_startFraction = done;
        m_progressText->clear();
    }
    if (now - *m_startTime > kRateWindowMilliseconds && !m_startTime2) {
        m_startTime2 = now;
        m_startFraction2 = done;
    }
    // With updates at 0, 3600 and 7200 ms the second sample is taken at 3600; at 7200 it becomes
    // the start, and elapsed is 3.6 s instead of 7.2 s.
    if (m_startTime2 && now - *m_startTime2 > kRateWindowMilliseconds) {
        m_startTime = m_startTime2;
        m_startFraction = m_startFraction2;
        m_startTime2.reset();
    }
    const double elapsed = static_cast<double>(now - *m_startTime) / 1000.0;
    std::optional<QString> timeText;
    if (m_displayTimeRemaining && elapsed > 0.5)
        timeText = remainingTimeText(done, m_startFraction, elapsed);
    // With neither a percentage nor an estimate to show, the label keeps its last text.
    if (m_displayPercentage) {
        const QString percentage = QString::asprintf("%.0f %% completed", done * 100);
        m_progressText->setText(timeText ? percentage + QStringLiteral(" - ") + *timeText : percentage);
    } else if (timeText) {
        m_progressText->setText(*timeText);
    }
}

std::optional<QString> PMProgressIndicator::remainingTimeText(
    double fraction, double startFraction, double elapsedSeconds)
{
    if (!(elapsedSeconds > 0))
        return std::nullopt;
    // From 0.2 to 0.3 in 5 s is 0.02 per second; the 0.7 left takes 35 s, which reads as less than
    // a minute.
    const double rate = (fraction - startFraction) / elapsedSeconds;
    if (!(rate > 0))
        return std::nullopt;
    const double remaining = (1 - fraction) / rate;
    if (!std::isfinite(remaining))
        return std::nullopt;
    return remainingTimeText(remaining);
}

QString PMProgressIndicator::remainingTimeText(double seconds)
{
    // The 0.75 below raises the count 45 s before the full minute, in step with the table: 616 s
    // gives 11.02, so 11 minutes, while 615 s still falls to the ten-minute row.
    if (seconds > 615) {
        // Bounded so that an absurd estimate cannot overflow the conversion.
        const double minutes = std::min(seconds / 60 + 0.75, 1e9);
        return QStringLiteral("About %1 minutes remaining").arg(static_cast<long long>(minutes));
    }
    for (const RemainingRow& row : kRemainingRows) {
        if (seconds > row.above)
            return QLatin1String(row.text);
    }
    return QStringLiteral("About five seconds remaining");
}
