/*
 * Builds each gradient of the design as a fresh list of Qt stops. The named functions only choose
 * palette colours and a location; the two helpers lay them out and fix the last stop at 1. Colours
 * are resolved through FigmaColor::color() at the time of the call, so a list made earlier does
 * not follow a later change of the application's named colours.
 */
#include "Space_Atlas/textkit/FigmaGradients.h"

namespace FigmaGradients {

// `firstLocation` has to lie in 0...1, because Qt expects stops inside that range and in rising
// order. Above 0, the stretch before it is painted in the first colour alone.
QGradientStops twoStopFigmaGradient(FigmaColor first, double firstLocation, FigmaColor second)
{
    return { { firstLocation, first.color() }, { 1.0, second.color() } };
}

QGradientStops threeStopFigmaGradient(
    FigmaColor first, FigmaColor middle, double middleLocation, FigmaColor last)
{
    // The locations have to rise, so `middleLocation` belongs between 0 and 1. At 0.25 over 200
    // pixels, the first blend takes 50 pixels and the second 150.
    return { { 0.0, first.color() }, { middleLocation, middle.color() }, { 1.0, last.color() } };
}

QGradientStops figmaVcgFillLayer2Gradient()
{
    return threeStopFigmaGradient(FigmaColor::vcg_fill_layer2_gradientcomponent0,
        FigmaColor::vcg_fill_layer2_gradientcomponent1, 0.5276513,
        FigmaColor::vcg_fill_layer2_gradientcomponent2);
}

QGradientStops figmaVcgStrokeGradient()
{
    return twoStopFigmaGradient(
        FigmaColor::vcg_stroke_gradientcomponent0, 0, FigmaColor::vcg_stroke_gradientcomponent1);
}

QGradientStops figmaGradient1()
{
    return twoStopFigmaGradient(FigmaColor::gradient_1__100percents__gradientcomponent0, 0,
        FigmaColor::gradient_1__100percents__gradientcomponent1);
}

QGradientStops figmaGradient2()
{
    // Solid first colour up to about 69 % of the length, then the blend over the remaining 31 %.
    return twoStopFigmaGradient(FigmaColor::gradient_2__56percents__gradientcomponent0, 0.6927083,
        FigmaColor::gradient_2__56percents__gradientcomponent1);
}

QGradientStops figmaGradient3()
{
    return threeStopFigmaGradient(FigmaColor::gradient_3__100percents__gradientcomponent0,
        FigmaColor::gradient_3__100percents__gradientcomponent1, 0.4791667,
        FigmaColor::gradient_3__100percents__gradientcomponent2);
}

QGradientStops figmaGradient4()
{
    return threeStopFigmaGradient(FigmaColor::gradient_4_gradientcomponent0,
        FigmaColor::gradient_4_gradientcomponent1, 0.4895833, FigmaColor::gradient_4_gradientcomponent2);
}

QGradientStops figmaGradient5()
{
    return threeStopFigmaGradient(FigmaColor::gradient_5_gradientcomponent0,
        FigmaColor::gradient_5_gradientcomponent1, 0.5137444, FigmaColor::gradient_5_gradientcomponent2);
}

QGradientStops figmaOtherBg1Gradient()
{
    return twoStopFigmaGradient(
        FigmaColor::other_bg1_gradientcomponent0, 0, FigmaColor::other_bg1_gradientcomponent1);
}

QGradientStops figmaPopupFillLayer1Gradient()
{
    return threeStopFigmaGradient(FigmaColor::popup_fill_layer1_gradientcomponent0,
        FigmaColor::popup_fill_layer1_gradientcomponent1, 0.3385417,
        FigmaColor::popup_fill_layer1_gradientcomponent2);
}

QGradientStops figmaPpFillGradient()
{
    return threeStopFigmaGradient(FigmaColor::pp_fill_gradientcomponent0,
        FigmaColor::pp_fill_gradientcomponent1, 0.359375, FigmaColor::pp_fill_gradientcomponent2);
}

QGradientStops figmaStroke4Gradient()
{
    return threeStopFigmaGradient(FigmaColor::stroke_4_gradientcomponent0,
        FigmaColor::stroke_4_gradientcomponent1, 0.4739583, FigmaColor::stroke_4_gradientcomponent2);
}

} // namespace FigmaGradients
