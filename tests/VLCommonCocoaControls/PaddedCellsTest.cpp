/*
 * Draws button cells and a separator into in-memory images and reads pixels back, so that padding
 * is judged mainly by where the ink lands. The title checks compare columns with those of an
 * unpadded cell, which keeps them independent of the font's own side bearing. The image and
 * separator checks use solid colours on black, so exact pixel values can be compared.
 */
#include "VLCommonCocoaControls/CustomSeparator.h"
#include "VLCommonCocoaControls/VLButtonCellWithPaddingLocal.h"
#include "VLCommonCocoaControls/VLPreferencesCheckboxButtonCell.h"
#include "VLCommonCocoaControls/VLPreferencesCheckboxButtonP8605Cell.h"

#include <QImage>
#include <QPainter>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace {

AttributedString whiteTitle()
{
    QTextCharFormat format;
    format.setForeground(Qt::white);
    QFont font;
    font.setPixelSize(12);
    format.setFont(font);
    return AttributedString(QStringLiteral("Launch at login"), format);
}

// The first column with ink when the cell draws its title into (0, 0, 200, 20).
int firstInkColumn(VLButtonCellWithPaddingLocal& cell)
{
    QImage image(220, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    cell.drawTitle(&painter, whiteTitle(), QRectF(0, 0, 200, 20), nullptr);
    painter.end();
    // Columns form the outer loop, so the first hit is the leftmost ink whatever its row. A faint
    // antialiased pixel counts too, since anything but pure black is ink.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                return x;
    // Nothing was drawn. The test asserts that the plain cell does not end here before it uses
    // that column as its reference.
    return -1;
}

// Notes each left text padding on its way through the virtual setter and then forwards it, so the
// cell still takes the value.
class RecordingCell : public VLPreferencesCheckboxButtonP8605Cell {
public:
    void setTextPaddingLeft(double padding) override
    {
        writes.push_back(padding);
        VLPreferencesCheckboxButtonP8605Cell::setTextPaddingLeft(padding);
    }
    std::vector<double> writes;
};

TEST(PaddedCellsTest, TheTitleMovesByItsPaddingAndThePaddedRectangleIsReturned)
{
    VLButtonCellWithPaddingLocal plain;
    const int plainColumn = firstInkColumn(plain);
    ASSERT_GE(plainColumn, 0);

    VLPreferencesCheckboxButtonCell wide;
    VLPreferencesCheckboxButtonP8605Cell narrow;
    EXPECT_EQ(firstInkColumn(wide), plainColumn + 14);
    EXPECT_EQ(firstInkColumn(narrow), plainColumn + 8);
    EXPECT_DOUBLE_EQ(wide.textPaddingTop(), -0.5);
    EXPECT_DOUBLE_EQ(narrow.imagePaddingLeft(), 0.0);

    // Without a painter nothing is drawn and the padded rectangle still comes back.
    EXPECT_EQ(
        wide.drawTitle(nullptr, whiteTitle(), QRectF(10, 20, 100, 18), nullptr), QRectF(24, 19.5, 100, 18));

    RecordingCell recording;
    // Forgets whatever was recorded up to here, so the list holds only what applyPaddings()
    // writes.
    recording.writes.clear();
    recording.applyPaddings();
    EXPECT_EQ(recording.writes, std::vector<double>({ 8.0 }));
}

TEST(PaddedCellsTest, TheImageMovesByItsPadding)
{
    const ImagePtr image = std::make_shared<Image>(QSizeF(4, 4), QList<QImage>({ [] {
        QImage pixels(4, 4, QImage::Format_ARGB32);
        pixels.fill(Qt::white);
        return pixels;
    }() }));
    VLButtonCellWithPaddingLocal cell;
    cell.setImagePaddingLeft(5);
    cell.setImagePaddingTop(3);
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Moved by (5, 3), the 4 by 4 image covers columns 5 to 8 and rows 3 to 6. So (6, 4) and (8,
    // 6) are white, (9, 7) lies just outside, and (1, 1) would be white only if the padding were
    // ignored.
    cell.drawImage(&painter, image, QRectF(0, 0, 4, 4), nullptr);
    painter.end();
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(6, 4), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(8, 6), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(9, 7), qRgb(0, 0, 0));
}

TEST(PaddedCellsTest, ASeparatorWithADrawBodyShowsOnlyTheBody)
{
    CustomSeparator separator;
    separator.resize(40, 4);
    separator.setBackgroundColor(Qt::red);
    auto render = [&] {
        QImage image(separator.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        // Without DrawWindowBackground in the flags, the black fill survives wherever the widget
        // itself paints nothing.
        separator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    EXPECT_EQ(render().pixel(20, 2), qRgb(255, 0, 0));

    QRectF dirty;
    separator.setCustomDrawBody([&](QPainter& painter, const QRectF& rect) {
        dirty = rect;
        painter.fillRect(QRectF(0, 0, 10, 4), Qt::green);
    });
    const QImage image = render();
    // The body fills columns 0 to 9 only. Black at column 20 shows that the red background is no
    // longer painted once a body is set.
    EXPECT_EQ(image.pixel(5, 2), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(20, 2), qRgb(0, 0, 0));
    EXPECT_EQ(dirty, QRectF(0, 0, 40, 4));
}

} // namespace
