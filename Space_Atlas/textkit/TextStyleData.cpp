/*
 * Turns a design text style into a QFont. makeFont() tries a named font for two exact family and
 * weight pairs, and every other case, including a named font that is not installed, ends at the
 * system font.
 */
#include "Space_Atlas/textkit/TextStyleData.h"

#include "Space_Atlas/textkit/SystemFonts.h"

namespace {

std::optional<QFont> installedNamedFont(
    const char* postScriptName, double size, const FontAvailability& availability)
{
    // Empty when the name is unknown or `availability` lacks the font, which lets makeFont() fall
    // back.
    const std::optional<NamedFont> named = NamedFont::withPostScriptName(QString::fromLatin1(postScriptName));
    if (named && availability.hasFont(*named))
        return named->font(size);
    return std::nullopt;
}

} // namespace

QFont TextStyleData::font(const FontAvailability& availability) const
{
    return makeFont(name, weight, size, availability);
}

QFont TextStyleData::makeFont(
    const QString& family, FigmaFontWeight weight, double size, const FontAvailability& availability)
{
    // Family names are compared exactly; only these two pairs ever load a named font.
    std::optional<QFont> named;
    if (family == QLatin1String("Azeret Mono") && weight == FigmaFontWeight::medium)
        named = installedNamedFont("AzeretMono-Medium", size, availability);
    else if (family == QLatin1String("Public Sans") && weight == FigmaFontWeight::bold)
        named = installedNamedFont("PublicSans-Bold", size, availability);
    // The size is in design points on both paths, and "Azeret Mono" in bold already lands here.
    return named ? *named : SystemFonts::font(size, systemWeight(weight));
}
