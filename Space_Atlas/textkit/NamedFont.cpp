/*
 * Looks up a PostScript name in a fixed table and builds a QFont from the family and weight found
 * there.
 */
#include "Space_Atlas/textkit/NamedFont.h"

#include "Space_Atlas/textkit/SystemFonts.h"

#include <array>

namespace {

struct NamedFontEntry {
    const char* postScriptName;
    const char* family;
    QFont::Weight weight;
};

// Names are compared exactly, including case. A new font needs a row here and a matching array
// size.
constexpr std::array<NamedFontEntry, 9> namedFonts { {
    { "LucidaGrande", "Lucida Grande", QFont::Normal },
    { "Helvetica", "Helvetica", QFont::Normal },
    { "Helvetica-Bold", "Helvetica", QFont::Bold },
    { "HelveticaNeue", "Helvetica Neue", QFont::Normal },
    { "HelveticaNeue-Bold", "Helvetica Neue", QFont::Bold },
    { "HelveticaNeue-Medium", "Helvetica Neue", QFont::Medium },
    { "HelveticaNeue-Light", "Helvetica Neue", QFont::Light },
    { "AzeretMono-Medium", "Azeret Mono", QFont::Medium },
    { "PublicSans-Bold", "Public Sans", QFont::Bold },
} };

} // namespace

std::optional<NamedFont> NamedFont::withPostScriptName(const QString& postScriptName)
{
    for (const NamedFontEntry& entry : namedFonts) {
        if (postScriptName == QLatin1String(entry.postScriptName))
            return NamedFont { postScriptName, QString::fromLatin1(entry.family), entry.weight };
    }
    return std::nullopt;
}

QFont NamedFont::font(double designSize) const
{
    // The font is requested by family and weight; postScriptName plays no part here, so a
    // NamedFont filled in by hand needs a correct family.
    QFont font(family);
    font.setWeight(weight);
    SystemFonts::setDesignSize(font, designSize);
    return font;
}
