/*
 * Builds fonts from the platform's general font, with every size passing through one design-to-Qt
 * ratio in both directions.
 */
#include "Space_Atlas/textkit/SystemFonts.h"

#include <QFontDatabase>

namespace {

// A design size of 16 becomes 12 Qt points, and 12 points read back as 16.
constexpr double qtPointsPerDesignPoint = 72.0 / 96.0;

} // namespace

QString SystemFonts::family()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont SystemFonts::font(double designSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    setDesignSize(font, designSize);
    font.setWeight(weight);
    return font;
}

QFont SystemFonts::boldFont(double designSize)
{
    return font(designSize, QFont::Bold);
}

bool SystemFonts::isSystemFont(const QFont& font)
{
    return font.family() == family();
}

void SystemFonts::setDesignSize(QFont& font, double designSize)
{
    font.setPointSizeF(designSize * qtPointsPerDesignPoint);
}

double SystemFonts::designSize(const QFont& font)
{
    // Qt reports -1 here for a font sized in pixels, which already are design points.
    if (font.pointSizeF() > 0)
        return font.pointSizeF() / qtPointsPerDesignPoint;
    return font.pixelSize();
}
