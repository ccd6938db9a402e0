/*
 * Checks what the diagram shows while its window or side panel is being resized during a scan. A
 * window resize is played as two pairs of calls: one suspends and resumes the pulse, the other
 * hides and shows the focus frame and the hint. The side panel's handle triggers the second pair
 * alone. LiveResizeScene puts a real view, its overlay and the controller into the state before a
 * resize, and the tests judge the result by the overlay's flags, the background's alpha, the hint
 * counters and rendered pixels.
 */
#include "PointerFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/AnimView.h"
#include "Space_Atlas/diagram/RadialView.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A volume being scanned, shown in an 800 x 600 view with its overlay, its background
// picture and the pulse running; the pointer on the file "b" of ring 1 (0.5 to 1.0).
struct LiveResizeScene {
    PointerHarness harness;
    RadialView view;
    QWidget background;
    DiagramTree volume { "/mnt/disk", 1000, 0 };
    // These references are initialised in the order of declaration, so harness and view have to
    // stand above them.
    RadialController& controller = *harness.controller;
    AnimView& overlay = *view.animView();

    LiveResizeScene()
    {
        view.resize(800, 600);
        view.setController(harness.controller);
        scanDisplayOf(controller).background().setPanel(&background);
        DiagramTree::file(volume.root, "a", 500);
        DiagramTree::file(volume.root, "b", 500);
        volume.finish();
        // Set before the root is shown and the pulse started, as the pulse belongs to the root
        // whose path is being scanned.
        harness.treeController->processing = "/mnt/disk";
        controller.setRoot(volume.diagramRoot(), true, true);
        scanDisplayOf(controller).StartAnimation();
        // The pulse is restarted for the view's size on the next pass of the event loop; without
        // this the scene would begin with that restart still pending.
        QCoreApplication::processEvents();
        pointerOf(controller).operateMouseMoveFromRadialView(PointerHarness::at(0.75, 214));
    }

    // Renders the view with its child widgets, so the overlay is included. The window background
    // is left out and the picture starts transparent, so an unpainted pixel keeps an alpha of 0.
    QImage grab()
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // The white frame just outside the pointed sector's outer edge.
    bool showsFocusFrame()
    {
        // The rings end at radius 285, so 287 lies in the frame's outer half. The limits are loose
        // enough for smoothed edges.
        const QColor frame = grab().pixelColor(PointerHarness::at(0.75, 287).toPoint());
        return frame.alpha() > 200 && frame.red() > 230 && frame.green() > 230 && frame.blue() > 230;
    }

    // Running and visible are separate states of the overlay, and both are needed for a pulse on
    // screen.
    bool pulseOn() const { return overlay.isPulseRunning() && overlay.isPulseVisible(); }
};

} // namespace

// While the pulse runs the background picture has alpha 0, and without it 0.9999. Suspending
// therefore has to bring the picture back, and resuming has to hide it again.
TEST(RadialLiveResize, AWindowResizePausesThePulseAndHidesTheFocusUntilItEnds)
{
    LiveResizeScene scene;
    RadialController& controller = scene.controller;
    ASSERT_TRUE(scene.pulseOn());
    ASSERT_TRUE(scene.showsFocusFrame());
    EXPECT_EQ(scanDisplayOf(controller).background().alpha(), 0.0);
    // The scene's setup may already have moved the hint counters, so they are compared with
    // earlier readings and not with fixed numbers.
    const int hiddenBefore = scene.harness.hints->hidden;

    scanDisplayOf(controller).SuspendAnimation();
    scanDisplayOf(controller).hideSelectionDuringLiveResize();
    EXPECT_TRUE(scanDisplayOf(controller).isLiveResizing());
    EXPECT_FALSE(scene.overlay.isPulseRunning());
    EXPECT_FALSE(scene.overlay.isPulseVisible());
    EXPECT_EQ(scanDisplayOf(controller).background().alpha(), 0.9999);
    EXPECT_GT(scene.harness.hints->hidden, hiddenBefore);
    EXPECT_FALSE(scene.showsFocusFrame());

    // The walk goes on meanwhile: the rings grow, but neither the focus nor the hint returns.
    const int shownBefore = scene.harness.hints->shown;
    DiagramTree::file(scene.volume.root, "late", 100);
    scene.volume.recompute();
    scanDisplayOf(controller).UpdateRadialStructureDuringProcessByRoot(scene.volume.root);
    // The count of 500 + 500 + 100 bytes has passed the 1000 occupied bytes, and the total follows
    // the count.
    EXPECT_EQ(controller.scene().totalSize(), 1100);
    EXPECT_FALSE(scene.overlay.isSelectionLayerVisible());
    EXPECT_EQ(scene.harness.hints->shown, shownBefore);

    scanDisplayOf(controller).ResumeAnimation();
    scanDisplayOf(controller).showSelectionAfterLiveResize();
    EXPECT_FALSE(scanDisplayOf(controller).isLiveResizing());
    EXPECT_TRUE(scene.pulseOn());
    EXPECT_EQ(scanDisplayOf(controller).background().alpha(), 0.0);
    EXPECT_TRUE(scene.showsFocusFrame());
    // With the resize over, the next update of the scan may show the hint again.
    scanDisplayOf(controller).UpdateRadialStructureDuringProcessByRoot(scene.volume.root);
    EXPECT_GT(scene.harness.hints->shown, shownBefore);
}

// Resuming must look at the current state and not simply undo the suspension. Each case changes
// one condition between the two calls, and in each the pulse stays off and the background stays
// visible.
TEST(RadialLiveResize, ThePulseComesBackOnlyForARootStillBeingScanned)
{
    struct Case {
        const char* name;
        std::function<void(LiveResizeScene&)> duringResize;
    };
    const Case cases[] = {
        { "the walk ended", [](LiveResizeScene& scene) { scanDisplayOf(scene.controller).StopAnimation(); } },
        { "the scan moved to another folder",
            [](LiveResizeScene& scene) { scene.harness.treeController->processing = "/home"; } },
        { "the overlay was hidden", [](LiveResizeScene& scene) { scene.overlay.hide(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, because the change made during the resize would carry over to
        // the next one.
        LiveResizeScene scene;
        scanDisplayOf(scene.controller).SuspendAnimation();
        c.duringResize(scene);
        scanDisplayOf(scene.controller).ResumeAnimation();
        EXPECT_FALSE(scene.overlay.isPulseRunning());
        EXPECT_EQ(scanDisplayOf(scene.controller).background().alpha(), 0.9999);
    }

    // Without a pulse a resize leaves the background alone.
    LiveResizeScene scene;
    scanDisplayOf(scene.controller).StopAnimation();
    // Makes the background transparent with no pulse running, so a suspension that touched it
    // anyway would show up as a changed alpha.
    scanDisplayOf(scene.controller).showPanelsForScanning(true);
    scanDisplayOf(scene.controller).SuspendAnimation();
    EXPECT_EQ(scanDisplayOf(scene.controller).background().alpha(), 0.0);
}

// Dragging the side panel hides the focus frame but must leave the pulse and the background as
// they are, unlike a window resize.
TEST(RadialLiveResize, TheSidePanelHandleHidesTheFocusButKeepsThePulse)
{
    LiveResizeScene scene;
    // Called through the delegate interface, the way a resize handle reaches the scan display.
    ResizePanelViewDelegate& delegate = scanDisplayOf(scene.controller);
    QWidget handle;

    delegate.resizePanelViewWillResize(handle);
    EXPECT_TRUE(scanDisplayOf(scene.controller).isLiveResizing());
    EXPECT_FALSE(scene.showsFocusFrame());
    EXPECT_TRUE(scene.pulseOn());
    EXPECT_EQ(scanDisplayOf(scene.controller).background().alpha(), 0.0);

    delegate.resizePanelViewDidResize(handle);
    EXPECT_FALSE(scanDisplayOf(scene.controller).isLiveResizing());
    EXPECT_TRUE(scene.showsFocusFrame());
    EXPECT_TRUE(scene.pulseOn());
}
