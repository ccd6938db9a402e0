/*
 * Resolves a requested font name to the first usable font of a fixed chain. tryFont() decides
 * whether one name can be used: the system names succeed without a check, the others need a known
 * PostScript name and an installed face. resolveFont() tries the requested name, then its
 * fallbacks() in order; the fontWithName() overloads and the by-weight helpers all end there. No
 * state is kept, so each call asks the FontAvailability again.
 */
#include "Space_Atlas/textkit/FontsFactory.h"

#include "Space_Atlas/textkit/SystemFonts.h"

#include <vector>

namespace {

using FontName = FontsFactory::FontName;

const char* postScriptName(FontName name)
{
    switch (name) {
    case FontName::lucidaGrande:
        return "LucidaGrande";
    case FontName::helvetica:
        return "Helvetica";
    case FontName::helveticaBold:
        return "Helvetica-Bold";
    case FontName::helveticaNeue:
        return "HelveticaNeue";
    case FontName::helveticaNeueBold:
        return "HelveticaNeue-Bold";
    case FontName::helveticaNeueMedium:
        return "HelveticaNeue-Medium";
    case FontName::helveticaNeueLight:
        return "HelveticaNeue-Light";
    case FontName::system:
    case FontName::systemMedium:
    case FontName::boldSystem:
        break;
    }
    return nullptr;
}

// Each list is complete in itself: resolveFont() does not follow the fallbacks of a fallback. For
// helveticaNeueLight the order is therefore Light, HelveticaNeue, Helvetica, system. A new list
// should end in a system name too, as that is the entry that cannot fail.
std::vector<FontName> fallbacks(FontName name)
{
    switch (name) {
    case FontName::lucidaGrande:
        return { FontName::helvetica, FontName::system };
    case FontName::helvetica:
        return { FontName::system };
    case FontName::helveticaBold:
        return { FontName::boldSystem };
    case FontName::helveticaNeue:
        return { FontName::helvetica, FontName::system };
    case FontName::helveticaNeueBold:
        return { FontName::helveticaBold, FontName::boldSystem };
    case FontName::helveticaNeueMedium:
        return { FontName::helveticaBold, FontName::systemMedium };
    case FontName::helveticaNeueLight:
        return { FontName::helveticaNeue, FontName::helvetica, FontName::system };
    case FontName::system:
    case FontName::systemMedium:
    case FontName::boldSystem:
        break;
    }
    return {};
}

std::optional<QFont> tryFont(FontName name, double size, const FontAvailability& availability)
{
    switch (name) {
    case FontName::system:
        return SystemFonts::font(size);
    case FontName::systemMedium:
        return SystemFonts::font(size, QFont::Medium);
    case FontName::boldSystem:
        return SystemFonts::boldFont(size);
    default:
        break;
    }
    // The system cases have returned above, so postScriptName() has a real name to give for the
    // remaining ones.
    const std::optional<NamedFont> named
        = NamedFont::withPostScriptName(QString::fromLatin1(postScriptName(name)));
    if (named && availability.hasFont(*named))
        return named->font(size);
    return std::nullopt;
}

} // namespace

std::optional<FontsFactory::FontName> FontsFactory::fontNameFromRawValue(int rawValue)
{
    // The check relies on the values running without gaps from lucidaGrande to boldSystem; a case
    // added at either end has to be named here.
    if (rawValue < int(FontName::lucidaGrande) || rawValue > int(FontName::boldSystem))
        return std::nullopt;
    return FontName(rawValue);
}

QFont FontsFactory::fontWithName(FontName name, double size, const FontAvailability& availability)
{
    return resolveFont(name, size, availability);
}

QFont FontsFactory::fontWithName(int rawValue, double size)
{
    // value_or() yields a FontName, so this calls the other overload. 10 becomes the system font,
    // 9 the bold system font.
    return fontWithName(fontNameFromRawValue(rawValue).value_or(FontName::system), size);
}

QFont FontsFactory::resolveFont(FontName name, double size, const FontAvailability& availability)
{
    if (std::optional<QFont> font = tryFont(name, size, availability))
        return *font;
    for (FontName fallback : fallbacks(name)) {
        if (std::optional<QFont> font = tryFont(fallback, size, availability))
            return *font;
    }
    // Every chain above ends in a system font; this only guards a chain edited without one.
    const char* named = postScriptName(name);
    if (named && QString::fromLatin1(named).contains(QLatin1String("bold"), Qt::CaseInsensitive))
        return SystemFonts::boldFont(size);
    return SystemFonts::font(size);
}

QFont FontsFactory::regularFontWithSize(double size, const FontAvailability& availability)
{
    return fontWithName(FontName::helveticaNeue, size, availability);
}

QFont FontsFactory::semiBoldFontWithSize(double size, const FontAvailability& availability)
{
    // Semi-bold asks for the Medium face; when that is not installed, Helvetica-Bold comes next,
    // before the medium system font.
    return fontWithName(FontName::helveticaNeueMedium, size, availability);
}

QFont FontsFactory::boldFontWithSize(double size, const FontAvailability& availability)
{
    return fontWithName(FontName::helveticaNeueBold, size, availability);
}
