/*
 * Runs a drawing block between a painter's save and restore, with a font that avoids subpixel
 * antialiasing.
 */
#include "VLCocoaPackage/FontSmoothing.h"

#include <QPainter>

namespace GraphicsContext {

void drawWithDisabledFontSmoothing(QPainter* context, const std::function<void()>& block)
{
    if (!context || !block)
        return;
    context->save();
    context->setFont(unsmoothedFont(context->font()));
    block();
    context->restore();
}

QFont unsmoothedFont(QFont font)
{
    // Or-ing the flag in keeps the font's other strategy flags.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace GraphicsContext
