#include "VLCommonCocoaControls/VLAboutWC.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

ImagePtr aboutSolidImage(const QColor& color, const QSize& size)
{
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return std::make_shared<Image>(QSizeF(size), QList<QImage> { pixels }, false, QString());
}

// What a person sees of the configurator's look: the separators in their colour right across
// the content, and the three informative buttons on their images.
TEST(AboutWindowLook, TheSeparatorsAndTheButtonImagesShowTheConfiguratorsColours)
{
    VLAboutWC about;
    VLAboutWC::Configurator look;
    look.separatorsColor = QColor(255, 0, 0);
    const ImagePtr green = aboutSolidImage(QColor(0, 200, 0), { 120, 32 });
    look.buttonsImagesSet = HoverCustomButton::ImagesSet::initWithImages(green, green, green);
    look.shouldHideCreditsLink = true;
    about.setConfigurator(look);
    QWidget* window = about.window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    // Two red rows down the middle column: above and below the informative buttons.
    int redRows = 0;
    const int middle = drawn.width() / (2 * int(drawn.devicePixelRatio()));
    for (int y = 0; y < drawn.height(); ++y)
        redRows += QColor(drawn.pixel(middle, y)) == QColor(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(redRows, 2 * int(drawn.devicePixelRatio()));

    for (HoverCustomButton* button :
        { about.views().aboutVelmoraProductsButton(), about.views().aboutContactUsButton() }) {
        const QPoint edge = button->mapTo(window, QPoint(button->width() / 2, 2));
        EXPECT_EQ(QColor(drawn.pixel(edge * drawn.devicePixelRatio())), QColor(0, 200, 0))
            << button->title().toStdString();
    }
    EXPECT_FALSE(about.views().aboutCreditsButton()) << "hidden credits leave the row";
}

} // namespace
