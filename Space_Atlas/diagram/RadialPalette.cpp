/*
 * Builds the diagram's fixed, fully opaque colours from hues in degrees and from saturation and
 * brightness as fractions of 1, and hands out one shared instance of them.
 */
#include "Space_Atlas/diagram/RadialPalette.h"

namespace {

QColor paletteHsb(int hueDegrees, double saturation, double brightness)
{
    // Qt takes the hue as a fraction of a turn: 228 degrees becomes about 0.633.
    return QColor::fromHsvF(float(hueDegrees / 360.0), float(saturation), float(brightness), 1.0f);
}

RadialPalette makeRadialPalette()
{
    RadialPalette palette;
    palette.cRootColor1 = paletteHsb(228, 0.46, 0.53);
    palette.cRootColor2 = paletteHsb(224, 0.42, 0.32);
    palette.cRootLineColor1 = paletteHsb(228, 0.41, 0.95);
    palette.cRootLineColor2 = paletteHsb(225, 0.38, 0.67);
    palette.cFreeColor1 = paletteHsb(224, 0.40, 0.32);
    palette.cFreeColor2 = paletteHsb(226, 0.41, 0.27);
    palette.cLineFreeColor = paletteHsb(223, 0.42, 0.75);
    palette.cLineColor = QColor(130, 135, 140);
    palette.cOccupiedColor = paletteHsb(196, 0.66, 1.0);
    palette.cPurgeableColor = paletteHsb(231, 0.33, 0.82);
    palette.cTrashColor = paletteHsb(353, 0.22, 1.0);
    palette.cTrashColor2 = paletteHsb(353, 0.42, 1.0);
    palette.cHiddenColor = paletteHsb(210, 0.22, 1.0);
    palette.cHiddenColor2 = paletteHsb(210, 0.42, 1.0);
    palette.cCollectedColor = paletteHsb(150, 0.30, 0.98);
    palette.cCollectedColor2 = paletteHsb(150, 0.50, 0.98);
    return palette;
}

} // namespace

const RadialPalette& RadialPalette::current()
{
    // A local static is initialised once even if several threads get here first, and being const
    // it can then be read without a lock.
    static const RadialPalette palette = makeRadialPalette();
    return palette;
}
