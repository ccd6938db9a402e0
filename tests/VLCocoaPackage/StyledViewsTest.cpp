/*
 * Renders styled views into images and reads single pixels back to check what each property makes
 * them paint. The pixel tests set properties on a view and pass it to grabTranslucent, and their
 * hard-coded positions rely on its default size. The AdaptiveBlend tests look instead at the view
 * tree a container builds in awakeFromNib. They depend on a static visual effects switch, which
 * the fixture sets back to true after each test. The repaint test counts paint events, so its
 * views must be on screen first.
 */
#include "VLCocoaPackage/AdaptiveBlendViewControllerContainer.h"
#include "VLCocoaPackage/BorderedView.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/VLBlurredView.h"
#include "VLCocoaPackage/VisualEffectView.h"

#include "KitWindowTesting.h"

#include <gtest/gtest.h>

namespace {

// The translucent attribute lets the tests read alpha 0 as "not painted"; with an opaque
// background that check would mean nothing. At the default size x runs from 0 to 39 and y from 0
// to 29.
template <typename View> QImage grabTranslucent(View& view, QSize size = { 40, 30 })
{
    view.setAttribute(Qt::WA_TranslucentBackground);
    view.resize(size);
    return kittest::grabImage(view);
}

// Any alpha above 0 counts as paint, so even a faint antialiased edge gives false. An image
// without pixels gives true.
bool isClear(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

TEST(ColoredView, WithoutColoursItDrawsNothing)
{
    ColoredView view;
    view.setBorderWidth(4);
    view.setCornerRadius(3);
    EXPECT_TRUE(isClear(grabTranslucent(view)));
}

TEST(ColoredView, ABorderAloneStrokesTheInsetOutlineAndABackgroundAloneFills)
{
    ColoredView view;
    view.setBorderColor(Qt::blue);
    view.setBorderWidth(2);
    QImage image = grabTranslucent(view);
    // The outline is inset by half the border width, here 1, and the stroke of width 2 is centred
    // on it. It therefore covers x from 0 to 2, which is the whole of columns 0 and 1.
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(39, 0), QColor(Qt::blue)) << "square corners with radius 0";
    EXPECT_EQ(image.pixelColor(20, 15).alpha(), 0) << "the interior stays unpainted";

    ColoredView filled;
    filled.setBackgroundColor(Qt::green);
    filled.setBorderWidth(2);
    image = grabTranslucent(filled);
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::green));
    // The fill keeps to the inset outline even without a border colour: with width 2 it starts at
    // x = 1, so column 0 stays clear and column 1 is the first one filled.
    EXPECT_EQ(image.pixelColor(0, 15).alpha(), 0) << "inset by half the border width, nothing stroked";
    EXPECT_EQ(image.pixelColor(1, 15), QColor(Qt::green));
}

TEST(ColoredView, ARadiusRoundsAllFourCorners)
{
    ColoredView view;
    view.setBackgroundColor(Qt::red);
    view.setCornerRadius(8);
    const QImage image = grabTranslucent(view);
    // With radius 8 the centre of pixel (0, 0) is about 10.6 from the arc's centre at (8, 8), so
    // it falls outside the shape; the other corners mirror it. At (20, 0) the top edge is
    // straight, since the arcs end at x = 8 and x = 32.
    for (QPoint corner : { QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29) })
        EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::red));
}

TEST(ColoredView, AZeroWidthBorderIsTheThinnestLineAlongTheEdge)
{
    ColoredView view;
    view.setBorderColor(Qt::black);
    // No width is set, so this relies on the default. The line may be antialiased, which is why
    // column 0 only needs some alpha, while column 2 must be untouched.
    const QImage image = grabTranslucent(view);
    EXPECT_GT(image.pixelColor(0, 15).alpha(), 0);
    EXPECT_EQ(image.pixelColor(2, 15).alpha(), 0);
}

// Counts paint events and still runs the painting of the view it wraps. The base is a parameter so
// that both view classes can be counted the same way.
template <typename Base> class PaintCounting : public Base {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Base::paintEvent(event);
    }
};

TEST(StyledViews, SettingAPropertyToTheSameValueStillRedraws)
{
    PaintCounting<ColoredView> colored;
    PaintCounting<BorderedView> bordered;
    // Each entry writes back what its own getter returns, so no value changes and a repaint can
    // come only from the write itself.
    const std::vector<std::function<void()>> setters {
        [&] { colored.setBackgroundColor(colored.backgroundColor()); },
        [&] { colored.setBorderColor(colored.borderColor()); },
        [&] { colored.setCornerRadius(colored.cornerRadius()); },
        [&] { colored.setBorderWidth(colored.borderWidth()); },
        [&] { bordered.setBackgroundColor(bordered.backgroundColor()); },
        [&] { bordered.setFillColor(bordered.fillColor()); },
        [&] { bordered.setBorderColor(bordered.borderColor()); },
        [&] { bordered.setCornerRadius(bordered.cornerRadius()); },
        [&] { bordered.setBorderWidth(bordered.borderWidth()); },
    };
    // The casts give the braced list one element type; pointers to two different classes would not
    // let the compiler deduce it.
    for (QWidget* view : { static_cast<QWidget*>(&colored), static_cast<QWidget*>(&bordered) }) {
        view->resize(20, 20);
        view->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&colored));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bordered));
    for (size_t i = 0; i < setters.size(); ++i) {
        // Paints still queued from showing the views or from the previous setter are delivered
        // before the count is taken, or they could be credited to this setter. Adding both
        // counters lets one loop serve the setters of either view.
        QCoreApplication::processEvents();
        const int before = colored.paints + bordered.paints;
        setters[i]();
        QCoreApplication::processEvents();
        EXPECT_GT(colored.paints + bordered.paints, before) << "setter " << i;
    }
}

TEST(StyledViews, PropertiesAreReachableByName)
{
    // setProperty returns true only for a property declared in the meta-object; for an unknown
    // name Qt stores a dynamic property and returns false. A renamed property therefore fails
    // here.
    ColoredView view;
    EXPECT_TRUE(view.setProperty("backgroundColor", QColor(Qt::red)));
    EXPECT_TRUE(view.setProperty("cornerRadius", 4.0));
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::red));
    EXPECT_EQ(view.cornerRadius(), 4.0);
    BorderedView bordered;
    EXPECT_TRUE(bordered.setProperty("fillColor", QColor(Qt::blue)));
    EXPECT_EQ(bordered.fillColor(), QColor(Qt::blue));
}

TEST(BorderedView, TheBackgroundShowsInTheCornersOutsideTheRoundedFill)
{
    BorderedView view;
    view.setBackgroundColor(Qt::white);
    view.setFillColor(Qt::blue);
    view.setBorderColor(Qt::red);
    view.setBorderWidth(2);
    view.setCornerRadius(8);
    const QImage image = grabTranslucent(view);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 1), QColor(Qt::red));
}

TEST(VLBlurredView, TintsWhatLiesBehindWithItsColour)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* view = new VLBlurredView(&window);
    view->setGeometry(0, 0, 20, 20);
    EXPECT_EQ(view->color(), QColor::fromRgbF(117 / 255.0f, 138 / 255.0f, 190 / 255.0f, 0.17f));
    EXPECT_EQ(view->blurRadius(), 1.0);
    window.resize(40, 40);
    QColor tinted = kittest::grabImage(window).pixelColor(10, 10);
    // Blending with alpha 0.17 over white gives 255 - 138 * 0.17, about 231.5, for red and 255 -
    // 65 * 0.17, about 244, for blue. The tolerance of 2 absorbs rounding to 8 bits.
    EXPECT_NEAR(tinted.red(), 255 - (255 - 117) * 0.17, 2);
    EXPECT_NEAR(tinted.blue(), 255 - (255 - 190) * 0.17, 2);
    // (30, 30) lies outside the 20 by 20 view, so the tint must not reach it.
    EXPECT_EQ(kittest::grabImage(window).pixelColor(30, 30), QColor(Qt::white));

    view->setColor(QColor(255, 0, 0, 255));
    EXPECT_EQ(kittest::grabImage(window).pixelColor(10, 10), QColor(Qt::red));
    view->setBlurRadius(4);
    EXPECT_EQ(view->blurRadius(), 4.0);
}

class AdaptiveBlend : public ::testing::Test {
protected:
    // The switch is static and outlives a test. Restoring it here also covers a test that a failed
    // ASSERT ends early, so later tests don't inherit the off state.
    void TearDown() override { AdaptiveBlendViewController::setSystemHasVisualEffects(true); }

    // Gives null when the content's view is not a ColoredView. The content controller is followed
    // without a check, so call this helper and the next one only after awakeFromNib.
    static ColoredView* root(AdaptiveBlendViewControllerContainer& container)
    {
        return qobject_cast<ColoredView*>(container.contentController()->view());
    }
    static VisualEffectView* material(AdaptiveBlendViewControllerContainer& container)
    {
        return container.contentController()->view()->findChild<VisualEffectView*>();
    }
};

TEST_F(AdaptiveBlend, ShowsTheMaterialOverAClearRootWhateverTheOldColour)
{
    AdaptiveBlendViewControllerContainer container;
    container.setOldOSBackgroundColor(Qt::red);
    container.awakeFromNib();
    ASSERT_TRUE(root(container));
    ASSERT_TRUE(material(container));
    EXPECT_FALSE(material(container)->isHidden());
    EXPECT_EQ(root(container)->backgroundColor(), QColor(Qt::transparent));
    // A later change must be remembered by the container without reaching the root, which stays
    // transparent while the material is shown.
    container.setOldOSBackgroundColor(Qt::green);
    EXPECT_EQ(root(container)->backgroundColor(), QColor(Qt::transparent));
    EXPECT_EQ(container.oldOSBackgroundColor(), QColor(Qt::green));
}

TEST_F(AdaptiveBlend, WithoutTheMaterialShowsTheOldColour)
{
    // The switch is turned off before the container is built and loaded. The material view must
    // still exist, only hidden, because the check below dereferences it.
    AdaptiveBlendViewController::setSystemHasVisualEffects(false);
    AdaptiveBlendViewControllerContainer container;
    container.setOldOSBackgroundColor(Qt::red);
    container.awakeFromNib();
    EXPECT_TRUE(material(container)->isHidden());
    EXPECT_EQ(root(container)->backgroundColor(), QColor(Qt::red));
    container.setOldOSBackgroundColor(Qt::green);
    EXPECT_EQ(root(container)->backgroundColor(), QColor(Qt::green));
}

TEST_F(AdaptiveBlend, TheContentFillsTheContainerOnlyOnceLoaded)
{
    QWidget window;
    auto* container = new AdaptiveBlendViewControllerContainer(&window);
    container->setGeometry(10, 10, 120, 80);
    EXPECT_TRUE(container->findChildren<QWidget*>().isEmpty()) << "nothing before awakeFromNib";
    container->awakeFromNib();
    ASSERT_TRUE(kittest::showActive(window));
    QWidget* content = container->contentController()->view();
    EXPECT_EQ(content->parentWidget(), container);
    EXPECT_EQ(content->geometry(), QRect(0, 0, 120, 80));
    // The window is on screen by now, so the resize event is delivered at once; Qt holds it back
    // for hidden widgets. The content's rectangle starts at (0, 0) because it is relative to the
    // container, not to the window.
    container->resize(60, 50);
    EXPECT_EQ(content->geometry(), QRect(0, 0, 60, 50));
    EXPECT_EQ(material(*container)->geometry(), QRect(0, 0, 60, 50));
}

} // namespace
