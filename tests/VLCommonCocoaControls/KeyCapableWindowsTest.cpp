/*
 * Checks two kinds of window that must take the keyboard even when created with a style mask of 0.
 * The tests create real windows, wait until they are active and then send keys, so they need a
 * platform that can activate windows. One kind replaces the style it is given, while the other
 * keeps it and leaves dismissal to its buttons and the program.
 */
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCommonCocoaControls/AlertWindowCanBecomeKeyWindow.h"
#include "VLCommonCocoaControls/WindowAppearance.h"
#include "VLCommonCocoaControls/WindowWithCustomControlsCanBecomeKeyWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Activation is granted by the window system some time after the request, so the result is waited
// for, up to two seconds. The window stays visible afterwards.
bool becomesActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, 2000);
}

TEST(KeyCapableWindows, ACustomControlsWindowIsAlwaysTitledAndClosableAndTakesTheKeyboard)
{
    WindowWithCustomControlsCanBecomeKeyWindow window(QRect(100, 100, 400, 300), /* borderless */ 0);
    EXPECT_EQ(
        window.styleMask(), unsigned(WindowWithCustomControls::Titled | WindowWithCustomControls::Closable));
    EXPECT_TRUE(WindowAppearance::hasShadow(&window));
    EXPECT_TRUE(WindowAppearance::titlebarAppearsTransparent(&window));
    EXPECT_TRUE(WindowAppearance::isTitleHidden(&window));
    EXPECT_FALSE(WindowAppearance::isOpaque(&window));
    EXPECT_EQ(WindowAppearance::backgroundColor(&window).alpha(), 0);
    EXPECT_TRUE(WindowBackgroundMover::isMovableByWindowBackground(&window));
    EXPECT_TRUE(window.canBecomeKeyWindow());
    EXPECT_TRUE(becomesActive(window));
}

TEST(KeyCapableWindows, AnAlertWindowKeepsItsStyleAndTakesTheKeyboardEvenBorderless)
{
    AlertWindowCanBecomeKeyWindow borderless(QRect(100, 100, 300, 200), 0);
    EXPECT_EQ(borderless.styleMask(), 0u);
    EXPECT_TRUE(borderless.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(borderless.canBecomeKeyWindow());
    EXPECT_TRUE(becomesActive(borderless));

    const unsigned titled = WindowWithCustomControls::Titled | WindowWithCustomControls::Closable;
    AlertWindowCanBecomeKeyWindow framed(QRect(100, 100, 300, 200), titled);
    EXPECT_EQ(framed.styleMask(), titled);
    EXPECT_FALSE(framed.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(KeyCapableWindows, AnAlertWindowNeverDismissesItself)
{
    AlertWindowCanBecomeKeyWindow window(QRect(100, 100, 300, 200), 0);
    ASSERT_TRUE(becomesActive(window));
    QTest::keyClick(&window, Qt::Key_Escape);
    // A plain QDialog would hide on either of these.
    window.reject();
    EXPECT_TRUE(window.isVisible()) << "without a key button, Escape and reject do nothing";

    QAbstractButton* escape = new QPushButton(&window);
    QAbstractButton* ret = new QPushButton(&window);
    int escapes = 0, returns = 0;
    QObject::connect(escape, &QAbstractButton::clicked, [&] { ++escapes; });
    QObject::connect(ret, &QAbstractButton::clicked, [&] { ++returns; });
    // The first button answers Escape, the second Return.
    window.setKeyEquivalentButtons(escape, ret);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Return);
    // Qt reports the keypad's Enter as a key of its own; both keys press the same button, hence
    // two returns.
    QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(window.isVisible());

    window.close();
    EXPECT_FALSE(window.isVisible()) << "the program's own close closes it";
    // Still one: closing from code does not click the Escape button.
    EXPECT_EQ(escapes, 1);
}

} // namespace
