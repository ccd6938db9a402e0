/*
 * Checks the tools and news windows through their shared controllers: showing, closing and what
 * the delegates hear of it, then the place and colours of the plain window they use. The
 * controllers are shared by the whole process, so the tests close the windows they open.
 */
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/promotion/NewsDialogWC.h"
#include "Space_Atlas/promotion/VLCocoaPlainWindow.h"
#include "Space_Atlas/promotion/VLNewsManager.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RecordingToolsDelegate : GearloftDialogWCDelegate {
    int presented = 0;
    HTMLDownloader* toolsDialogWCDownloader(GearloftDialogWC&) override { return nullptr; }
    int willClose = 0;
    void toolsDialogWCWasPreseted(GearloftDialogWC&) override { ++presented; }
    void toolsDialogWCWillClose(GearloftDialogWC&) override { ++willClose; }
};

struct NewsDelegate : VLNewsManagerDelegate {
    bool allow = false;
    int shown = 0;
    bool canNewsBeAutoShown(AbstractNewsManager&) override { return allow; }
    void newsWereShown(AbstractNewsManager&) override { ++shown; }
};

} // namespace

TEST(GearloftDialogWCTest, ShowsOnePlainWindowAndTellsItsDelegate)
{
    auto delegate = std::make_shared<RecordingToolsDelegate>();
    GearloftDialogWC& tools = GearloftDialogWC::sharedController();
    EXPECT_EQ(&tools, &GearloftDialogWC::sharedController());
    tools.setDelegate(delegate);

    tools.pleaseShowWindow();
    QWidget* window = tools.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowTitle().isEmpty());
    tools.pleaseShowWindow();
    EXPECT_EQ(tools.window(), window);
    // The window is reused, but the delegate hears of each request to show it, even when it is
    // already visible.
    EXPECT_EQ(delegate->presented, 2);

    static_cast<VLCocoaPlainWindow*>(window)->closeButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(delegate->willClose, 1);
    tools.hideItself(); // already closed: nothing more
    EXPECT_EQ(delegate->willClose, 1);

    // This was the last owner, so the controller must now show and hide the window with no
    // delegate to tell.
    delegate.reset(); // held weakly
    tools.pleaseShowWindow();
    tools.hideItself();
    EXPECT_FALSE(tools.window()->isVisible());
}

TEST(VLNewsManagerTest, WithoutAFeedNeverHasFreshNewsAndShowsOnlyWhenAllowed)
{
    VLNewsManager news("group.com.velmora.Quenby-PRO-SIII", std::nullopt, 1, QString(), true);
    EXPECT_FALSE(news.hasFreshNews());
    // Type 1 is the one PromoManager's rule lets open by itself, so a manager without a feed must
    // not report it.
    EXPECT_NE(news.autoshowType(), 1);

    auto delegate = std::make_shared<NewsDelegate>();
    news.setDelegate(delegate);
    // A refused attempt must not count as shown: after both calls the count is 1.
    news.showAutomatically();
    EXPECT_FALSE(NewsDialogWC::sharedController().window()->isVisible());
    delegate->allow = true;
    news.showAutomatically();
    EXPECT_TRUE(NewsDialogWC::sharedController().window()->isVisible());
    EXPECT_EQ(delegate->shown, 1);
    NewsDialogWC::sharedController().hideItself();
    EXPECT_FALSE(NewsDialogWC::sharedController().window()->isVisible());
}

TEST(NewsAndToolsWindowsTest, DarkWithTheProgramsButtonsOverTheWindowTheUserWorksIn)
{
    QWidget parent;
    parent.setGeometry(200, 150, 1000, 700);
    parent.show();
    parent.activateWindow();
    // The window is centred over the active one, so the parent must be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));

    VLCocoaPlainWindow window("News");
    WindowCentring::showOverTheActiveWindow(&window);
    // Two pixels of slack cover the rounding when odd sizes are halved.
    EXPECT_LE((window.frameGeometry().center() - parent.frameGeometry().center()).manhattanLength(), 2);

    // The program's dark background and a close button drawn on it, not the light default.
    const QImage shot = window.grab().toImage();
    // Lightness runs from 0 to 255; a pixel near the corner shows bare background.
    EXPECT_LT(QColor(shot.pixel(3, 3)).lightness(), 80);
    QPushButton* close = window.closeButton();
    const QImage button = close->grab().toImage();
    // Six pixels in from the left edge at half height, to hit the button's face and not its title.
    const QColor middle(button.pixel(6, button.height() / 2));
    EXPECT_LT(middle.lightness(), 130) << "the toolkit's light button";
    // Counts the light pixels along the middle row, where the title's strokes cross it; at least
    // three are needed.
    int light = 0;
    for (int x = 0; x < button.width(); ++x)
        light += QColor(button.pixel(x, button.height() / 2)).lightness() > 180;
    EXPECT_GT(light, 2) << "the title is drawn in light text";
}
