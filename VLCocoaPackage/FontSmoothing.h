#pragma once

#include <QFont>

#include <functional>

class QPainter;

// Drawing with the platform's font smoothing turned off. Qt's counterpart of smoothing is
// subpixel antialiasing, chosen per font: inside the block the painter's font avoids it
// (text stays greyscale antialiased). Fonts the block sets itself should be passed
// through unsmoothedFont().
namespace GraphicsContext {

// Saves the painter's state, turns smoothing off, runs the block once and restores the
// state, so nothing the block changes (pen, clip, font) outlives the call. Without a
// painter there is nothing to draw into and the block does not run.
void drawWithDisabledFontSmoothing(QPainter* context, const std::function<void()>& block);

// The font with subpixel antialiasing turned off.
QFont unsmoothedFont(QFont font);

} // namespace GraphicsContext
