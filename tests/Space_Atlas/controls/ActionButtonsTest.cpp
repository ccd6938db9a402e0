/*
 * Checks how buttons change image, title colour, opacity and cursor between their states. The
 * fixture writes a set of square SVGs into a temporary folder and points the named-image lookup
 * there, so that an image's width alone tells which file a button picked. The image tests load a
 * button with awakeFromNib, put it into a state and compare widths with the fixture's map. The
 * link-style button has no images to compare, so it is drawn and its title colour is read from the
 * pixels.
 */
#include "Space_Atlas/controls/CancelButton.h"
#include "Space_Atlas/controls/LogoButton.h"
#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/controls/ShowInFinderButton.h"
#include "Space_Atlas/controls/ViewMoreButton.h"
#include "Space_Atlas/textkit/FigmaColor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Named images in a folder of their own, each a square of its own size.
class ActionButtonsTest : public testing::Test {
protected:
    // The old folder list is saved before the first assertion, because a failed one leaves SetUp
    // early while TearDown still runs and restores that list.
    void SetUp() override
    {
        saved = Image::namedImageFolders();
        int size = 10;
        for (const QString base : { "cancelBtn", "main_action_btn", "logo", "viewMore_btn" })
            for (const QString suffix : { "", "_hover", "_click", "_disable" }) {
                // The view-more button comes without a hover image.
                if (base + suffix == "viewMore_btn_hover")
                    continue;
                // Sizes count up across the files: cancelBtn has 10 to 13, main_action_btn 14 to
                // 17, logo 18 to 21. The skipped hover file uses up no number, so viewMore_btn has
                // 22, its click image 23 and its disabled one 24.
                sizes[base + suffix] = size;
                QFile file(images.filePath(base + suffix + ".svg"));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(
                    QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\"/>")
                        .arg(size++)
                        .toUtf8());
            }
        Image::setNamedImageFolders({ images.path() });
    }
    void TearDown() override { Image::setNamedImageFolders(saved); }

    // A null image gives -1, while the map gives 0 for a name it lacks, so a missing image cannot
    // pass as a match for a misspelt name.
    int imageSize(const ImagePtr& image) const { return image ? int(image->size().width()) : -1; }

    QTemporaryDir images;
    QStringList saved;
    QMap<QString, int> sizes;

    // Loads the button and walks it through its states.
    void expectStates(HoverCustomButton* button, const QString& base)
    {
        QWidget window;
        // The window takes ownership, so the button passed in with new is deleted when this
        // function ends.
        button->setParent(&window);
        button->setGeometry(10, 10, 120, 32);
        button->awakeFromNib();
        const auto size = [&](const QString& suffix) { return sizes.value(base + suffix); };
        const QColor main = FigmaColor(FigmaColor::text_main__100percents_).color();
        EXPECT_EQ(button->buttonStyle().text().textColor(), main);
        EXPECT_EQ(imageSize(button->buttonStyle().image()), size(""));
        EXPECT_EQ(imageSize(button->buttonStyle().alternateImage()), size("_click"));
        EXPECT_DOUBLE_EQ(button->buttonStyle().text().headIndent(), 20.0);
        EXPECT_DOUBLE_EQ(button->buttonStyle().text().tailIndent(), 20.0);

        button->setEnabled(false);
        EXPECT_EQ(imageSize(button->buttonStyle().image()), size("_disable"));
        EXPECT_EQ(imageSize(button->buttonStyle().alternateImage()), size("_disable"));
        EXPECT_EQ(button->buttonStyle().text().textColor(),
            FigmaColor(FigmaColor::text_disable__40percents_).color());
        // The grey comes from the title colour alone; the button itself is not faded.
        EXPECT_DOUBLE_EQ(button->alphaValue(), 1.0);

        // Enabling again must bring back both the normal image and the colour, so nothing of the
        // disabled look may stick.
        button->setEnabled(true);
        EXPECT_EQ(imageSize(button->buttonStyle().image()), size(""));
        EXPECT_EQ(button->buttonStyle().text().textColor(), main);

        button->applyState(HoverCustomButton::State::hovered);
        EXPECT_EQ(imageSize(button->buttonStyle().image()), size("_hover"));
        EXPECT_EQ(imageSize(button->buttonStyle().alternateImage()), size("_click"));
    }
};

TEST_F(ActionButtonsTest, EachStateShowsItsImageAndTheDisabledOneAGreyTitleAtFullOpacity)
{
    {
        SCOPED_TRACE("cancel");
        expectStates(new CancelButton, QStringLiteral("cancelBtn"));
    }
    {
        SCOPED_TRACE("remove and review");
        expectStates(new RemoveAndReviewButton, QStringLiteral("main_action_btn"));
    }
}

TEST_F(ActionButtonsTest, ImageButtonsTakeTheirImagesFromOneBaseNameAndHaveNoDisabledLook)
{
    struct Case {
        const char* base;
        HoverCustomButton* button;
        bool pointingHand;
    };
    QWidget window;
    for (const Case& row : { Case { "logo", new LogoButton(&window), true },
             Case { "viewMore_btn", new ViewMoreButton(&window), false } }) {
        SCOPED_TRACE(row.base);
        const QString base = QString::fromLatin1(row.base);
        HoverCustomButton& button = *row.button;
        button.awakeFromNib();
        EXPECT_EQ(imageSize(button.buttonStyle().image()), sizes.value(base));
        EXPECT_EQ(imageSize(button.buttonStyle().alternateImage()), sizes.value(base + "_click"));
        button.applyState(HoverCustomButton::State::hovered);
        // For viewMore_btn the expected width is -1: without a hover file the button shows no
        // image rather than falling back to the normal one.
        EXPECT_EQ(imageSize(button.buttonStyle().image()),
            sizes.contains(base + "_hover") ? sizes.value(base + "_hover") : -1);
        EXPECT_FALSE(button.styleModifierForState(HoverCustomButton::State::disabled));
        EXPECT_EQ(button.cursor().shape(), row.pointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

// The darkest-blue pixel of the button: where its title is drawn most solidly.
QColor titleInk(ShowInFinderButton& button)
{
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QColor ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255
                && (!ink.isValid() || pixel.blue() - pixel.red() > ink.blue() - ink.red()))
                ink = pixel;
        }
    return ink;
}

TEST(ShowInFinderButtonTest, ALinkBlueTitleDarkerWhilePressedUnderAPointingHand)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* button = new ShowInFinderButton(&window);
    button->awakeFromNib();
    button->setTitle(QStringLiteral("Show in Finder"));
    button->resize(button->sizeHint());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_GT(button->width(), 40);

    const QColor normal = titleInk(*button);
    EXPECT_EQ(normal, FigmaColor(FigmaColor::blue_link).color());
    // Sets the pressed look directly, with no mouse event, so the second grab differs from the
    // first by that state alone.
    button->setDown(true);
    EXPECT_EQ(titleInk(*button), FigmaColor(FigmaColor::blue_link_click).color());
}

} // namespace
