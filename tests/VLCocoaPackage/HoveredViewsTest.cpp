/*
 * Checks a view that reports hover changes to a closure and another that hands its repainting to
 * one. Most hover tests share a helper that opens an active window and logs each reported value,
 * so the sequence of true and false shows how many changes were reported. Tracking areas are
 * counted on a window that is not shown, and repainting is judged by comparing grabbed pixels.
 */
#include "VLCocoaPackage/NSHoveredView.h"
#include "VLCocoaPackage/VLUpdateLayerHandlingView.h"

#include "KitWindowTesting.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// An active window holding a hovered view at (50, 40) of 100 × 60, tracking from the start.
struct HoveredViewWindow {
    HoveredViewWindow()
    {
        view = new NSHoveredView(&window);
        view->setGeometry(50, 40, 100, 60);
        // The closure captures this; the QWidget member makes the struct impossible to copy or
        // move, so the pointer stays valid.
        view->setOnHoveredValueChanged([this](bool hovered) { calls << hovered; });
        view->awakeFromNib();
        kittest::pointAway();
        // A fatal ASSERT cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(kittest::showActive(window));
    }
    ~HoveredViewWindow() { kittest::pointAway(); }

    QWidget window;
    NSHoveredView* view;
    QList<bool> calls;
};

TEST(NSHoveredViewTest, CallsItsClosureOnRealChangesOnly)
{
    HoveredViewWindow fixture;
    kittest::pointAt(fixture.view, { 10, 10 });
    kittest::pointAt(fixture.view, { 20, 20 });
    EXPECT_TRUE(fixture.view->isHovered());
    // Two moves inside and this refresh find the same hover, so the log holds a single true.
    fixture.view->refreshHoverState();
    kittest::pointAway();
    EXPECT_FALSE(fixture.view->isHovered());
    EXPECT_EQ(fixture.calls, (QList<bool> { true, false }));
}

TEST(NSHoveredViewTest, DropsTheHoverWhenTheWindowIsDeactivated)
{
    HoveredViewWindow fixture;
    kittest::pointAt(fixture.view, { 10, 10 });
    kittest::deactivateAllWindows();
    EXPECT_FALSE(fixture.view->isHovered());
    EXPECT_EQ(fixture.calls, (QList<bool> { true, false }));

    // While the window is not active the area reports nothing and a re-evaluation finds no hover.
    kittest::pointAway();
    kittest::pointAt(fixture.view, { 30, 30 });
    fixture.view->refreshHoverState();
    EXPECT_FALSE(fixture.view->isHovered());
    EXPECT_EQ(fixture.calls.size(), 2);
}

TEST(NSHoveredViewTest, HidingKeepsTheHoverAndShowingAfterThePointerLeftDropsIt)
{
    HoveredViewWindow fixture;
    fixture.view->setResetHoverOnHiding(true);
    kittest::pointAt(fixture.view, { 10, 10 });
    fixture.view->hide();
    EXPECT_TRUE(fixture.view->isHovered()) << "hidden under the pointer in the active window";
    kittest::pointAway();
    fixture.view->show();
    EXPECT_FALSE(fixture.view->isHovered());
    EXPECT_EQ(fixture.calls, (QList<bool> { true, false }));
}

TEST(NSHoveredViewTest, TracksOnlyOnceLoadedOrSwitchedOn)
{
    QWidget window;
    auto* view = new NSHoveredView(&window);
    view->setGeometry(0, 0, 100, 100);
    EXPECT_TRUE(view->isTrackingEnable());
    view->updateTrackingAreas();
    EXPECT_TRUE(TrackingArea::areas(view).empty()) << "updating alone never makes the first area";
    // The flag is already true, but the setter must still act on it, since this call is what makes
    // the first area.
    view->setTrackingEnable(true);
    ASSERT_EQ(TrackingArea::areas(view).size(), 1u);
    EXPECT_EQ(TrackingArea::areas(view).front()->options(), 0x21u);
    view->setTrackingEnable(false);
    EXPECT_TRUE(TrackingArea::areas(view).empty());
}

TEST(VLUpdateLayerHandlingViewTest, HandsEachRepaintToItsClosure)
{
    VLUpdateLayerHandlingView view;
    view.resize(20, 20);
    EXPECT_TRUE(view.wantsUpdateLayer());
    // Taken before a closure is set, as the baseline for the last comparison.
    const QImage untouched = kittest::grabImage(view);

    int updates = 0;
    view.setOnUpdateLayer([&] {
        ++updates;
        // A painter can open on a widget only during its paint event, so the closure has to run
        // inside one.
        QPainter painter(&view);
        painter.fillRect(view.rect(), Qt::blue);
    });
    const QImage painted = kittest::grabImage(view);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(painted.pixel(10, 10), QColor(Qt::blue).rgb());

    view.setOnUpdateLayer({});
    EXPECT_EQ(kittest::grabImage(view), untouched);
}

} // namespace
