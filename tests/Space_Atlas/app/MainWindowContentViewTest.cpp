/*
 * Renders the view off screen through its own mask and checks that the middle is opaque and dark
 * while the corners stay cut.
 */
#include "Space_Atlas/app/MainWindowContentView.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowContentViewTest, DrawsTheBackgroundWithCutCorners)
{
    MainWindowContentView view;
    view.resize(400, 300);
    QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from full transparency lets a corner that was not painted read as alpha 0.
    picture.fill(Qt::transparent);
    view.render(&picture, QPoint(), view.mask());

    // Inside: the dark background picture. The corner lies outside the rounded mask.
    const QColor middle = picture.pixelColor(200, 150);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_LT(middle.lightness(), 90);
    EXPECT_EQ(picture.pixelColor(1, 1).alpha(), 0);
    EXPECT_FALSE(view.mask().contains(QPoint(2, 2)));
    EXPECT_TRUE(view.mask().contains(QPoint(200, 2)));
}

} // namespace
