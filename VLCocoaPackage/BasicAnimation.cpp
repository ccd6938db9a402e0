/*
 * Builds the ease-in, ease-out curve as one Bezier segment ending at (1, 1).
 */
#include "VLCocoaPackage/BasicAnimation.h"

#include <QPointF>

QEasingCurve BasicAnimation::easeInEaseOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}
