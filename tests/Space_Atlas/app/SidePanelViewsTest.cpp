/*
 * These tests cover the resizable side panel, the run-once helper and the two progress spinners.
 * For the panel, a drag on the handle changes a PanelWidthConstraint, which sets the panel's
 * width, and the chosen width goes to the defaults for the next launch. The window's width limits
 * what is applied without changing what was chosen. The spinners take their time from a clock that
 * the test supplies, so their angle can be checked exactly and no test has to wait.
 */
#include "Space_Atlas/app/PanelWidthConstraint.h"
#include "Space_Atlas/app/PerformOnce.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/scanning/QBProgressIndicator.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "VLCocoaPackage/ResizePanelViewDelegate.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

struct RecordingResizeDelegate : ResizePanelViewDelegate {
    QStringList calls;
    void resizePanelViewWillResize(QWidget&) override { calls << QStringLiteral("will"); }
    void resizePanelViewDidResize(QWidget&) override { calls << QStringLiteral("did"); }
};

// A window of a given width with the handle and the panel it resizes.
struct SidePanelTest : ::testing::Test {
    QTemporaryDir store;
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    QWidget window;
    QWidget* panel = new QWidget(&window);
    // The window owns panel and handle as their Qt parent and deletes them. It is declared after
    // the defaults, so it goes first and the handle never outlives the defaults it was given.
    ResizePanelView* handle = new ResizePanelView(defaults, &window);
    std::shared_ptr<PanelWidthConstraint> constraint = std::make_shared<PanelWidthConstraint>(panel);

    void SetUp() override
    {
        // Restoring comes before the constraint is handed to the handle, in the same order as at
        // load.
        ResizePanelView::restoreWidthWithConstraint(constraint.get(), defaults);
        handle->setConstraint(constraint);
        // Placed at x = 600 because drag() presses there.
        handle->setGeometry(600, 0, 6, 400);
    }

    void send(QEvent::Type type, double windowX, Qt::MouseButtons buttons)
    {
        const QPointF scene(windowX, 100);
        // The handle's position is read for each event, so the local point stays right even if the
        // handle has moved since the press.
        const QPointF local = scene - QPointF(handle->pos());
        QMouseEvent event(
            type, local, scene, handle->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    }

    // Presses at x = 600 in the window, drags by `dx` and lets go.
    void drag(double dx)
    {
        send(QEvent::MouseButtonPress, 600, Qt::LeftButton);
        send(QEvent::MouseMove, 600 + dx, Qt::LeftButton);
        // A release event lists the buttons still held after it, so none are given here.
        send(QEvent::MouseButtonRelease, 600 + dx, Qt::NoButton);
    }
};

TEST_F(SidePanelTest, FirstLaunchGivesTheDefaultWidthAndADragIsRemembered)
{
    window.resize(1440, 800);
    EXPECT_EQ(constraint->constant(), 311.0);
    EXPECT_EQ(panel->width(), 311);

    // The panel lies to the right of its handle, so dragging left widens it: 311 + 109 = 420.
    drag(-109);
    EXPECT_EQ(panel->width(), 420);
    EXPECT_EQ(defaults.doubleForKey(ResizePanelView::savePanelWidthKey), 420.0);

    // The next launch.
    QWidget otherPanel;
    PanelWidthConstraint relaunched(&otherPanel);
    ResizePanelView::restoreWidthWithConstraint(&relaunched, defaults);
    EXPECT_EQ(otherPanel.width(), 420);
}

TEST_F(SidePanelTest, DragLimitsByWindowWidth)
{
    struct Case {
        int windowWidth;
        double dx;
        double expected;
    };
    // The upper limit is the window's width minus 712, and it beats the lower limit of 311. At
    // 1440 a drag to 1311 stops at 728; at 1000 the limit is 288, below the usual minimum; at 600
    // it would be -112 and becomes 0.
    const Case cases[] = {
        { 1440, +200, 311.0 }, // never narrower than 311
        { 1440, -1000, 1440 - 712.0 }, // never wider than the window minus 712
        { 1000, -50, 288.0 }, // below 1023 points the upper limit wins
        { 600, -50, 0.0 }, // narrower than 712: no width, never a negative one
    };
    for (const Case& c : cases) {
        window.resize(c.windowWidth, 800);
        // The previous case leaves its own width behind, so each drag starts again from 311.
        constraint->setConstant(311.0);
        drag(c.dx);
        EXPECT_EQ(constraint->constant(), c.expected) << c.windowWidth << " " << c.dx;
        EXPECT_EQ(panel->width(), int(c.expected));
        EXPECT_EQ(defaults.doubleForKey(ResizePanelView::savePanelWidthKey), c.expected);
    }
}

// The chosen width and the applied width are separate. A narrow window squeezes the panel for a
// while, but the choice survives and returns when there is room, and only a drag replaces it.
TEST_F(SidePanelTest, TheWindowBoundsTheRestoredWidthAndEveryResize)
{
    defaults.setDouble(ResizePanelView::savePanelWidthKey, 900.0);
    // At load: the stored width, handed to the handle, in a window yet to be shown.
    ResizePanelView::restoreWidthWithConstraint(constraint.get(), defaults);
    handle->setConstraint(constraint);
    window.resize(1023, 600);
    window.show();
    EXPECT_EQ(constraint->constant(), 311.0) << "1023 - 712";

    struct Case {
        int windowWidth;
        double expected;
    };
    // Each limit in numbers: 788, 1288, 388, 188 and 728. Only the second exceeds the stored 900,
    // so only there is the full choice applied.
    const Case cases[] = {
        { 1500, 1500 - 712.0 },
        { 2000, 900.0 }, // wide enough again: the width chosen comes back
        { 1100, 1100 - 712.0 },
        { 900, 900 - 712.0 }, // the upper limit wins over 311
        { 1440, 1440 - 712.0 },
    };
    for (const Case& c : cases) {
        window.resize(c.windowWidth, 600);
        // Lets resize events that are still queued arrive before the width is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(constraint->constant(), c.expected) << c.windowWidth;
        EXPECT_EQ(panel->width(), int(c.expected)) << c.windowWidth;
    }
    EXPECT_EQ(defaults.doubleForKey(ResizePanelView::savePanelWidthKey), 900.0) << "resizing stores nothing";

    // A drag chooses the width that later resizes keep to.
    drag(+228); // 728 to 500
    EXPECT_EQ(constraint->constant(), 500.0);
    // The limit is now 388, below the chosen 500. At 2000 the panel goes back to 500 and not to
    // the earlier 900, so the drag did replace the choice.
    window.resize(1100, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(constraint->constant(), 388.0);
    window.resize(2000, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(constraint->constant(), 500.0);
}

TEST_F(SidePanelTest, DelegateHearsStartAndEndAndMovesWithoutPressChangeNothing)
{
    auto delegate = std::make_shared<RecordingResizeDelegate>();
    handle->setDelegate(delegate);
    window.resize(1440, 800);
    // The pointer passes over the handle with no button held. It must neither move the panel nor
    // reach the delegate: the list below has room for the one real drag only.
    send(QEvent::MouseMove, 500, Qt::NoButton);
    EXPECT_EQ(constraint->constant(), 311.0);
    drag(-20);
    EXPECT_EQ(delegate->calls, (QStringList { QStringLiteral("will"), QStringLiteral("did") }));
}

// A stored width outside the valid range is dropped in favour of 311, not pulled to the nearest
// limit. The largest widget size is accepted and one more than that is not.
TEST_F(SidePanelTest, DamagedOrOutOfRangeStoredWidthsAreIgnored)
{
    struct Case {
        const char* name;
        std::function<void(platform::UserDefaults&)> store;
        double expected;
    };
    const QString key = ResizePanelView::savePanelWidthKey;
    // The range has to be checked before any conversion to int: 4294967296 is 2 to the power of 32
    // and could wrap to 0, and infinity has no int value at all. The row after the widest widget
    // also shows that the default is set afresh, since the width before it was not 311.
    const Case cases[] = {
        { "text", [&](platform::UserDefaults& d) { d.setString(key, QStringLiteral("wide")); }, 311.0 },
        { "negative", [&](platform::UserDefaults& d) { d.setDouble(key, -40.0); }, 311.0 },
        { "whole number", [&](platform::UserDefaults& d) { d.setInteger(key, 400); }, 400.0 },
        { "widest widget", [&](platform::UserDefaults& d) { d.setDouble(key, QWIDGETSIZE_MAX); },
            QWIDGETSIZE_MAX },
        { "wider than a widget", [&](platform::UserDefaults& d) { d.setDouble(key, QWIDGETSIZE_MAX + 1.0); },
            311.0 },
        { "beyond int", [&](platform::UserDefaults& d) { d.setDouble(key, 4294967296.0); }, 311.0 },
        { "huge", [&](platform::UserDefaults& d) { d.setDouble(key, 1e300); }, 311.0 },
        { "huge whole number", [&](platform::UserDefaults& d) { d.setInteger(key, qint64(1) << 40); },
            311.0 },
        { "infinite",
            [&](platform::UserDefaults& d) { d.setDouble(key, std::numeric_limits<double>::infinity()); },
            311.0 },
    };
    for (const Case& c : cases) {
        c.store(defaults);
        ResizePanelView::restoreWidthWithConstraint(constraint.get(), defaults);
        EXPECT_EQ(constraint->constant(), c.expected) << c.name;
        EXPECT_EQ(panel->maximumWidth(), int(c.expected)) << c.name;
    }
    // A missing constraint is accepted and nothing happens.
    ResizePanelView::restoreWidthWithConstraint(nullptr, defaults);
}

// Setting a width directly limits it to the widest widget, whereas restoring a stored one that is
// too wide falls back to the default.
TEST(PanelWidthConstraintTest, AWidthBeyondAnyWidgetStopsAtTheWidest)
{
    QWidget panel;
    PanelWidthConstraint constraint(&panel);
    constraint.setConstant(1e300);
    EXPECT_EQ(constraint.constant(), double(QWIDGETSIZE_MAX));
    EXPECT_EQ(panel.maximumWidth(), QWIDGETSIZE_MAX);
}

TEST(PerformOnceTest, RunsOnlyAtTheFirstCallAlsoAcrossLaunches)
{
    QTemporaryDir store;
    const QString file = store.filePath(QStringLiteral("defaults.json"));
    int runs = 0;
    {
        // The block ends the life of this object before the file is opened again, so the later one
        // can know about "welcome" only from what was saved.
        platform::UserDefaults defaults(file);
        EXPECT_TRUE(PerformOnce::performOnceAtPoint(
            QStringLiteral("welcome"), [&] { ++runs; }, defaults));
        EXPECT_FALSE(PerformOnce::performOnceAtPoint(
            QStringLiteral("welcome"), [&] { ++runs; }, defaults));
        EXPECT_TRUE(PerformOnce::performOnceAtPoint(
            QStringLiteral("other"), [&] { ++runs; }, defaults));
    }
    platform::UserDefaults relaunched(file);
    EXPECT_FALSE(PerformOnce::performOnceAtPoint(
        QStringLiteral("welcome"), [&] { ++runs; }, relaunched));
    // One run for "welcome" and one for "other": each name is remembered by itself.
    EXPECT_EQ(runs, 2);
}

TEST(VCGProgressIndicatorTest, TurnsWhileAnimatingAndHidesWhenStopped)
{
    QWidget first;
    QWidget second;
    double seconds = 5.0;
    auto* spinner = new VCGProgressIndicator(&first);
    spinner->setClock([&] { return seconds; });
    EXPECT_TRUE(spinner->isHidden());

    spinner->startAnimation();
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_TRUE(spinner->isRotating());
    // Half of the 0.6 seconds that a turn takes, hence 180 degrees.
    seconds += 0.3;
    EXPECT_DOUBLE_EQ(spinner->rotation(), 180.0);

    // Moving to another parent restarts the turn from the current time but does not stop it.
    spinner->setParent(&second);
    EXPECT_TRUE(spinner->isRotating());
    EXPECT_DOUBLE_EQ(spinner->rotation(), 0.0) << "turns again from the start in the new window";

    spinner->stopAnimation();
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_FALSE(spinner->isRotating());
    // Time goes on, but a stopped spinner stays at 0.
    seconds += 0.1;
    EXPECT_DOUBLE_EQ(spinner->rotation(), 0.0);
}

// Light in each quarter of a grab: top-left, top-right, bottom-right, bottom-left.
std::array<double, 4> quarterLight(const QImage& image)
{
    std::array<double, 4> light {};
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Doubling avoids rounding: at a width of 20, columns 0 to 9 are left and 10 to 19
            // right. With an odd width the middle column goes to the right.
            const bool right = 2 * x >= w;
            const bool bottom = 2 * y >= h;
            // Numbered clockwise from the top left, so adding one modulo four gives the next
            // quarter round the clock.
            const int quarter = bottom ? (right ? 2 : 3) : (right ? 1 : 0);
            light[quarter] += image.pixelColor(x, y).lightnessF();
        }
    }
    return light;
}

template <typename Spinner> struct SpinnerTurnTest : ::testing::Test {
};
using Spinners = ::testing::Types<VCGProgressIndicator, QBProgressIndicator>;
// Runs the same test for both spinner classes, which therefore have to share the interface it
// uses.
TYPED_TEST_SUITE(SpinnerTurnTest, Spinners);

TYPED_TEST(SpinnerTurnTest, TurnsClockwiseOnceEverySixTenthsOfASecond)
{
    QWidget backdrop;
    // A black, filled backdrop adds no light of its own, so the sums measure the spinner alone.
    backdrop.setAutoFillBackground(true);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, Qt::black);
    backdrop.setPalette(palette);
    backdrop.resize(60, 60);
    auto* spinner = new TypeParam(&backdrop);
    spinner->setGeometry(20, 20, 20, 20);
    double seconds = 0.0;
    spinner->setClock([&] { return seconds; });
    spinner->setAnimate(true);
    backdrop.show();

    const auto grabbed = [&] { return backdrop.grab(spinner->geometry()).toImage(); };
    const std::array<double, 4> still = quarterLight(grabbed());
    // 0.15 of 0.6 seconds is a quarter, so 90 degrees. The light that was in the top left should
    // now be in the top right, with a tolerance for redrawing at another angle.
    seconds = 0.15; // a quarter turn
    EXPECT_DOUBLE_EQ(spinner->rotation(), 90.0);
    const std::array<double, 4> turned = quarterLight(grabbed());
    // Clockwise, each quarter's picture has moved on to the next quarter round the clock.
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_NEAR(turned[(quarter + 1) % 4], still[quarter], 1.0) << quarter;
    // The picture is not the same all round, so a turn the other way would show.
    EXPECT_GT(
        *std::max_element(still.begin(), still.end()) - *std::min_element(still.begin(), still.end()), 5.0);

    // The angle wraps after a full turn: 0.6 gives 0 again and 0.75 gives the same 90 as 0.15. The
    // comparison is approximate because these fractions are not exact in binary.
    seconds = 0.6;
    EXPECT_NEAR(spinner->rotation(), 0.0, 1e-9) << "a full turn";
    seconds = 0.75;
    EXPECT_NEAR(spinner->rotation(), 90.0, 1e-9);
    spinner->setAnimate(true); // written again: the turn goes on
    EXPECT_NEAR(spinner->rotation(), 90.0, 1e-9);
}

} // namespace
