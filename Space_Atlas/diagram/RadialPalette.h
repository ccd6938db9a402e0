#pragma once

#include <QColor>

// The colours the diagram draws with, copied from the shared palette once per frame so that
// painting (on several threads) reads no shared object.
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

    // The shared palette's colours now (main thread).
    static RadialPalette current();
};
