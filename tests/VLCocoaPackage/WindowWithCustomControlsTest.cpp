/*
 * Shows real windows and checks what their row of close, minimise and zoom buttons looks like and
 * does. Most tests start from a fixture that shows an active 320 by 200 window over white content
 * with the pointer parked elsewhere, so hover and colour start from a known state. From there a
 * test changes activation, window state, style mask or button action, then reads back image names,
 * geometry or grabbed pixels. Window state changes arrive as events, so the tests that change it
 * by click or call process events before they read the result.
 */
#include "VLCocoaPackage/WindowWithCustomControls.h"
#include "VLCocoaPackage/BorderedView.h"
#include "VLCocoaPackage/ColoredView.h"
#include "VLCocoaPackage/DisableTitledFor10_14.h"
#include "VLCocoaPackage/HoverCustomButton.h"

#include "KitWindowTesting.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Kind = WindowWithCustomControls::WindowButton;
// With every capability set, all three buttons are shown and in colour while the window is active,
// which is the starting point the fixture needs. Tests about absent capabilities pass a smaller
// mask.
constexpr unsigned allCapabilities = WindowWithCustomControls::Titled | WindowWithCustomControls::Closable
    | WindowWithCustomControls::Miniaturizable | WindowWithCustomControls::Resizable;

// A button without an image gives an empty name, so a missing image fails the comparison with a
// readable message instead of dereferencing null.
QString mainName(const WindowWithCustomControls& window, Kind kind)
{
    const ImagePtr& image = window.button(kind)->mainImage();
    return image ? image->name() : QString();
}

QString hoveredName(const WindowWithCustomControls& window, Kind kind)
{
    const ImagePtr& image = window.button(kind)->hoveredImage();
    return image ? image->name() : QString();
}

// The window is a member, so each test gets a new one and it closes with the test. The content
// pointer is only borrowed: the view is handed to the window in the constructor and the fixture
// never deletes it.
class TitleBarWindow : public ::testing::Test {
protected:
    explicit TitleBarWindow(unsigned mask = allCapabilities)
        : window(mask)
    {
        content = new ColoredView;
        content->setBackgroundColor(Qt::white);
        window.setContentView(content);
    }
    void SetUp() override
    {
        // The pointer is shared by all tests in the process. It is moved off before the window
        // appears, so no button starts hovered, and again in TearDown, so the next test does not
        // inherit this one's position.
        kittest::pointAway();
        // A fatal failure in SetUp() keeps the test body from running, so no test checks button
        // colours on a window that never became active.
        ASSERT_TRUE(kittest::showActive(window, QRect(100, 100, 320, 200)));
    }
    void TearDown() override { kittest::pointAway(); }

    WindowWithCustomControls window;
    ColoredView* content;
};

TEST_F(TitleBarWindow, AnActiveWindowShowsColouredButtonsAndAnInactiveOneGrey)
{
    EXPECT_EQ(mainName(window, Kind::Close), "window_btn_red");
    EXPECT_EQ(hoveredName(window, Kind::Close), "window_btn_red_select");
    EXPECT_EQ(mainName(window, Kind::Miniaturize), "window_btn_yellow");
    EXPECT_EQ(hoveredName(window, Kind::Miniaturize), "window_btn_yellow_select");
    EXPECT_EQ(mainName(window, Kind::Zoom), "window_btn_green");
    EXPECT_EQ(hoveredName(window, Kind::Zoom), "window_btn_green_select");

    // The colours depend on the window being active. Once it is not, the main and hovered images
    // are the same grey one, so hovering can no longer change what is drawn.
    kittest::deactivateAllWindows();
    for (Kind kind : { Kind::Close, Kind::Miniaturize, Kind::Zoom }) {
        EXPECT_EQ(mainName(window, kind), "window_btn_0");
        EXPECT_EQ(hoveredName(window, kind), "window_btn_0");
    }
    kittest::pointAt(window.button(Kind::Close), { 6, 6 });
    EXPECT_EQ(window.button(Kind::Close)->image()->name(), "window_btn_0") << "hovered or not";
}

TEST_F(TitleBarWindow, TheRowSitsAtItsOffsetsWithEightPointsBetweenButtons)
{
    QWidget* row = window.stackView();
    EXPECT_EQ(row->parentWidget(), content);
    EXPECT_EQ(row->pos(), QPoint(24, 24));
    // Geometry is relative to the row. Each button is 12 wide and the gap is 8, so the left edges
    // fall at 0, 12 + 8 = 20 and 20 + 12 + 8 = 40.
    EXPECT_EQ(window.button(Kind::Close)->geometry(), QRect(0, 0, 12, 12));
    EXPECT_EQ(window.button(Kind::Miniaturize)->geometry(), QRect(20, 0, 12, 12));
    EXPECT_EQ(window.button(Kind::Zoom)->geometry(), QRect(40, 0, 12, 12));

    window.setControlsTop(10);
    window.setControlsLeading(16);
    EXPECT_EQ(row->pos(), QPoint(16, 10)) << "moves at once";

    // Set before a content view, an offset applies when the content view comes.
    WindowWithCustomControls other;
    // Only the top offset is set here, so the leading one keeps its default of 24 and the row
    // lands at (24, 5).
    other.setControlsTop(5);
    auto* otherContent = new QWidget;
    other.setContentView(otherContent);
    EXPECT_EQ(other.stackView()->pos(), QPoint(24, 5));
}

TEST_F(TitleBarWindow, ItGrabsToTheButtonsColoursOverItsContent)
{
    const QImage image = kittest::grabImage(window);
    // The row starts at (24, 24) and a button is 12 across, so adding 6 samples the middle of the
    // close button. The bounds accept any clearly red pixel instead of one exact shade.
    const QColor close = image.pixelColor(24 + 6, 24 + 6);
    EXPECT_GT(close.red(), 200);
    EXPECT_LT(close.green(), 140);
    // Zoom starts at 40 in the row, so 46 is its middle column. The sample is taken near the top
    // edge, at y = 26, not at the centre.
    const QColor zoom = image.pixelColor(24 + 46, 24 + 1 + 1);
    EXPECT_GT(zoom.green(), 150);
    EXPECT_LT(zoom.red(), 150);
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::white));

    kittest::deactivateAllWindows();
    const QColor grey = kittest::grabImage(window).pixelColor(24 + 6, 24 + 6);
    // In a grey the three channels are nearly equal, so comparing them with each other needs no
    // exact shade.
    EXPECT_NEAR(grey.red(), grey.green(), 4);
    EXPECT_NEAR(grey.green(), grey.blue(), 4);
}

TEST_F(TitleBarWindow, AWindowOfKitViewsGrabsToTheirColours)
{
    auto* panel = new BorderedView(content);
    panel->setGeometry(40, 60, 80, 40);
    panel->setFillColor(Qt::blue);
    panel->setBorderColor(Qt::black);
    panel->setBorderWidth(2);
    panel->setCornerRadius(6);
    auto* button = new HoverCustomButton(content);
    button->setGeometry(160, 70, 20, 20);
    button->setImagePosition(CustomButton::ImagePosition::ImageOnly);
    // The button is built in code, so this set-up call is made by hand, before the images are
    // given.
    button->awakeFromNib();
    // The third image is left null. The last checks of this test show the result: when disabled,
    // the button paints its first image faded.
    button->set(
        kittest::solidImage(Qt::red, { 20, 20 }), kittest::solidImage(Qt::green, { 20, 20 }), nullptr);
    // Qt keeps a child hidden when it is added to a parent that is already visible, so both views
    // need their own show().
    panel->show();
    button->show();

    // Grabs the window anew on each call, so every reading sees the current hover and enabled
    // state.
    auto pixel = [&](int x, int y) { return kittest::grabImage(window).pixelColor(x, y); };
    EXPECT_EQ(pixel(80, 80), QColor(Qt::blue));
    EXPECT_EQ(pixel(40, 80), QColor(Qt::black));
    // The corner arc has radius 6 around (46, 66). The middle of this pixel, (41.5, 61.5), is
    // about 6.4 away from that point, so it lies outside the border and the white content shows
    // through.
    EXPECT_EQ(pixel(41, 61), QColor(Qt::white)) << "outside the rounded corner";
    EXPECT_EQ(pixel(170, 80), QColor(Qt::red));

    kittest::pointAt(button, { 10, 10 });
    EXPECT_EQ(pixel(170, 80), QColor(Qt::green));
    button->setEnabled(false);
    const QColor faded = pixel(170, 80);
    EXPECT_EQ(faded.red(), 255);
    // Pure red has no green, so half of it over white gives 0.5 * 0 + 0.5 * 255, about 128. The
    // red channel is 255 in both layers and stays full.
    EXPECT_NEAR(faded.green(), 128, 2) << "the normal image at half alpha over white";
    EXPECT_NEAR(faded.blue(), 128, 2);
}

TEST_F(TitleBarWindow, FullScreenChangesTheMinimiseAndZoomImages)
{
    window.showFullScreen();
    QCoreApplication::processEvents();
    // The mask has to report full screen before the images are compared, as they would otherwise
    // be checked against the normal state.
    ASSERT_TRUE(window.styleMask() & WindowWithCustomControls::FullScreen);
    EXPECT_EQ(mainName(window, Kind::Miniaturize), "window_btn_0");
    // Minimising is greyed in full screen, hovered or not, while zoom keeps its green image and
    // swaps just the hovered one.
    EXPECT_EQ(hoveredName(window, Kind::Miniaturize), "window_btn_0");
    EXPECT_EQ(mainName(window, Kind::Zoom), "window_btn_green");
    EXPECT_EQ(hoveredName(window, Kind::Zoom), "window_btn_green_select-2");
    EXPECT_EQ(hoveredName(window, Kind::Close), "window_btn_red_select");

    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.styleMask() & WindowWithCustomControls::FullScreen);
    EXPECT_EQ(mainName(window, Kind::Miniaturize), "window_btn_yellow");
}

TEST_F(TitleBarWindow, TheZoomButtonMaximisesAndRestoresAndLeavesFullScreenToItsKey)
{
    kittest::pointAt(window.button(Kind::Zoom), { 6, 6 });
    EXPECT_EQ(window.button(Kind::Zoom)->image()->name(), "window_btn_green_select");
    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(window.button(Kind::Zoom)->image()->name(), "window_btn_green_select") << "Alt changes nothing";
    QTest::keyRelease(&window, Qt::Key_Alt, Qt::NoModifier);

    QTest::mouseClick(window.button(Kind::Zoom), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_FALSE(window.isFullScreen());
    QTest::mouseClick(window.button(Kind::Zoom), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());

    // Clicking zoom toggled maximising above and never entered full screen. Full screen is entered
    // here by a direct call, after which the same click means leaving it.
    window.toggleFullScreen();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isFullScreen()) << "the full-screen key";
    QTest::mouseClick(window.button(Kind::Zoom), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen()) << "the button leaves full screen";
}

TEST_F(TitleBarWindow, ButtonsRunTheirTargetsActionsWhileTheTargetLives)
{
    int runs = 0;
    // The target stands for the action's lifetime. Once it is destroyed the stored action no
    // longer runs, so the second click leaves the count at 1.
    auto target = std::make_unique<QObject>();
    window.setTarget(
        target.get(), [&] { ++runs; }, Kind::Close);
    QTest::mouseClick(window.button(Kind::Close), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(window.isVisible()) << "the new action replaced closing";
    target.reset();
    QTest::mouseClick(window.button(Kind::Close), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(runs, 1);

    window.setTarget(nullptr, {}, Kind::Close);
    // A null target means there is no lifetime to follow: the action runs for as long as it is
    // set. Here it closes the window, which proves that it ran.
    window.setTarget(
        nullptr, [&] { window.close(); }, Kind::Close);
    QTest::mouseClick(window.button(Kind::Close), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TitleBarWindow, ViewsAddedToTheContentLaterLeaveTheButtonsOnTop)
{
    // A view that fills the content and takes every press, added after the row.
    auto* cover = new ColoredView;
    cover->setBackgroundColor(Qt::blue);
    auto* fill = new QVBoxLayout(content);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(cover);
    // Qt stacks a new child above its earlier siblings, so this view would hide the buttons and
    // take their clicks unless the row is brought back to the top.
    auto* late = new ColoredView(content);
    late->setBackgroundColor(Qt::blue);
    late->setGeometry(content->rect());
    late->show();
    QCoreApplication::processEvents();

    for (Kind kind : { Kind::Close, Kind::Miniaturize, Kind::Zoom }) {
        CustomControlButton* button = window.button(kind);
        const QPoint centre = button->mapTo(&window, button->rect().center());
        // childAt() returns the topmost child at the point, so this fails if either blue view
        // covers the button.
        EXPECT_EQ(window.childAt(centre), button);
        kittest::pointAt(button, button->rect().center());
        EXPECT_TRUE(button->isHovered());
        EXPECT_EQ(button->image(), button->hoveredImage());
    }
    // Clicked through the window, as the pointer does: the press finds the button.
    int runs = 0;
    window.setTarget(
        nullptr, [&] { ++runs; }, Kind::Miniaturize);
    CustomControlButton* minimise = window.button(Kind::Miniaturize);
    // The click goes to the native window and not to the widget. Sent to the widget, it would skip
    // the search for the view under the pointer and pass even with the button covered.
    QTest::mouseClick(
        window.windowHandle(), Qt::LeftButton, {}, minimise->mapTo(&window, minimise->rect().center()));
    EXPECT_EQ(runs, 1);
    const QColor close = kittest::grabImage(window).pixelColor(24 + 6, 24 + 6);
    EXPECT_GT(close.red(), 200) << "drawn over the later views";
}

TEST_F(TitleBarWindow, TheDefaultCloseActionClosesTheWindow)
{
    QTest::mouseClick(window.button(Kind::Close), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TitleBarWindow, AfterAClickThatMinimisesTheHoverIsDropped)
{
    window.setTarget(
        nullptr, [&] { window.showMinimized(); }, Kind::Miniaturize);
    CustomControlButton* button = window.button(Kind::Miniaturize);
    kittest::pointAt(button, { 6, 6 });
    ASSERT_TRUE(button->isHovered());
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_TRUE(window.isMinimized());
    // The hover is dropped some time after the click, so the test polls for it instead of checking
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button->isHovered(); }));
    EXPECT_EQ(button->image(), button->mainImage());
}

class WindowWithoutCapabilities : public TitleBarWindow {
protected:
    WindowWithoutCapabilities()
        : TitleBarWindow(WindowWithCustomControls::Titled | WindowWithCustomControls::Closable)
    {
    }
};

TEST_F(WindowWithoutCapabilities, MissingCapabilitiesHideTheirButtonsUntilAdded)
{
    // isHidden() reports whether the button itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(window.button(Kind::Close)->isHidden());
    EXPECT_TRUE(window.button(Kind::Miniaturize)->isHidden());
    EXPECT_TRUE(window.button(Kind::Zoom)->isHidden());
    EXPECT_EQ(window.stackView()->width(), 12);

    window.setStyleMask(window.styleMask() | WindowWithCustomControls::Resizable);
    EXPECT_FALSE(window.button(Kind::Zoom)->isHidden());
    EXPECT_EQ(mainName(window, Kind::Zoom), "window_btn_green");
    // A hidden button takes neither width nor spacing: close and zoom give 12 + 8 + 12 = 32,
    // although minimise sits between them in the row.
    EXPECT_EQ(window.stackView()->width(), 32);

    Tabs::disableTitledFor10_14(&window);
    EXPECT_TRUE(window.styleMask() & WindowWithCustomControls::Titled) << "not that system";
}

// Closable alone is not enough: without Titled the close button has no default action, so the
// click leaves the window open.
TEST(WindowWithCustomControls, AnUntitledWindowHasNoStandardActionsToTakeOver)
{
    WindowWithCustomControls window(WindowWithCustomControls::Closable);
    window.setContentView(new QWidget);
    ASSERT_TRUE(kittest::showActive(window));
    QTest::mouseClick(window.button(Kind::Close), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(window.isVisible());
}

} // namespace
