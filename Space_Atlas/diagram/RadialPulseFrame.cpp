/*
 * Computes the pulse's three values purely from the elapsed seconds, so frames can be asked for at
 * any time and in any order. The time is first wrapped into a period, and that share then runs
 * through an easing curve.
 */
#include "Space_Atlas/diagram/RadialPulseFrame.h"

#include <QEasingCurve>
#include <QPointF>

#include <cmath>

namespace {

constexpr double fadeSeconds = 0.5;
constexpr double circleOffsetSeconds = 0.75;

QEasingCurve bezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1.0, 1.0));
    return curve;
}

const QEasingCurve& fadeCurve()
{
    static const QEasingCurve curve = bezier(0.38314956, 0.0, 0.62795144, 1.0);
    return curve;
}

const QEasingCurve& growCurve()
{
    static const QEasingCurve curve = bezier(0.314955, 1.0, 0.795145, 1.0);
    return curve;
}

double phase(double seconds, double period)
{
    // A time that is not finite counts as the start of a period.
    if (!std::isfinite(seconds))
        return 0.0;
    const double cycles = seconds / period;
    // Taking off the floor keeps negative times running forward: -0.25 cycles gives 0.75.
    return cycles - std::floor(cycles);
}

// From `from` to `to` in half a period and back in the other half (autoreversing).
double fadeValue(double seconds, double from, double to)
{
    // At 0.75 s the phase 0.75 doubles to 1.5, which folds back to a progress of 0.5.
    const double u = phase(seconds, fadeSeconds * 2) * 2.0;
    const double progress = u <= 1.0 ? u : 2.0 - u;
    return from + (to - from) * fadeCurve().valueForProgress(progress);
}

} // namespace

RadialPulseFrame RadialPulseFrame::at(double seconds)
{
    RadialPulseFrame frame;
    frame.glowOpacity = fadeValue(seconds, 0.0, 0.9);
    frame.glowScale = 0.75 + 0.25 * growCurve().valueForProgress(phase(seconds, 1.0));
    frame.circleOpacity = fadeValue(seconds + circleOffsetSeconds, 0.1, 1.0);
    return frame;
}
