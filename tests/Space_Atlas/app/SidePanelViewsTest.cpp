#include "Space_Atlas/app/PanelWidthConstraint.h"
#include "Space_Atlas/app/PerformOnce.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/app/ResizePanelViewDelegate.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RecordingResizeDelegate : ResizePanelViewDelegate {
    QStringList calls;
    void resizePanelViewWillResize(ResizePanelView&) override { calls << QStringLiteral("will"); }
    void resizePanelViewDidResize(ResizePanelView&) override { calls << QStringLiteral("did"); }
};

// A window of a given width with the handle and the panel it resizes.
struct SidePanelTest : ::testing::Test {
    QTemporaryDir store;
    platform::UserDefaults defaults { store.filePath(QStringLiteral("defaults.json")) };
    QWidget window;
    QWidget* panel = new QWidget(&window);
    ResizePanelView* handle = new ResizePanelView(defaults, &window);
    std::shared_ptr<PanelWidthConstraint> constraint = std::make_shared<PanelWidthConstraint>(panel);

    void SetUp() override
    {
        ResizePanelView::restoreWidthWithConstraint(constraint.get(), defaults);
        handle->setConstraint(constraint);
        handle->setGeometry(600, 0, 6, 400);
    }

    void send(QEvent::Type type, double windowX, Qt::MouseButtons buttons)
    {
        const QPointF scene(windowX, 100);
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
        send(QEvent::MouseButtonRelease, 600 + dx, Qt::NoButton);
    }
};

TEST_F(SidePanelTest, FirstLaunchGivesTheDefaultWidthAndADragIsRemembered)
{
    window.resize(1440, 800);
    EXPECT_EQ(constraint->constant(), 311.0);
    EXPECT_EQ(panel->width(), 311);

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
    const Case cases[] = {
        { 1440, +200, 311.0 }, // never narrower than 311
        { 1440, -1000, 1440 - 712.0 }, // never wider than the window minus 712
        { 1000, -50, 288.0 }, // below 1023 points the upper limit wins
        { 600, -50, 0.0 }, // narrower than 712: no width, never a negative one
    };
    for (const Case& c : cases) {
        window.resize(c.windowWidth, 800);
        constraint->setConstant(311.0);
        drag(c.dx);
        EXPECT_EQ(constraint->constant(), c.expected) << c.windowWidth << " " << c.dx;
        EXPECT_EQ(panel->width(), int(c.expected));
        EXPECT_EQ(defaults.doubleForKey(ResizePanelView::savePanelWidthKey), c.expected);
    }
}

TEST_F(SidePanelTest, DelegateHearsStartAndEndAndMovesWithoutPressChangeNothing)
{
    auto delegate = std::make_shared<RecordingResizeDelegate>();
    handle->setDelegate(delegate);
    window.resize(1440, 800);
    send(QEvent::MouseMove, 500, Qt::NoButton);
    EXPECT_EQ(constraint->constant(), 311.0);
    drag(-20);
    EXPECT_EQ(delegate->calls, (QStringList { QStringLiteral("will"), QStringLiteral("did") }));
}

TEST_F(SidePanelTest, DamagedStoredWidthsAreIgnored)
{
    const auto restored = [&] {
        ResizePanelView::restoreWidthWithConstraint(constraint.get(), defaults);
        return constraint->constant();
    };
    defaults.setString(ResizePanelView::savePanelWidthKey, QStringLiteral("wide"));
    EXPECT_EQ(restored(), 311.0);
    defaults.setDouble(ResizePanelView::savePanelWidthKey, -40.0);
    EXPECT_EQ(restored(), 311.0);
    defaults.setInteger(ResizePanelView::savePanelWidthKey, 400);
    EXPECT_EQ(restored(), 400.0);
    ResizePanelView::restoreWidthWithConstraint(nullptr, defaults);
}

TEST(PerformOnceTest, RunsOnlyAtTheFirstCallAlsoAcrossLaunches)
{
    QTemporaryDir store;
    const QString file = store.filePath(QStringLiteral("defaults.json"));
    int runs = 0;
    {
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
    EXPECT_EQ(runs, 2);
}

TEST(VCGProgressIndicatorTest, TurnsWhileAnimatingAndHidesWhenStopped)
{
    QWidget first;
    QWidget second;
    auto* spinner = new VCGProgressIndicator(&first);
    EXPECT_TRUE(spinner->isHidden());

    spinner->startAnimation();
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_TRUE(spinner->isRotating());

    spinner->setParent(&second);
    EXPECT_TRUE(spinner->isRotating());

    spinner->stopAnimation();
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_FALSE(spinner->isRotating());
}

} // namespace
