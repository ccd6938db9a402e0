#include "Space_Atlas/controls/CancelButton.h"
#include "Space_Atlas/controls/RemoveAndReviewButton.h"
#include "Space_Atlas/textkit/FigmaColor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Named images in a folder of their own, each a square of its own size.
class ActionButtonsTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = Image::namedImageFolders();
        int size = 10;
        for (const QString base : { "cancelBtn", "main_action_btn" })
            for (const QString suffix : { "", "_hover", "_click", "_disable" }) {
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

    int imageSize(const ImagePtr& image) const { return image ? int(image->size().width()) : -1; }

    QTemporaryDir images;
    QStringList saved;
    QMap<QString, int> sizes;

    // Loads the button and walks it through its states.
    void expectStates(HoverCustomButton* button, const QString& base)
    {
        QWidget window;
        button->setParent(&window);
        button->setGeometry(10, 10, 120, 32);
        button->awakeFromNib();
        const auto size = [&](const QString& suffix) { return sizes.value(base + suffix); };
        const QColor main = FigmaColor(FigmaColor::text_main__100percents_).color();
        EXPECT_EQ(button->buttonStyle().textColor(), main);
        EXPECT_EQ(imageSize(button->buttonStyle().image()), size(""));
        EXPECT_EQ(imageSize(button->buttonStyle().alternateImage()), size("_click"));
        EXPECT_DOUBLE_EQ(button->buttonStyle().headIndent(), 20.0);
        EXPECT_DOUBLE_EQ(button->buttonStyle().tailIndent(), 20.0);

        button->setEnabled(false);
        EXPECT_EQ(imageSize(button->buttonStyle().image()), size("_disable"));
        EXPECT_EQ(imageSize(button->buttonStyle().alternateImage()), size("_disable"));
        EXPECT_EQ(
            button->buttonStyle().textColor(), FigmaColor(FigmaColor::text_disable__40percents_).color());
        EXPECT_DOUBLE_EQ(button->alphaValue(), 1.0);

        button->setEnabled(true);
        EXPECT_EQ(imageSize(button->buttonStyle().image()), size(""));
        EXPECT_EQ(button->buttonStyle().textColor(), main);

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

} // namespace
