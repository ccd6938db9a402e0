#pragma once

#include <QFont>
#include <QString>

// The font that stands as the system UI font here (the platform's general font), and the
// sizing of fonts in design points. A design point is one logical pixel, as on the design's
// own platform; Qt's points are 1/72 inch at 96 logical dpi, so a design size becomes three
// quarters of it in Qt points. Line heights and kerns of the design are logical pixels too.
class SystemFonts {
public:
    static QString family();
    static QFont font(double designSize, QFont::Weight weight = QFont::Normal);
    static QFont boldFont(double designSize);
    static bool isSystemFont(const QFont& font);

    static void setDesignSize(QFont& font, double designSize);
    static double designSize(const QFont& font);
};
