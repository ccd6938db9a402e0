#pragma once

#include "Space_Atlas/textkit/FigmaFontWeight.h"
#include "Space_Atlas/textkit/FontAvailability.h"

#include <QFont>
#include <QString>

#include <optional>

// One text style of the design: family, weight, size in design points, letter spacing and
// line height (both in design points).
struct TextStyleData {
    QString name;
    FigmaFontWeight weight = FigmaFontWeight::regular;
    double size = 0;
    std::optional<float> kern;
    std::optional<double> lineHeight;

    QFont font(const FontAvailability& availability = FontAvailability::installed()) const;

    // The design families map to the system UI font except the two named fonts the design
    // ships ("AzeretMono-Medium", "PublicSans-Bold"), which are used when installed.
    static QFont makeFont(const QString& family, FigmaFontWeight weight, double size,
        const FontAvailability& availability = FontAvailability::installed());

    bool operator==(const TextStyleData&) const = default;
};
