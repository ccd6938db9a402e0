#include "Space_Atlas/diagram/RadialPalette.h"

#include "Space_Atlas/scan/Utilmod.h"

RadialPalette RadialPalette::current()
{
    const Utilmod& util = Utilmod::sharedUtil();
    RadialPalette palette;
    palette.cRootColor1 = util.cRootColor1();
    palette.cRootColor2 = util.cRootColor2();
    palette.cRootLineColor1 = util.cRootLineColor1();
    palette.cRootLineColor2 = util.cRootLineColor2();
    palette.cFreeColor1 = util.cFreeColor1();
    palette.cFreeColor2 = util.cFreeColor2();
    palette.cLineFreeColor = util.cLineFreeColor();
    palette.cLineColor = util.cLineColor();
    palette.cOccupiedColor = util.cOccupiedColor();
    palette.cPurgeableColor = util.cPurgeableColor();
    palette.cTrashColor = util.cTrashColor();
    palette.cTrashColor2 = util.cTrashColor2();
    palette.cHiddenColor = util.cHiddenColor();
    palette.cHiddenColor2 = util.cHiddenColor2();
    palette.cCollectedColor = util.cCollectedColor();
    palette.cCollectedColor2 = util.cCollectedColor2();
    return palette;
}
