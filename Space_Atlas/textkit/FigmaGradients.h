#pragma once

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QGradientStops>

// The design's linear gradients as colour stops (locations are fractions of the length);
// the caller gives the geometry when it makes the QLinearGradient.
namespace FigmaGradients {

QGradientStops figmaVcgFillLayer2Gradient();
QGradientStops figmaVcgStrokeGradient();
QGradientStops figmaGradient1();
QGradientStops figmaGradient2();
QGradientStops figmaGradient3();
QGradientStops figmaGradient4();
QGradientStops figmaGradient5();
QGradientStops figmaOtherBg1Gradient();
QGradientStops figmaPopupFillLayer1Gradient();
QGradientStops figmaPpFillGradient();
QGradientStops figmaStroke4Gradient();

// `first` at `firstLocation`, `second` at 1.
QGradientStops twoStopFigmaGradient(FigmaColor first, double firstLocation, FigmaColor second);
// `first` at 0, `middle` at `middleLocation`, `last` at 1.
QGradientStops threeStopFigmaGradient(
    FigmaColor first, FigmaColor middle, double middleLocation, FigmaColor last);

} // namespace FigmaGradients
