#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPainter;

// The root's name in the centre disc: fitted into the square inscribed in the disc, one
// line from 18 points down to 9, then wrapped at 8 points, and cut with an ellipsis at the
// end when even that is taller than the square.
class RadialRootLabel {
public:
    static constexpr double largestPointSize = 18.0;
    static constexpr double smallestOneLinePointSize = 9.0;

    using FontForSize = std::function<QFont(double pointSize)>;

    struct Fit {
        double pointSize = largestPointSize;
        bool wrapped = false;
        bool truncated = false;
        // The lines as drawn (one unless wrapped) and the size of the text block.
        QStringList lines;
        QSizeF size;
    };

    // The application's font by default.
    explicit RadialRootLabel(FontForSize fontForSize = {});

    Fit fit(const QString& text, double discRadius) const;
    void draw(
        QPainter& painter, const QString& text, const QColor& color, QPointF center, double discRadius) const;

private:
    FontForSize m_fontForSize;
};
