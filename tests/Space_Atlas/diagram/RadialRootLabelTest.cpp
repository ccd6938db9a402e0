/*
 * Checks how a root name is fitted into the centre disc. The fit tries one line from 18 points
 * down to 9, then wraps at 8 points, and cuts the text with an ellipsis if the lines are still too
 * tall. The limit for width and height is the square inside the disc, with a side of radius times
 * the square root of 2.
 */
#include "Space_Atlas/diagram/RadialRootLabel.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The label asks this function for a font at each size it tries. Naming one family keeps the
// measured widths, and so the expected sizes, from depending on the default font.
RadialRootLabel dejaVuLabel()
{
    return RadialRootLabel([](double pointSize) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(pointSize);
        return font;
    });
}

// The disc of a 800 x 600 diagram with seven rings: 285 x 0.35 points.
constexpr double discRadius = 99.75;

} // namespace

TEST(RadialRootLabel, ShortNameStaysAtEighteenPointsOnOneLine)
{
    const RadialRootLabel::Fit fit = dejaVuLabel().fit("Data", discRadius);
    EXPECT_EQ(fit.pointSize, 18.0);
    EXPECT_FALSE(fit.wrapped);
    EXPECT_EQ(fit.lines, QStringList { "Data" });
}

TEST(RadialRootLabel, LongerNameShrinksOnOneLine)
{
    const RadialRootLabel::Fit fit = dejaVuLabel().fit("Macintosh Backup", discRadius);
    EXPECT_LT(fit.pointSize, 18.0);
    EXPECT_GE(fit.pointSize, 9.0);
    EXPECT_FALSE(fit.wrapped);
    // The square's side is 99.75 x 1.414, about 141.07, and a single line must stay 2 points below
    // it, under about 139.07.
    EXPECT_LT(fit.size.width(), discRadius * std::sqrt(2.0) - 2);
}

TEST(RadialRootLabel, NameTooLongAtNinePointsWrapsAtEight)
{
    const RadialRootLabel::Fit fit
        = dejaVuLabel().fit("The archive of every photograph taken since the year two thousand", discRadius);
    EXPECT_EQ(fit.pointSize, 8.0);
    EXPECT_TRUE(fit.wrapped);
    EXPECT_FALSE(fit.truncated);
    EXPECT_GT(fit.lines.size(), 1);
    EXPECT_LE(fit.size.width(), discRadius * std::sqrt(2.0) + 0.5);
}

TEST(RadialRootLabel, NameTallerThanTheBoxEndsWithAnEllipsis)
{
    QString name;
    for (int word = 0; word < 80; ++word)
        name += QStringLiteral("folder%1 ").arg(word);
    const RadialRootLabel::Fit fit = dejaVuLabel().fit(name, discRadius);
    EXPECT_TRUE(fit.wrapped);
    EXPECT_TRUE(fit.truncated);
    EXPECT_LE(fit.size.height(), discRadius * std::sqrt(2.0));
    // The mark is the single ellipsis character, not three dots.
    EXPECT_TRUE(fit.lines.last().endsWith(QChar(0x2026)));
}

TEST(RadialRootLabel, DrawsCentredText)
{
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        dejaVuLabel().draw(painter, "Data", Qt::white, QPointF(150, 150), discRadius);
    }
    // Some ink near the centre, none at the corners.
    int inked = 0;
    // Counts pixels more than half opaque in an 80 x 30 window around the centre. The low limit of
    // 20 leaves room for differences in how the letters are rendered.
    for (int y = 135; y < 165; ++y)
        for (int x = 110; x < 190; ++x)
            inked += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(inked, 20);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
}
