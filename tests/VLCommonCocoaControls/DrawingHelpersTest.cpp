/*
 * Checks the popup drawing by reading single pixels back from images. The drawing helpers paint
 * through a QPainter onto a transparent image, while the views are grabbed as widgets with a
 * translucent background, so in both cases alpha 0 means that nothing was painted there. Sample
 * points are chosen next to edges and corner arcs, where a wrong inset, radius or stroke position
 * changes the result. The remaining tests cover style names, default settings and the controller
 * that stacks a backdrop and a popup view.
 */
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/AdaptiveBlendViewControllerContainer.h"
#include "VLCommonCocoaControls/PopupWindowBackgroundStyle.h"
#include "VLCommonCocoaControls/PopupWindowBackgroundVC.h"
#include "VLCommonCocoaControls/PopupWindowMainView.h"
#include "VLCommonCocoaControls/RightPanelBackgroundView.h"
#include "VLCommonCocoaControls/VCGDrawer.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QImage clearImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The translucent attribute keeps Qt from filling the widget's background, so unpainted pixels
// stay at alpha 0. It remains set on the view afterwards. The conversion gives one known,
// non-premultiplied format whatever the platform's pixmap uses.
QImage grab(QWidget& view)
{
    view.setAttribute(Qt::WA_TranslucentBackground);
    return view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// QColor's lightness is the mean of the largest and smallest channel and ignores alpha, so
// comparing two pixels this way makes sense only where both are opaque.
int lightness(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).lightness();
}

TEST(PopupWindowBackgroundStyle, OnlyItsTwoNamesMakeAStyle)
{
    // The match is exact: an unknown number, another letter case, a leading space and an empty
    // text are each refused.
    for (const char* text : { "", "style_3", "Style_1", " style_1" })
        EXPECT_FALSE(PopupWindowBackgroundStyle::fromRawValue(text).has_value()) << text;
    ASSERT_EQ(PopupWindowBackgroundStyle::fromRawValue("style_2"), PopupWindowBackgroundStyle::style_2);
    EXPECT_EQ(PopupWindowBackgroundStyle(PopupWindowBackgroundStyle::style_2).fillImageName(), "pp_fill");
    EXPECT_EQ(PopupWindowBackgroundStyle(PopupWindowBackgroundStyle::style_1).fillImageName(), "popup_fill");
    EXPECT_EQ(PopupWindowBackgroundStyle(PopupWindowBackgroundStyle::style_1).rawValue(), "style_1");
}

// The Qt messages sent while it lives.
class QtMessages {
public:
    // Installing a handler returns the one before it, which the destructor puts back, so two of
    // these objects must be destroyed in reverse order of creation.
    QtMessages() { m_previous = qInstallMessageHandler(&QtMessages::record); }
    ~QtMessages()
    {
        qInstallMessageHandler(m_previous);
        // The list is static and would otherwise carry its messages into the next object's
        // lifetime.
        received().clear();
    }
    // A message handler is a plain function pointer with no object behind it, so the list has to
    // be static for both the handler and the test to reach it.
    static QStringList& received()
    {
        static QStringList messages;
        return messages;
    }

private:
    // Messages are not passed on to the previous handler, so they do not reach the console while
    // the object lives.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        received() << message;
    }
    QtMessageHandler m_previous;
};

TEST(VCGDrawer, WithoutAPainterThatDrawsNothingIsDrawn)
{
    const QRectF rect(0, 0, 20, 20);
    QImage image = clearImage({ 20, 20 });
    // Ended before the recorder is created, so that only the helpers' own calls can add messages.
    // Qt warns when state is set on an inactive painter; an empty list therefore shows that the
    // helpers test the painter first, and not merely that no pixel changed.
    QPainter ended(&image);
    ended.end();
    QtMessages messages;
    for (QPainter* painter : { static_cast<QPainter*>(nullptr), &ended }) {
        VCGDrawer::drawGradientBorder(painter, Qt::white, Qt::black, rect);
        VCGDrawer::fillRoundedPanel(painter, rect, {}, 2, Qt::red);
        VCGDrawer::drawTopRoundedPanel(painter, Qt::red, Qt::red, Qt::red, rect, {}, 2);
        VCGDrawer::drawPopupFill(painter, PopupWindowBackgroundStyle::style_1, rect);
        VCGDrawer::drawImageWithBorder(painter, QStringLiteral("popup_fill"), rect);
    }
    EXPECT_EQ(image, clearImage({ 20, 20 }));
    EXPECT_EQ(QtMessages::received(), QStringList {}) << "nothing was asked of the ended painter";
}

TEST(VCGDrawer, AGradientBorderIsStrokedInsideTheRectAndFadesFromTheUpperLeft)
{
    QImage image = clearImage({ 300, 200 });
    {
        // The inner block destroys the painter, which ends painting before the image is read.
        QPainter painter(&image);
        VCGDrawer::drawGradientBorder(
            &painter, QColor(255, 255, 255), QColor(0, 0, 255), QRectF(0, 0, 300, 200), 1, 10);
    }
    // The rounded rectangle (0.5, 0.5, 299, 199) stroked 1 wide covers the outer pixel row.
    EXPECT_EQ(image.pixelColor(0, 100).alpha(), 255);
    // The stroke spans x from 0 to 1, so the very next pixel must be untouched.
    EXPECT_EQ(image.pixelColor(1, 100).alpha(), 0);
    EXPECT_EQ(image.pixelColor(150, 199).alpha(), 255);
    EXPECT_EQ(image.pixelColor(150, 100).alpha(), 0) << "only the border is drawn";
    // White at the upper-left corner, blue towards the far corner about 360.56 away.
    const QColor nearCorner = image.pixelColor(12, 0);
    // Both samples lie just past the 10-point corner arcs, on straight and fully covered edge. The
    // near one is about 3 percent of the way along the fade, which leaves red near 247; the far
    // one is nearly at the end, where almost no red is left.
    const QColor farCorner = image.pixelColor(287, 199);
    EXPECT_GT(nearCorner.red(), 235);
    EXPECT_LT(farCorner.red(), 30);
    EXPECT_GT(farCorner.blue(), 240);
}

TEST(VCGDrawer, ATopRoundedPanelWithoutRadiusIsTheRectInsetByHalfAPoint)
{
    QImage image = clearImage({ 40, 20 });
    {
        QPainter painter(&image);
        VCGDrawer::drawTopRoundedPanel(
            &painter, Qt::transparent, Qt::green, Qt::red, QRectF(0, 0, 40, 20), {}, 0);
    }
    // The 1-point stroke centred on x = 0.5 and y = 0.5 fills the outer pixels exactly.
    EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(39, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 19), QColor(Qt::red));
    // Only more than half cover is asked for here, which leaves room for how the two strokes join
    // at the corner.
    EXPECT_GT(image.pixelColor(0, 0).alpha(), 128) << "square corners";
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::green));
}

TEST(VCGDrawer, ATopRoundedPanelRoundsOnlyItsUpperCorners)
{
    QImage image = clearImage({ 60, 40 });
    {
        QPainter painter(&image);
        VCGDrawer::drawTopRoundedPanel(
            &painter, Qt::transparent, Qt::green, Qt::transparent, QRectF(0, 0, 60, 40), {}, 12);
    }
    // The centre of this pixel, (1.5, 1.5), is about 14.8 from an arc centre at (12, 12), well
    // outside the radius of 12.
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "upper-left rounded";
    EXPECT_EQ(image.pixelColor(58, 1).alpha(), 0) << "upper-right rounded";
    EXPECT_EQ(image.pixelColor(1, 38), QColor(Qt::green)) << "lower corners square";
    EXPECT_EQ(image.pixelColor(58, 38), QColor(Qt::green));
}

TEST(VCGDrawer, ARoundedPanelIsFilledWithinItsInsets)
{
    QImage image = clearImage({ 100, 40 });
    {
        QPainter painter(&image);
        // The insets leave a panel from (24, 2) to (76, 38). Pixel (25, 3) lies inside that
        // rectangle, yet its centre is about 9.2 from the arc centre (32, 10), beyond the radius
        // of 8, so it stays clear.
        VCGDrawer::fillRoundedPanel(&painter, QRectF(0, 0, 100, 40), { 2, 24, 2, 24 }, 8, Qt::red);
    }
    EXPECT_EQ(image.pixelColor(10, 20).alpha(), 0) << "left inset";
    EXPECT_EQ(image.pixelColor(90, 20).alpha(), 0) << "right inset";
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(25, 3).alpha(), 0) << "the upper-left corner is rounded";
    EXPECT_GT(image.pixelColor(25, 36).alpha(), 200) << "the lower corners are square";
}

TEST(VCGDrawer, PathsAreRebuiltElementByElement)
{
    EXPECT_TRUE(VCGDrawer::cgPathFromBezierPath(QPainterPath()).isEmpty());
    QPainterPath path(QPointF(1, 2));
    path.lineTo(10, 2);
    // QPainterPath stores a curve as three elements, one CurveTo and two CurveToData, and closing
    // adds a line back to (1, 2). With the second subpath the path has eight elements, so a copy
    // that mishandles the curve data shows up in the count or the types.
    path.cubicTo(QPointF(12, 3), QPointF(13, 5), QPointF(10, 8));
    path.closeSubpath();
    path.moveTo(20, 20);
    path.lineTo(30, 30);
    const QPainterPath copy = VCGDrawer::cgPathFromBezierPath(path);
    // Stops the test on a mismatch, since the loop indexes both paths with the same i.
    ASSERT_EQ(copy.elementCount(), path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        EXPECT_EQ(copy.elementAt(i).type, path.elementAt(i).type) << i;
        EXPECT_EQ(QPointF(copy.elementAt(i)), QPointF(path.elementAt(i))) << i;
    }
}

TEST(PopupWindowMainView, StartsWithTheDefaultsAndALayerBorder)
{
    PopupWindowMainView view(QRect(0, 0, 100, 100));
    EXPECT_EQ(view.headerHeight(), VCGUIConstants::popupHeaderHeight);
    EXPECT_TRUE(view.drawHeader());
    EXPECT_EQ(view.bgStyleType(), PopupWindowBackgroundStyle::style_1);
    EXPECT_FALSE(view.drawSolidBase());
    EXPECT_EQ(view.solidBaseColor(), QColor(0x1E, 0x30, 0x47));
    EXPECT_TRUE(view.drawPopupBackground());
    EXPECT_EQ(view.cornerRadius(), 24.0);
    EXPECT_FALSE(view.gradientBorderConfig().has_value());
    EXPECT_EQ(view.layerBorderWidth(), 1.0);
    EXPECT_EQ(view.layerCornerRadius(), 24.0);
    EXPECT_TRUE(view.layerMasksToBounds());
    // The default solid border borrows the first colour of the gradient border, although no
    // gradient is configured.
    EXPECT_EQ(view.layerBorderColor(), FigmaColor(FigmaColor::vcg_stroke_gradientcomponent0).color());
    EXPECT_EQ(view.geometry(), QRect(0, 0, 100, 100));
}

TEST(PopupWindowMainView, WithEverythingOffOnlyTheLayerBorderShows)
{
    PopupWindowMainView view(QRect(0, 0, 100, 80));
    // With the three painted parts off, whatever still shows must come from the layer border.
    view.setDrawHeader(false);
    view.setDrawPopupBackground(false);
    view.setDrawSolidBase(false);
    const QImage image = grab(view);
    EXPECT_EQ(image.pixelColor(50, 40).alpha(), 0);
    EXPECT_GT(image.pixelColor(50, 0).alpha(), 0) << "the layer border along the top";
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "outside the rounded corner";

    view.setSolidBorder(std::nullopt);
    EXPECT_EQ(grab(view).pixelColor(50, 0).alpha(), 0) << "no solid border leaves no layer border";
}

TEST(PopupWindowMainView, ChangingTheCornerRadiusReachesTheLayerAtOnce)
{
    PopupWindowMainView view(QRect(0, 0, 100, 100));
    view.setCornerRadius(10);
    // Read before anything is painted, so the setter itself must have passed the radius on.
    EXPECT_EQ(view.layerCornerRadius(), 10.0);
    view.setDrawPopupBackground(false);
    view.setDrawSolidBase(true);
    const QImage image = grab(view);
    // With a radius of 10 the pixel's centre is about 12 from the arc centre (10, 10), so even the
    // opaque solid base must be cut away there.
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "clipped to the rounded bounds";
    EXPECT_EQ(image.pixelColor(5, 50).alpha(), 255);
}

TEST(PopupWindowMainView, TheHeaderBandLiesAlongTheTop)
{
    PopupWindowMainView view(QRect(0, 0, 200, 150));
    view.setDrawPopupBackground(false);
    // The border would also paint along the top; without it the sampled pixels depend on the
    // header alone.
    view.setSolidBorder(std::nullopt);
    view.setHeaderColor(Qt::red);
    view.setHeaderHeight(40);
    const QImage image = grab(view);
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 60).alpha(), 0);
}

TEST(PopupWindowMainView, ItsFadedBorderIsBrighterAtTheUpperLeftThanAtTheLowerRight)
{
    // As the support dialog and the coloured popover set it up.
    PopupWindowMainView view(QRect(0, 0, 400, 240));
    // The solid base puts an opaque colour under the border, which makes the lightness values
    // below comparable.
    view.setDrawSolidBase(true);
    view.setDrawHeader(false);
    view.setDrawPopupBackground(false);
    view.setSolidBorder(std::nullopt);
    view.setGradientBorderConfig(PopupWindowMainView::PopupGradientBorderConfig {
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent0).color(),
        FigmaColor(FigmaColor::vcg_stroke_gradientcomponent1).color(), 1.0 });
    const QImage image = grab(view);
    // x = 40 and x = 360 keep clear of the corner arcs of radius 24, on the first and last pixel
    // rows.
    const int upperLeft = lightness(image, 40, 0);
    const int lowerRight = lightness(image, 360, 239);
    const int inside = lightness(image, 200, 120);
    EXPECT_GT(upperLeft, lowerRight);
    EXPECT_GT(lowerRight, inside) << "the border still shows at the far corner";
}

TEST(RightPanelBackgroundView, FillsARoundedHalfTransparentPanel)
{
    RightPanelBackgroundView view;
    view.resize(100, 60);
    view.setCornerRadius(12);
    const QImage image = grab(view);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    const int alpha = image.pixelColor(50, 30).alpha();
    // 0x80 halved is 64; the margin of 2 allows for rounding during blending.
    EXPECT_NEAR(alpha, 0x80 / 2, 2) << "the half-transparent colour at half opacity";
}

TEST(PopupWindowBackgroundVC, LoadsABackdropUnderAPopupBackground)
{
    PopupWindowBackgroundVC controller;
    // Set before the view is requested, so the height has to be handed on to the main view.
    controller.setHeaderHeight(60);
    QWidget* view = controller.view();
    ASSERT_NE(controller.adaptiveBlend(), nullptr);
    ASSERT_NE(controller.mainView(), nullptr);
    EXPECT_EQ(controller.mainView()->headerHeight(), 60.0);
    EXPECT_EQ(controller.adaptiveBlend()->parentWidget(), view);
    EXPECT_EQ(controller.mainView()->parentWidget(), view);
    view->resize(500, 300);
    view->show();
    // Sizes are read only once the window is exposed, when the resize has reached the two
    // children.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    EXPECT_EQ(controller.mainView()->size(), QSize(500, 300));
    EXPECT_EQ(controller.adaptiveBlend()->size(), QSize(500, 300));
}

TEST(PopupWindowBackgroundVC, ItsBackdropIsDarkAndTranslucentWhateverTheDesktopTheme)
{
    // Declared before the controller, so it is destroyed after it; the controller's view becomes
    // its child.
    QWidget window;
    PopupWindowBackgroundVC controller;
    QWidget* view = controller.view();
    view->setParent(&window);
    window.resize(500, 300);
    // The plain window has no layout, so the view has to be sized separately.
    view->resize(500, 300);
    const QImage image = grab(window);
    const QColor middle = image.pixelColor(250, 200); // below the header band
    // The two alpha checks bound the backdrop from both sides: not opaque, but still dense enough
    // to look dark over a bright desktop.
    EXPECT_LT(middle.alpha(), 255) << "what lies behind shows through";
    EXPECT_GT(middle.alpha(), 200);
    EXPECT_LT(middle.lightness(), 60) << middle.name(QColor::HexArgb).toStdString();
    EXPECT_GT(middle.blue(), middle.red()) << "the design's navy, not a grey";
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "outside the rounded corner";
}

} // namespace
