/*
 * Checks how resizes of a shown window are grouped into one live resize, which begins with the
 * first size change and ends once settleMilliseconds pass without another. Both callbacks append
 * to calls, which the tests compare with the expected sequence. Widget events are real but the
 * settle time is fake, so events are processed before the clock is advanced.
 */
#include "support/FakeScheduler.h"

#include "Space_Atlas/app/WindowLiveResizeWatcher.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LiveResizeWatcherTest : ::testing::Test {
    FakeScheduler clock;
    QWidget window;
    QStringList calls;
    // Declared last, so it is destroyed before the window and clock it uses.
    std::unique_ptr<WindowLiveResizeWatcher> watcher = std::make_unique<WindowLiveResizeWatcher>(
        &window, clock, [this] { calls << QStringLiteral("will"); }, [this] { calls << QStringLiteral("did"); });

    void resize(int width)
    {
        window.resize(width, 300);
        QApplication::processEvents();
    }
};

const QStringList started { QStringLiteral("will") };
const QStringList ended { QStringLiteral("will"), QStringLiteral("did") };

TEST_F(LiveResizeWatcherTest, ResizesOfAShownWindowMakeOneLiveResizeEndingWhenTheyStop)
{
    // Sizing a hidden window, and the size it is first shown at, are no live resize.
    resize(400);
    window.show();
    QApplication::processEvents();
    clock.advance(1000);
    EXPECT_TRUE(calls.isEmpty());

    resize(500);
    EXPECT_EQ(calls, started);
    EXPECT_TRUE(watcher->isLiveResizing());
    // Each resize restarts the wait: the one at settle minus 100 moves the end to a full settle
    // time after itself.
    clock.advance(WindowLiveResizeWatcher::settleMilliseconds - 100);
    resize(520);
    clock.advance(WindowLiveResizeWatcher::settleMilliseconds - 1);
    EXPECT_EQ(calls, started);
    clock.advance(1);
    EXPECT_EQ(calls, ended);
    EXPECT_FALSE(watcher->isLiveResizing());

    // The next drag is a new one.
    resize(480);
    clock.advance(WindowLiveResizeWatcher::settleMilliseconds);
    EXPECT_EQ(calls, ended + ended);
}

TEST_F(LiveResizeWatcherTest, FullScreenInAndOutAreLiveResizesToo)
{
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();

    // Needs no drag: the size change alone starts it.
    window.showFullScreen();
    QApplication::processEvents();
    EXPECT_EQ(calls, started);
    clock.advance(WindowLiveResizeWatcher::settleMilliseconds);
    EXPECT_EQ(calls, ended);

    window.showNormal();
    QApplication::processEvents();
    clock.advance(WindowLiveResizeWatcher::settleMilliseconds);
    EXPECT_EQ(calls, ended + ended);
}

TEST_F(LiveResizeWatcherTest, AWatcherGoneBeforeTheEndCallsNothing)
{
    window.show();
    QApplication::processEvents();
    resize(500);
    // Destroyed mid-resize, the watcher drops its pending end and ignores later resizes.
    watcher.reset();
    clock.advance(WindowLiveResizeWatcher::settleMilliseconds);
    resize(600);
    EXPECT_EQ(calls, started);
}

} // namespace
