/*
 * Checks that drawing helpers and text widgets turn subpixel smoothing off, either by asking the
 * font in use or by comparing rendered images. The drawing helper does so only while its block
 * runs and then restores the painter, whereas the text view and the text cell put the setting into
 * the font itself. Image views contain no text, so theirs must look the same as a plain one.
 */
#include "VLCocoaPackage/FontSmoothing.h"
#include "VLCocoaPackage/NSUnsmoothableButtonCell.h"
#include "VLCocoaPackage/NSUnsmoothableImageView.h"
#include "VLCocoaPackage/NSUnsmoothableTextFieldCell.h"
#include "VLCocoaPackage/NSUnsmoothableTextView.h"

#include "KitWindowTesting.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The strategy is a set of flags, so the bit is tested by itself; a comparison for equality would
// fail once another flag is set as well.
bool smoothingOff(const QFont& font)
{
    return font.styleStrategy() & QFont::NoSubpixelAntialias;
}

TEST(DrawWithDisabledFontSmoothing, RunsTheBlockOnceWithSmoothingOffAndLeavesNoTrace)
{
    QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setPen(Qt::red);
    int runs = 0;
    bool offInside = false;
    GraphicsContext::drawWithDisabledFontSmoothing(&painter, [&] {
        ++runs;
        offInside = smoothingOff(painter.font());
        // The block changes pen and clip on purpose and does not put them back. The checks below
        // expect the red pen and no clip, so the helper has to restore the painter's whole state
        // and not just the font.
        painter.setPen(Qt::blue);
        painter.setClipRect(0, 0, 2, 2);
    });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(offInside);
    EXPECT_FALSE(smoothingOff(painter.font()));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_FALSE(painter.hasClipping());

    // With no painter the block must not run at all, since it could not draw anywhere; the count
    // therefore stays at 1.
    GraphicsContext::drawWithDisabledFontSmoothing(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "nothing to draw into";
}

TEST(NSUnsmoothableButtonCell, DrawsItsTitleOrReportsAnEmptyRectangleWithoutAPainter)
{
    NSUnsmoothableButtonCell cell;
    QTextCharFormat format;
    format.setForeground(Qt::black);
    const AttributedString title("Scan", format);
    EXPECT_EQ(cell.drawTitle(nullptr, title, QRectF(0, 0, 100, 40), nullptr), QRectF());

    QImage canvas(100, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const QRectF drawn = cell.drawTitle(&painter, title, QRectF(0, 0, 100, 40), nullptr);
    // Ends the painting before the image is compared, so that all drawing has reached it.
    painter.end();
    EXPECT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(QRectF(0, 0, 100, 40).contains(drawn));
    // The blank image has the same size, format and fill, so any difference can only come from the
    // drawn title.
    EXPECT_NE(canvas, [] {
        QImage blank(100, 40, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        return blank;
    }());
}

TEST(NSUnsmoothableImageView, DrawsExactlyAsAPlainImageView)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkCyan);
    QLabel plain;
    NSUnsmoothableImageView unsmoothed;
    // The list needs a single element type, hence the cast; both views then get the same pixmap
    // and size, which leaves only their painting to differ.
    for (QLabel* view : { &plain, static_cast<QLabel*>(&unsmoothed) }) {
        view->setPixmap(pixmap);
        view->resize(30, 30);
    }
    EXPECT_EQ(kittest::grabImage(plain), kittest::grabImage(unsmoothed));
}

TEST(UnsmoothedText, TextViewsAndTextCellsDrawWithSmoothingOff)
{
    NSUnsmoothableTextView textView;
    EXPECT_TRUE(smoothingOff(textView.font()));
    // The document has a default font of its own, used for text without an explicit font, so the
    // widget's font alone is not enough.
    EXPECT_TRUE(smoothingOff(textView.document()->defaultFont()));
    textView.setFont(QFont("DejaVu Serif"));
    EXPECT_TRUE(smoothingOff(textView.font())) << "a new font is unsmoothed too";

    // The cell hands the item's painting an unsmoothed font.
    class Recording : public NSUnsmoothableTextFieldCell {
    public:
        mutable bool sawUnsmoothed = false;
        void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
        {
            // The base class fills in the option's font, so it must run before the font is
            // inspected.
            NSUnsmoothableTextFieldCell::initStyleOption(option, index);
            sawUnsmoothed = smoothingOff(option->font);
        }
    };
    QTableView table;
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), "Documents");
    table.setModel(&model);
    Recording cell;
    table.setItemDelegate(&cell);
    table.resize(200, 100);
    // Grabbing forces a paint, and only then does the table ask the cell for its style option.
    kittest::grabImage(table);
    EXPECT_TRUE(cell.sawUnsmoothed);
    // A view does not own its delegate, and the cell is declared after the table and so destroyed
    // before it. Detaching it here leaves the table no dangling pointer.
    table.setItemDelegate(nullptr);
}

} // namespace
