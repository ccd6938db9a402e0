/*
 * Forwards font requests to SystemFonts or FontsFactory, and adjusts a painter's current font for
 * text drawing.
 */
#include "Space_Atlas/textkit/QZFont.h"

#include "Space_Atlas/textkit/FontsFactory.h"
#include "Space_Atlas/textkit/SystemFonts.h"

#include <QPainter>

namespace QZFont {

QFont QZFontWithSize(float size)
{
    return SystemFonts::font(size);
}

QFont QZBoldFontWithSize(float size)
{
    return SystemFonts::boldFont(size);
}

QFont helveticaNeueOfSize(double size)
{
    return FontsFactory::fontWithName(FontsFactory::FontName::helveticaNeue, size);
}

QFont helveticaNeueLightOfSize(double size)
{
    return FontsFactory::fontWithName(FontsFactory::FontName::helveticaNeueLight, size);
}

QFont helveticaNeueMediumOfSize(double size)
{
    return FontsFactory::fontWithName(FontsFactory::FontName::helveticaNeueMedium, size);
}

void prepareCurrentContextForTextDraw(QPainter& painter)
{
    QFont font = painter.font();
    // The flag is added with OR to keep the strategy bits already set. painter.font() gives a
    // read-only reference, so the changed copy has to be set back.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
    painter.setFont(font);
}

} // namespace QZFont
