#pragma once

#include <QFont>

class QPainter;

// Shortcuts to the system and Helvetica Neue fonts, and font smoothing off for custom text
// drawing.
namespace QZFont {

QFont QZFontWithSize(float size);
QFont QZBoldFontWithSize(float size);
QFont helveticaNeueOfSize(double size);
QFont helveticaNeueLightOfSize(double size);
QFont helveticaNeueMediumOfSize(double size);

// Text drawn next with the painter's font is not subpixel-smoothed; call it after setting the
// font, since a new font brings its own strategy.
void prepareCurrentContextForTextDraw(QPainter& painter);

} // namespace QZFont
