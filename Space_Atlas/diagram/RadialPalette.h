#pragma once

#include <QColor>

// The colours the diagram draws with: one fixed palette, made on first use and never changed,
// so painting may read it on any thread.
struct RadialPalette {
    QColor cRootColor1;
    QColor cRootColor2;
    QColor cRootLineColor1;
    QColor cRootLineColor2;
    QColor cFreeColor1;
    QColor cFreeColor2;
    QColor cLineFreeColor;
    QColor cLineColor;
    QColor cOccupiedColor;
    QColor cPurgeableColor;
    QColor cTrashColor;
    QColor cTrashColor2;
    QColor cHiddenColor;
    QColor cHiddenColor2;
    QColor cCollectedColor;
    QColor cCollectedColor2;

    static const RadialPalette& current();
};
