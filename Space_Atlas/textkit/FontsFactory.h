#pragma once

#include "Space_Atlas/textkit/FontAvailability.h"

#include <QFont>

#include <optional>

// The older font layer: a few named fonts, each with fallbacks that end in a system font, so
// every request gives a font. Nothing is cached.
class FontsFactory {
public:
    enum class FontName : int {
        lucidaGrande = 0,
        helvetica = 1,
        helveticaBold = 2,
        helveticaNeue = 3,
        helveticaNeueBold = 4,
        helveticaNeueMedium = 5,
        helveticaNeueLight = 6,
        system = 7,
        systemMedium = 8,
        boldSystem = 9,
    };
    static std::optional<FontName> fontNameFromRawValue(int rawValue);

    static QFont fontWithName(
        FontName name, double size, const FontAvailability& availability = FontAvailability::installed());
    // For callers that hold the raw value; one that names no font gives the system font.
    static QFont fontWithName(int rawValue, double size);
    static QFont resolveFont(FontName name, double size, const FontAvailability& availability);

    static QFont regularFontWithSize(
        double size, const FontAvailability& availability = FontAvailability::installed());
    static QFont semiBoldFontWithSize(
        double size, const FontAvailability& availability = FontAvailability::installed());
    static QFont boldFontWithSize(
        double size, const FontAvailability& availability = FontAvailability::installed());
};
