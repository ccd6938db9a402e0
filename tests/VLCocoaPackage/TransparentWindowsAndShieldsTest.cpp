/*
 * Checks clear frameless windows, the centring of one window on another, dragging a window by its
 * background, and a shield that keeps input from the widgets beneath it. Most tests show a window,
 * wait until it is exposed and then compare geometry or send mouse input. Clicks and drags go
 * through the window handle, so Qt itself chooses the widget that receives them. The drag test
 * relies on DraggableWindow, which reports how far the window moved, and has to switch movability
 * on with WindowBackgroundMover first.
 */
#include "VLCocoaPackage/NSImageViewDraggable.h"
#include "VLCocoaPackage/NSVisualEffectViewDraggable.h"
#include "VLCocoaPackage/NSViewWindowDraggable.h"
#include "VLCocoaPackage/NSViewWindowNotDraggable.h"
#include "VLCocoaPackage/NotEventTransparentView.h"
#include "VLCocoaPackage/TransparentWindow.h"
#include "VLCocoaPackage/TransparentWindowContentView.h"
#include "VLCocoaPackage/TransparentWindowController.h"
#include "VLCocoaPackage/TransparentWindowKeyMainAcceptable.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TransparentWindowTest, IsFramelessAndClearWhateverStyleIsAsked)
{
    const QRect content(40, 50, 300, 200);
    // Title bar and close button are requested on purpose, to show that the window drops such
    // flags.
    TransparentWindow window(content, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(window.canBecomeKeyWindow());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without decoration the frame equals the rectangle passed to the constructor.
    EXPECT_EQ(window.frameGeometry(), content);

    // The subclass flips the key window answer and the focus flag together; the two must agree, or
    // a window that claims to become key could not take focus.
    TransparentWindowKeyMainAcceptable acceptable(content);
    EXPECT_TRUE(acceptable.canBecomeKeyWindow());
    EXPECT_TRUE(acceptable.canBecomeMainWindow());
    EXPECT_FALSE(acceptable.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(acceptable.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(TransparentWindowTest, TheControllerOwnsAClearWindowThatTakesTheParentsSize)
{
    TransparentWindowController controller;
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_TRUE(controller.window()->canBecomeKeyWindow());
    controller.window()->resize(640, 360);
    controller.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window()));
    EXPECT_EQ(controller.window()->frameGeometry().size(), QSize(640, 360));
    EXPECT_EQ(controller.contentView()->geometry(), QRect(0, 0, 640, 360));

    // Nothing of the clear window is painted.
    const QImage image = controller.window()->grab().toImage();
    // (320, 180) is the middle of the 640 by 360 window, a spot the content view covers.
    EXPECT_EQ(qAlpha(image.pixel(320, 180)), 0);
}

TEST(WindowCentringTest, CentresWholeFramesWithoutClamping)
{
    struct Case {
        QRect target;
        QSize own;
        QPoint expected;
    };
    // The expected corner is the target's origin plus half the difference in size. First row: 100
    // + (800 - 400) / 2 = 300 and 100 + (600 - 300) / 2 = 250. Second row: 100 + (800 - 1000) / 2
    // = 0 and 100 + (600 - 900) / 2 = -50, which must not be pulled back onto the screen.
    const Case cases[] = {
        { { 100, 100, 800, 600 }, { 400, 300 }, { 300, 250 } },
        { { 100, 100, 800, 600 }, { 1000, 900 }, { 0, -50 } }, // larger: before the target's origin
        { { -500, 20, 200, 100 }, { 100, 50 }, { -450, 45 } },
    };
    for (const Case& c : cases) {
        // Neither widget is shown, so its frame equals its geometry and the numbers need no
        // allowance for a title bar.
        QWidget target;
        target.setGeometry(c.target);
        QWidget own;
        own.resize(c.own);
        WindowCentring::placeInTheCenterOfTheWindow(&own, &target);
        EXPECT_EQ(own.frameGeometry().topLeft(), c.expected);
        EXPECT_EQ(own.size(), c.own);
    }
    QWidget target;
    WindowCentring::placeInTheCenterOfTheWindow(nullptr, &target); // no own window: nothing
}

TEST(WindowCentringTest, ShowingInTheCentreShowsThenPlaces)
{
    QWidget target;
    target.setGeometry(100, 100, 800, 600);
    QWidget own;
    own.resize(400, 300);
    WindowCentring::showWindowInTheCenter(&own, &target);
    EXPECT_TRUE(own.isVisible());
    // QRect centres are whole numbers, and even sizes round alike: without frames, 100 to 899 and
    // 300 to 699 both give 499.
    EXPECT_EQ(own.frameGeometry().center(), target.frameGeometry().center());
}

// A frameless window filled by a draggable view holding a plain label and a view that
// refuses to move the window.
struct DraggableWindow {
    DraggableWindow()
    {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(200, 200, 300, 200);
        draggable = new NSViewWindowDraggable(&window);
        draggable->setGeometry(0, 0, 300, 200);
        label = new QLabel("background", draggable);
        label->setGeometry(10, 10, 100, 40);
        notDraggable = new NSViewWindowNotDraggable(draggable);
        // In window coordinates this view spans x 150 to 249 and y 100 to 179, and the label
        // inside it x 160 to 209 and y 110 to 139. The drag test picks its press points from these
        // ranges.
        notDraggable->setGeometry(150, 100, 100, 80);
        inner = new QLabel("inside", notDraggable);
        inner->setGeometry(10, 10, 50, 30);
        window.show();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and can't
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Presses at `at` (window coordinates), drags by `by`, releases; answers the window's move.
    QPoint drag(QPoint at, QPoint by)
    {
        // Taken anew for each drag, since an earlier one may have left the window elsewhere.
        const QPoint start = window.pos();
        QWindow* handle = window.windowHandle();
        // The screen position has to be worked out before the press. With the window at (200,
        // 200), a press at (20, 20) dragged by (40, 25) ends at (260, 245) on screen. If the
        // window follows to (240, 225), that point is (20, 20) in window coordinates again, and
        // the release must be sent there.
        const QPoint pointer = handle->mapToGlobal(at + by);
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        QTest::mouseMove(handle, at + by);
        // The pointer stays where it went while the window may have moved under it.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(pointer));
        return window.pos() - start;
    }

    // Owns the widgets the pointers below refer to, directly or through their parents, so they
    // must not be deleted separately.
    QWidget window;
    NSViewWindowDraggable* draggable;
    QLabel* label;
    NSViewWindowNotDraggable* notDraggable;
    QLabel* inner;
};

TEST(WindowDraggingTest, OnlyDraggableBackgroundsMoveAMovableWindow)
{
    DraggableWindow fixture;
    EXPECT_EQ(fixture.drag({ 20, 20 }, { 40, 25 }), QPoint())
        << "the window is not movable by its background";

    WindowBackgroundMover::setMovableByWindowBackground(&fixture.window, true);
    // (250, 20) is right of the label, which ends at x = 109, and above the refusing view, which
    // starts at y = 100.
    EXPECT_EQ(fixture.drag({ 250, 20 }, { 40, 25 }), QPoint(40, 25)) << "the draggable view itself";
    EXPECT_EQ(fixture.drag({ 20, 20 }, { -30, 10 }), QPoint(-30, 10)) << "a plain label on it";
    // (240, 170) is inside the refusing view but clear of its label; (165, 115) below hits that
    // label, so the refusal has to hold for children too.
    EXPECT_EQ(fixture.drag({ 240, 170 }, { 40, 25 }), QPoint()) << "the view that refuses";
    EXPECT_EQ(fixture.drag({ 165, 115 }, { 40, 25 }), QPoint())
        << "a plain label inside the view that refuses";
}

TEST(WindowDraggingTest, ViewsAnswerTheirConstantDecision)
{
    // The views have no parent and are not shown, so the answers are checked apart from any window
    // setting.
    NSViewWindowDraggable draggable;
    NSImageViewDraggable image;
    NSViewWindowNotDraggable notDraggable;
    NSVisualEffectViewDraggable backdrop;
    EXPECT_TRUE(backdrop.mouseDownCanMoveWindow());
    EXPECT_TRUE(draggable.mouseDownCanMoveWindow());
    EXPECT_TRUE(image.mouseDownCanMoveWindow());
    EXPECT_FALSE(notDraggable.mouseDownCanMoveWindow());
}

// Counts the events that reach it from its children.
class RecordingParent : public QWidget {
public:
    // Qt hands a mouse or wheel event that a child ignores to its parent, so a count above 0 means
    // the child let it through.
    int presses = 0, wheels = 0, releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

TEST(NotEventTransparentViewTest, SwallowsClicksAndScrollsOverButtons)
{
    RecordingParent window;
    window.resize(300, 200);
    auto* button = new QPushButton("Press", &window);
    button->setGeometry(20, 20, 120, 40);
    // Created after the button, so it is stacked above it. It covers the whole window, including
    // (60, 40), which lies within the button's area.
    auto* shield = new NotEventTransparentView(&window);
    shield->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(60, 40));
    QWheelEvent wheel(QPointF(60, 40), QPointF(window.mapToGlobal(QPoint(60, 40))), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the shield: if it ignored the wheel, the event would go on to the window
    // and raise its count.
    QApplication::sendEvent(shield, &wheel);
    // Space would press a button that received it; delivered to the shield it must have no such
    // effect.
    QTest::keyClick(shield, Qt::Key_Space);

    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(window.presses, 0);
    EXPECT_EQ(window.releases, 0);
    EXPECT_EQ(window.wheels, 0);

    delete shield; // without the shield the same click reaches the button
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
    // Exactly one click shows that the position was right and that the earlier zero was the
    // shield's doing.
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
