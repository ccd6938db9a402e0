/*
 * Shows plain windows as sheets over a root window and checks how long the controller lives and
 * how a sheet ends. While a sheet is showing, the controller stays alive without outside owners;
 * ending the sheet, or destroying the root, hides it, runs the completion once and lets the
 * controller go. Weak pointers are used to observe this without prolonging that life.
 */
#include "VLCocoaPackage/CustomSheetController.h"
#include "VLCocoaPackage/ChildWindows.h"
#include "VLCocoaPackage/NotEventTransparentView.h"

#include "KitWindowTesting.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CustomSheetControllerTest, KeepsItselfAliveWhileShowingAndClosesOnce)
{
    QWidget root;
    ASSERT_TRUE(kittest::showActive(root, { 100, 100, 800, 600 }));
    QWidget sheet, other;
    sheet.resize(400, 300);
    int completions = 0;
    std::weak_ptr<CustomSheetController> weak;
    {
        auto controller = CustomSheetController::create(&root, [&] { ++completions; });
        controller->beginSheetWithWindow(&sheet);
        controller->beginSheetWithWindow(&other); // one sheet per controller
        weak = controller;
    }
    // The block above dropped the test's only strong reference, so whatever keeps the controller
    // alive now is tied to the sheet.
    ASSERT_FALSE(weak.expired()) << "the shown sheet keeps its controller";
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(other.isVisible());
    // The sheet is centred on its root: x is 100 + (800 - 400) / 2 = 300 and y is 100 + (600 -
    // 300) / 2 = 250.
    EXPECT_EQ(sheet.frameGeometry().topLeft(), QPoint(300, 250));
    EXPECT_EQ(root.findChildren<NotEventTransparentView*>().size(), 1);

    // The temporary from lock holds the controller until endSheet has returned; it is gone by the
    // next line, where the pointer can expire.
    weak.lock()->endSheet();
    EXPECT_TRUE(weak.expired()) << "released once its sheet is closed";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(root.findChildren<NotEventTransparentView*>().isEmpty());
    EXPECT_TRUE(ChildWindows::childWindows(&root).isEmpty());
}

TEST(CustomSheetControllerTest, TheSheetBecomesActiveAgainWhenItsRootDoes)
{
    QWidget root;
    ASSERT_TRUE(kittest::showActive(root, { 100, 100, 800, 600 }));
    QWidget sheet;
    sheet.resize(200, 100);
    auto controller = CustomSheetController::create(&root);
    controller->beginSheetWithWindow(&sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet, 2000));

    QWidget elsewhere;
    ASSERT_TRUE(kittest::showActive(elsewhere, { 1000, 0, 100, 100 }));
    ASSERT_FALSE(sheet.isActiveWindow());
    QEvent activate(QEvent::WindowActivate);
    // The event is sent by hand, so the root's handling of it is what must bring the sheet
    // forward.
    QApplication::sendEvent(&root, &activate);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet, 2000));
    controller->endSheet();
}

TEST(CustomSheetControllerTest, ARootDestroyedUnderItsSheetEndsTheSheet)
{
    auto root = std::make_unique<QWidget>();
    ASSERT_TRUE(kittest::showActive(*root));
    QWidget sheet;
    sheet.resize(100, 50);
    int completions = 0;
    std::weak_ptr<CustomSheetController> weak;
    {
        auto controller = CustomSheetController::create(root.get(), [&] { ++completions; });
        controller->beginSheetWithWindow(&sheet);
        weak = controller;
    }
    // Nobody calls endSheet here. The sheet belongs to the test and must only be hidden, not
    // destroyed along with the root.
    root.reset();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(weak.expired());
}

} // namespace
