/*
 * Draws background views, a scroller and scroll views off screen and checks single pixels against
 * a black ground. The coloured views are probed just inside and just outside their expected edges,
 * which pins down insets, opacity and the one rounded corner of each bar. The scroller tests check
 * the knob's geometry as plain rectangles before drawing it. The scroll view tests then check that
 * wheel events move nothing and that the border takes exactly one pixel on each side.
 */
#include "Space_Atlas/controls/BottomBarBackgroundView.h"
#include "Space_Atlas/controls/CustomScroller.h"
#include "Space_Atlas/controls/LayerBackedColoredView.h"
#include "Space_Atlas/controls/NSScrollViewNotScrollable.h"
#include "Space_Atlas/controls/ScrollViewWithBorder.h"
#include "Space_Atlas/controls/SeparatorView.h"
#include "Space_Atlas/controls/TopBarBackgroundView.h"
#include "Space_Atlas/controls/VLColoredView.h"
#include "Space_Atlas/controls/WhiteView.h"
#include "Space_Atlas/textkit/FigmaColor.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Leaving out the window background means that a black pixel was not painted by the widget, which
// the isBlack checks depend on.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool isBlack(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

TEST(ColoredViewsTest, AColouredViewFillsItsInsetRectangleOnlyWithAColour)
{
    VLColoredView view;
    view.resize(100, 40);
    view.setInset(QMarginsF(4, 2, 8, 6));
    view.setCornerRadius(6);
    view.setOpacity(0.5);
    EXPECT_TRUE(isBlack(render(view), 50, 20)) << "no colour, nothing drawn";

    view.setColor(Qt::white);
    // The insets are left 4, top 2, right 8, bottom 6: the width is 100 - 4 - 8 = 88 and the
    // height 40 - 2 - 6 = 32. The fill thus covers columns 4 to 91 and rows 2 to 33, and the
    // probes below sit on either side of those limits.
    EXPECT_EQ(view.fillRect(), QRectF(4, 2, 88, 32));
    const QImage image = render(view);
    // Half-opaque white inside; outside the inset nothing; the corners are rounded.
    EXPECT_NEAR(qRed(image.pixel(50, 20)), 128, 2);
    EXPECT_TRUE(isBlack(image, 3, 20));
    EXPECT_TRUE(isBlack(image, 92, 20));
    EXPECT_TRUE(isBlack(image, 50, 1));
    EXPECT_TRUE(isBlack(image, 50, 34));
    EXPECT_TRUE(isBlack(image, 4, 2));
    EXPECT_FALSE(isBlack(image, 4, 20));
    EXPECT_FALSE(isBlack(image, 50, 33));
}

TEST(ColoredViewsTest, FixedColourViewsAndTheLayerColour)
{
    EXPECT_EQ(WhiteView().backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(SeparatorView().backgroundColor(), FigmaColor(FigmaColor::dark_2__40percents_).color());

    LayerBackedColoredView view;
    view.resize(10, 10);
    view.setColor(Qt::red);
    EXPECT_EQ(render(view).pixel(5, 5), qRgb(255, 0, 0));
    // An invalid colour takes the fill away again, so red from the earlier drawing must not
    // remain.
    view.setColor(QColor());
    EXPECT_TRUE(isBlack(render(view), 5, 5));
}

TEST(ColoredViewsTest, TheTopBarRoundsOnlyItsUpperRightCorner)
{
    TopBarBackgroundView bar;
    bar.resize(300, 60);
    const QImage image = render(bar);
    EXPECT_TRUE(isBlack(image, 298, 1));
    for (const QPoint corner : { QPoint(1, 2), QPoint(1, 58), QPoint(298, 58) })
        EXPECT_FALSE(isBlack(image, corner.x(), corner.y())) << corner.x() << "," << corner.y();
    // The mask clips held content at the same corner.
    EXPECT_FALSE(bar.mask().contains(QPoint(299, 0)));
    EXPECT_TRUE(bar.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(bar.mask().contains(QPoint(299, 59)));
}

TEST(ColoredViewsTest, TheBottomBarRoundsOnlyItsLowerRightCorner)
{
    BottomBarBackgroundView bar;
    bar.resize(300, 60);
    const QImage image = render(bar);
    EXPECT_TRUE(isBlack(image, 298, 58));
    for (const QPoint corner : { QPoint(1, 1), QPoint(298, 1), QPoint(1, 58) })
        EXPECT_FALSE(isBlack(image, corner.x(), corner.y())) << corner.x() << "," << corner.y();
    // The path starts at the very top but ends half a pixel short of the height of 60.
    EXPECT_DOUBLE_EQ(bar.backgroundPath().boundingRect().bottom(), 59.5);
    EXPECT_DOUBLE_EQ(bar.backgroundPath().boundingRect().top(), 0.0);
}

// The bar runs along the longer side and is centred across it: a knob 14 wide starts its bar at
// (14 - 6) / 2 = 4. A square knob counts as horizontal, so 20 by 20 at y 10 gives a bar at 10 +
// (20 - 6) / 2 = 17.
TEST(ScrollersTest, TheKnobBarIsSixPointsAcrossTheKnob)
{
    struct Case {
        QRectF knob;
        QRectF bar;
    };
    const Case cases[] = {
        { { 0, 40, 6, 100 }, { 0, 40, 6, 100 } },
        { { 0, 40, 14, 100 }, { 4, 40, 6, 100 } },
        { { 30, 0, 80, 6 }, { 30, 0, 80, 6 } },
        { { 10, 10, 20, 20 }, { 10, 17, 20, 6 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomScroller::knobBar(c.knob), c.bar);

    CustomScroller scroller(Qt::Vertical);
    scroller.resize(6, 200);
    scroller.setRange(0, 100);
    scroller.setPageStep(100);
    const QImage image = render(scroller);
    const QRectF knob = CustomScroller::knobBar(scroller.knobRect());
    // The knob in the scroll colour; no track beside it.
    const QPoint inside = knob.center().toPoint();
    EXPECT_FALSE(isBlack(image, inside.x(), inside.y()));
    // Probes above the knob if it starts low enough, otherwise 3 pixels below its end. A knob
    // reaching the bottom leaves no such pixel, and the check is skipped.
    const int outsideY = knob.top() > 10 ? 2 : int(knob.bottom()) + 3;
    if (outsideY < 200) {
        EXPECT_TRUE(isBlack(image, 3, outsideY));
    }
}

TEST(ScrollersTest, TheWheelScrollsNeitherTheViewNorOneAroundIt)
{
    QScrollArea outer;
    outer.resize(200, 200);
    auto* outerContent = new QWidget;
    // Both contents are taller than their views, 800 in 200 and 900 in 150, so both could scroll;
    // otherwise a position of 0 would prove nothing.
    outerContent->resize(200, 800);
    outer.setWidget(outerContent);
    auto* inner = new NSScrollViewNotScrollable(outerContent);
    inner->setGeometry(0, 0, 150, 150);
    auto* innerContent = new QWidget;
    innerContent->resize(150, 900);
    inner->setWidget(innerContent);
    outer.show();

    // One wheel notch downwards, sent to the inner viewport. If the inner view merely ignored it,
    // Qt would offer it to the parents and the outer view would scroll.
    QWheelEvent wheel(QPointF(20, 20), inner->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(inner->viewport(), &wheel);
    EXPECT_EQ(inner->verticalScrollBar()->value(), 0);
    EXPECT_EQ(outer.verticalScrollBar()->value(), 0);
    // Only the wheel is shut out; setting the scroll bar from code still moves the content.
    inner->verticalScrollBar()->setValue(40);
    EXPECT_EQ(inner->verticalScrollBar()->value(), 40);
}

TEST(ScrollersTest, TheBorderIsAOnePointGreyLineInsideTheBounds)
{
    ScrollViewWithBorder view;
    view.resize(100, 50);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::blue);
    content->setPalette(palette);
    // 98 by 48 in a view of 100 by 50 leaves one pixel on each side for the line. The blue content
    // makes the pixel at (1, 1) differ from the grey if the line is no thicker.
    content->resize(98, 48);
    view.setWidget(content);
    view.show();
    const QImage image = view.grab().toImage();
    const QRgb grey = qRgb(219, 221, 229);
    for (const QPoint edge : { QPoint(0, 0), QPoint(99, 49), QPoint(50, 0), QPoint(0, 25), QPoint(99, 25) })
        EXPECT_EQ(image.pixel(edge), grey) << edge.x() << "," << edge.y();
    EXPECT_NE(image.pixel(1, 1), grey);
    EXPECT_NE(image.pixel(50, 25), grey);
}

} // namespace
