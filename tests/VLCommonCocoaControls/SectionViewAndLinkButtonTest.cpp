/*
 * Renders a section view and a link button off screen and checks their look by pixel. The section
 * view is tried with and without a frame. The link button is followed from a plain title through
 * configure() to the next setTitle(), which is where the new style first shows.
 */
#include "VLCommonCocoaControls/CustomSectionView.h"
#include "VLCommonCocoaControls/VLCustomLinkButton.h"

#include <QImage>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(SectionViewTest, APanelInsetByItsFrameWithRoundedCorners)
{
    CustomSectionView view;
    view.resize(100, 60);
    EXPECT_DOUBLE_EQ(view.cornerRadius(), 10.0);
    EXPECT_DOUBLE_EQ(view.borderWidth(), 0.5);
    view.setBackgroundColor(Qt::blue);
    view.setBorderColor(Qt::red);
    view.setBorderWidth(4);
    // With a radius of 10 the corner's arc is centred on (10, 10). The pixel at (0, 0) is more
    // than 13 away from there, so it stays white.
    const QImage image = render(view);
    EXPECT_EQ(image.pixel(50, 30), qRgb(0, 0, 255));
    // The frame's inner half along the edges; the corner outside the radius stays clear.
    EXPECT_EQ(image.pixel(50, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 30), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));

    view.setBorderWidth(0);
    const QImage flat = render(view);
    // Without a frame the fill reaches the edge, and the corner is still cut: the rounding applies
    // to the fill as well.
    EXPECT_EQ(flat.pixel(50, 0), qRgb(0, 0, 255));
    EXPECT_EQ(flat.pixel(0, 0), qRgb(255, 255, 255));
}

// Upper-cases the text besides colouring it, so a plain string comparison tells whether the
// generator was used.
class RedGenerator : public AttributedStringGenerator {
public:
    AttributedString attributedString(const QString& text) const override
    {
        QTextCharFormat format;
        format.setForeground(Qt::red);
        return AttributedString(text.toUpper(), format);
    }
    QString escapedText(const QString& text) const override { return text; }
};

TEST(LinkButtonTest, TheStyleAppliesFromTheNextTitleAndTheUrlIsCarried)
{
    VLCustomLinkButton button;
    button.setTitle(QStringLiteral("read more"));
    EXPECT_EQ(button.attributedTitle().string(), "read more");
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);

    const QUrl url(QStringLiteral("https://example.org/instructions"));
    button.configure(std::make_shared<RedGenerator>(), QColor(Qt::red), url);
    EXPECT_EQ(button.attributedTitle().string(), "read more") << "the present title keeps its look";
    EXPECT_EQ(button.url(), url);

    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    button.setTitle(QStringLiteral("details"));
    // title() gives back the text as it was set; only the attributed title shows the generator's
    // upper case.
    EXPECT_EQ(button.title(), "details");
    EXPECT_EQ(button.attributedTitle().string(), "DETAILS");
    button.resize(button.sizeHint().expandedTo(QSize(40, 16)));
    const QImage image = render(button);
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Antialiased edges blend red with the white ground, which raises green and blue. A
            // half-covered pixel has about 127 in both and is not counted, so a hit needs a mostly
            // covered pixel.
            red = pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120;
        }
    EXPECT_TRUE(red) << "the title is drawn in the style's colour";
    button.click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
