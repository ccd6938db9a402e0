/*
 * Paints an untitled button with solid-colour images into a white window and reads single pixels
 * to find where the image landed. Each table row gives a position, a direction, a point the image
 * must cover and a point it must leave white. The row is then read again with the button held
 * down, when the alternate image must fill the same place.
 */
#include "VLCocoaPackage/CustomButton.h"

#include "KitWindowTesting.h"

#include <gtest/gtest.h>

namespace {

using CellPosition = CustomButton::ImagePosition;

// Where a 10×10 image lands in a 60×20 button without a title, by image position and
// layout direction, and the alternate image while the button is held down.
TEST(CustomButtonCell, TheImageSitsByItsPositionAndTheLayoutDirection)
{
    // Points are in window coordinates, which match the button's because it fills the window from
    // (0, 0). A 10-wide image flush left has its centre at x 5, flush right at 55 and centred at
    // 30; y is 10 in the middle of the 20-high button.
    struct Case {
        const char* name;
        CellPosition position;
        Qt::LayoutDirection direction;
        QPoint inImage;
        QPoint outside;
    };
    const Case cases[] = {
        { "left", CellPosition::ImageLeft, Qt::LeftToRight, { 5, 10 }, { 55, 10 } },
        { "right", CellPosition::ImageRight, Qt::LeftToRight, { 55, 10 }, { 5, 10 } },
        { "only", CellPosition::ImageOnly, Qt::LeftToRight, { 30, 10 }, { 5, 10 } },
        { "overlaps", CellPosition::ImageOverlaps, Qt::LeftToRight, { 30, 10 }, { 55, 10 } },
        { "above", CellPosition::ImageAbove, Qt::LeftToRight, { 30, 10 }, { 5, 10 } },
        { "leading", CellPosition::ImageLeading, Qt::LeftToRight, { 5, 10 }, { 55, 10 } },
        { "leading, right to left", CellPosition::ImageLeading, Qt::RightToLeft, { 55, 10 }, { 5, 10 } },
        { "trailing, right to left", CellPosition::ImageTrailing, Qt::RightToLeft, { 5, 10 }, { 55, 10 } },
        { "none", CellPosition::NoImage, Qt::LeftToRight, { 0, 0 }, { 30, 10 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        auto* button = new CustomButton(&window);
        button->setLayoutDirection(c.direction);
        button->setImagePosition(c.position);
        button->setImage(kittest::solidImage(Qt::red, { 10, 10 }));
        button->setAlternateImage(kittest::solidImage(Qt::blue, { 10, 10 }));
        // The images go in before this call, since loading copies the button's own settings into
        // its style.
        button->awakeFromNib();
        button->setGeometry(0, 0, 60, 20);
        window.resize(60, 20);
        ASSERT_TRUE(kittest::showActive(window));

        QImage drawn = kittest::grabImage(window);
        // The row without an image has no covered point, so its (0, 0) is never read; its centre
        // pixel must stay white instead.
        if (c.position != CellPosition::NoImage)
            EXPECT_EQ(drawn.pixelColor(c.inImage), QColor(Qt::red));
        EXPECT_EQ(drawn.pixelColor(c.outside), QColor(Qt::white));
        button->setDown(true);
        drawn = kittest::grabImage(window);
        if (c.position != CellPosition::NoImage)
            EXPECT_EQ(drawn.pixelColor(c.inImage), QColor(Qt::blue));
    }
}

} // namespace
