#pragma once

#include <QFont>

// A weight of the design's text styles; each stands for the system weight of the same name.
enum class FigmaFontWeight { medium, bold, regular, light, semibold, heavy };

constexpr QFont::Weight systemWeight(FigmaFontWeight weight)
{
    switch (weight) {
    case FigmaFontWeight::medium:
        return QFont::Medium;
    case FigmaFontWeight::bold:
        return QFont::Bold;
    case FigmaFontWeight::regular:
        return QFont::Normal;
    case FigmaFontWeight::light:
        return QFont::Light;
    case FigmaFontWeight::semibold:
        return QFont::DemiBold;
    case FigmaFontWeight::heavy:
        return QFont::ExtraBold;
    }
    return QFont::Normal;
}
