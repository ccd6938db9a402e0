/*
 * Exercises the preferences window from its controller down to the two pages and the tab bar.
 * Requests arrive through showWithTab(), keys and mouse clicks, and the tests compare the tab the
 * main view reports with the page that really sits in its container. Several tests change a
 * setting behind an open page and use the stale or updated box to tell whether the page was
 * refreshed. Those share the process-wide settings, so they put the old value back at the end. The
 * tab colours and the disk access page are also tested without the controller.
 */
#include "Space_Atlas/app/PreferencesWindow.h"
#include "Space_Atlas/access/GrantAccessFactory.h"
#include "Space_Atlas/app/PreferencesGeneralView.h"
#include "Space_Atlas/app/PreferencesGrantAccessView.h"
#include "Space_Atlas/app/PreferencesMainView.h"
#include "Space_Atlas/app/PreferencesToolBarGenerator.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/KitWindowTesting.h"
#include "VLCommonCocoaControls/ImageCheckBox.h"
#include "VLCommonCocoaControls/SignedIconsToolBarViewController.h"
#include "VLCommonCocoaControls/VLGrantAccessVC.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A pixel of a tab near its upper-left corner, clear of the icon and the title.
QWidget* tabView(SignedIconsToolBarViewController& bar, int index)
{
    // The index is the tab's position in the bar, 0 for general and 1 for disk access. It isn't
    // range-checked, so it must name an existing tab.
    return bar.controllers()[std::size_t(index)].controller->view();
}

// Grabs the whole bar rather than the tab alone, so a tab with a transparent background yields the
// colour behind it. The point is mapped to the bar first and then scaled to device pixels: at a
// ratio of 2, a tab starting at x = 100 is read at column 208.
QColor tabBackground(SignedIconsToolBarViewController& bar, int index)
{
    const QImage image = bar.view()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QPoint point = tabView(bar, index)->mapTo(bar.view(), QPoint(4, 4));
    return image.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
}

// Judges by which page is a child of the container, not by selectedTab(), so a selection that
// changed without its page being swapped in would be noticed. No value means that neither page is
// in place.
std::optional<PreferencesMainViewTab> shownTab(PreferencesMainView& view)
{
    if (view.generalView()->parentWidget() == view.tabContainerView())
        return PreferencesMainViewTab::general;
    if (view.grantAccessView()->parentWidget() == view.tabContainerView())
        return PreferencesMainViewTab::grantAccess;
    return std::nullopt;
}

// Each test gets a new controller, and hiding its window afterwards keeps it from staying on
// screen into the next test.
struct PreferencesWindowTest : ::testing::Test {
    PreferencesWC controller;

    void TearDown() override
    {
        // The pointer is checked because a test may end without a window having been made.
        if (controller.window())
            controller.window()->hide();
    }
};

TEST_F(PreferencesWindowTest, AskingWhetherItIsVisibleLoadsTheWindowWithoutShowingIt)
{
    // This call has to come first: it is what loads the window, and the main view is expected to
    // exist only as its result. No tab is chosen until the window is shown with one.
    EXPECT_FALSE(controller.isWindowVisible());
    ASSERT_NE(controller.mainView(), nullptr);
    EXPECT_FALSE(controller.mainView()->selectedTab().has_value());
    EXPECT_EQ(shownTab(*controller.mainView()), std::nullopt);
}

TEST_F(PreferencesWindowTest, AVisibleWindowKeepsItsTabAndAHiddenOneTakesTheRequestedTab)
{
    controller.showWithTab(PreferencesMainViewTab::general);
    PreferencesMainView& view = *controller.mainView();
    EXPECT_TRUE(controller.isWindowVisible());
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::general);
    EXPECT_EQ(shownTab(view), PreferencesMainViewTab::general);

    // The window is already on screen, so the request must leave the reader's tab alone. After
    // close() the same request is honoured.
    controller.showWithTab(PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::general);
    EXPECT_EQ(shownTab(view), PreferencesMainViewTab::general);

    controller.window()->close();
    EXPECT_FALSE(controller.isWindowVisible());
    controller.showWithTab(PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(shownTab(view), PreferencesMainViewTab::grantAccess);
}

TEST_F(PreferencesWindowTest, CtrlOneAndTwoSwitchTabsAndOtherKeysArePassedOn)
{
    controller.showWithTab(PreferencesMainViewTab::general);
    PreferencesWindow& window = *controller.window();
    PreferencesMainView& view = *controller.mainView();
    SignedIconsToolBarViewController& bar = *view.toolBar();
    // Both colours are recorded while the first tab is selected. After the switch they must have
    // changed places, which tests the highlight without naming a colour.
    const QColor selected = tabBackground(bar, 0);
    const QColor other = tabBackground(bar, 1);
    EXPECT_NE(selected, other);

    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(shownTab(view), PreferencesMainViewTab::grantAccess);
    // The person sees the highlight move to the second tab.
    EXPECT_EQ(tabBackground(bar, 1), selected);
    EXPECT_EQ(tabBackground(bar, 0), other);

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // These go straight to keyDown() so that its return value can be seen, false meaning the key
    // was not taken. Disk access is selected at this point, so a plain 1 that was wrongly accepted
    // would also show up as a change of tab; for a plain 2 only the return value can tell.
    for (const Case& passedOn : { Case { Qt::Key_3, Qt::ControlModifier }, Case { Qt::Key_1, Qt::NoModifier },
             Case { Qt::Key_2, Qt::NoModifier } }) {
        QKeyEvent event(QEvent::KeyPress, passedOn.key, passedOn.modifiers);
        EXPECT_FALSE(controller.keyDown(event)) << passedOn.key;
        EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::grantAccess);
    }

    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::general);
    EXPECT_EQ(shownTab(view), PreferencesMainViewTab::general);
}

TEST_F(PreferencesWindowTest, SelectingTheShownTabAgainDoesNotRefreshItsPage)
{
    RateDialogDefaults& settings = RateDialogDefaults::standard();
    // Kept so that the shared setting can be restored, and used as the base for the comparisons,
    // so the test works whichever value it finds.
    const bool before = settings.showRegularHint();
    controller.showWithTab(PreferencesMainViewTab::general);
    ImageCheckBox& box = *controller.mainView()->generalView()->regularHintCheckbox();
    EXPECT_EQ(box.isChecked(), before);

    // Changes the setting without telling the page. If it was false, the box must still be
    // unticked after Ctrl+1 on the tab already shown, and become ticked only after Ctrl+2 and
    // Ctrl+1 have left the page and come back.
    settings.setShowRegularHint(!before);
    QTest::keyClick(controller.window(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(box.isChecked(), before);
    QTest::keyClick(controller.window(), Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(controller.window(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(box.isChecked(), !before);
    settings.setShowRegularHint(before);
}

TEST_F(PreferencesWindowTest, ClickingATabShowsItsPageAndClickingTheSelectedOneChangesNothing)
{
    RateDialogDefaults& settings = RateDialogDefaults::standard();
    const bool before = settings.showRegularHint();
    kittest::pointAway();
    controller.showWithTab(PreferencesMainViewTab::general);
    PreferencesWindow& window = *controller.window();
    // The clicks below are sent to the native window, which must be exposed before it can be
    // relied on to receive them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PreferencesMainView& view = *controller.mainView();
    ImageCheckBox& box = *view.generalView()->regularHintCheckbox();
    // Tabs sit side by side, each its icon over its title, inside the bar.
    QWidget* general = tabView(*view.toolBar(), 0);
    QWidget* diskAccess = tabView(*view.toolBar(), 1);
    // QRect::right() is the last column inside the rectangle, so tabs that touch without a gap
    // still pass.
    EXPECT_LT(general->geometry().right(), diskAccess->geometry().left());
    EXPECT_GT(general->height(), 32 + 16);
    EXPECT_TRUE(view.toolBarContainerView()->rect().contains(
        QRect(diskAccess->mapTo(view.toolBarContainerView(), QPoint()), diskAccess->size())));

    // Press and release go to the window, not to the tab widget, so Qt has to find the tab under
    // the point as it does for a real click. That would reveal another widget lying over the tab.
    // The centre is therefore mapped to window coordinates.
    const auto click = [&](QWidget* tab) {
        const QPoint centre = tab->rect().center();
        kittest::pointAt(tab, centre);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, tab->mapTo(&window, centre));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, tab->mapTo(&window, centre));
    };
    // The box keeps its old state unless the page is refreshed, so this makes an unwanted refresh
    // by the next click visible.
    settings.setShowRegularHint(!before);
    click(general);
    EXPECT_EQ(box.isChecked(), before) << "the shown page is not refreshed";
    click(diskAccess);
    EXPECT_EQ(view.selectedTab(), PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(shownTab(view), PreferencesMainViewTab::grantAccess);
    kittest::pointAway();
    settings.setShowRegularHint(before);
}

TEST_F(PreferencesWindowTest, SheetsHangFromTheLowerEdgeOfTheTitleArea)
{
    // Only the top edge is replaced, 400 becoming 89; the x of 30, the width of 200 and the height
    // of 0 pass through unchanged.
    EXPECT_EQ(controller.windowWillPositionSheet(QRect(30, 400, 200, 0)), QRect(30, 89, 200, 0));
}

TEST(PreferencesToolBarConfigurator, ColoursFollowTheStateTable)
{
    using C = FigmaColorTable::Case;
    // One row gives the colours for one mix of window and mouse state, for the selected tab and
    // for the others. A background without a value stands for a transparent one.
    struct Row {
        bool key, hovered, pressed;
        C selectedIcon, otherIcon;
        std::optional<C> selectedBackground, otherBackground;
    };
    // The eight rows are all the combinations of the three flags, so a new flag in the state would
    // double the table.
    const Row rows[] = {
        { false, false, false, C::preferencestoolbar_icon_state, C::preferencestoolbar_icon_unfocus,
            C::preferencestoolbar_bg_unfocus, std::nullopt },
        { false, false, true, C::preferencestoolbar_icon_light, C::preferencestoolbar_icon_grey,
            C::preferencestoolbar_bg_click, C::preferencestoolbar_bg_unfocus },
        { false, true, false, C::preferencestoolbar_icon_grey, C::preferencestoolbar_icon_state,
            C::preferencestoolbar_bg_select, C::preferencestoolbar_bg_unfocus },
        { false, true, true, C::preferencestoolbar_icon_light, C::preferencestoolbar_icon_grey,
            C::preferencestoolbar_bg_click, C::preferencestoolbar_bg_focus },
        { true, false, false, C::preferencestoolbar_icon_light, C::preferencestoolbar_icon_state,
            C::preferencestoolbar_bg_select, std::nullopt },
        { true, false, true, C::preferencestoolbar_icon_light, C::preferencestoolbar_icon_grey,
            C::preferencestoolbar_bg_select, C::preferencestoolbar_bg_unfocus },
        { true, true, false, C::preferencestoolbar_icon_light, C::preferencestoolbar_icon_state,
            C::preferencestoolbar_bg_focus, C::preferencestoolbar_bg_unfocus },
        { true, true, true, C::preferencestoolbar_icon_light, C::preferencestoolbar_icon_grey,
            C::preferencestoolbar_bg_click, C::preferencestoolbar_bg_focus },
    };
    const PreferencesToolBarGenerator::Configurator configurator;
    const auto colour
        = [](std::optional<C> value) { return value ? FigmaColor(*value).color() : QColor(Qt::transparent); };
    for (const Row& row : rows) {
        // Running each row for both kinds of tab checks 16 states. With only pressed set, for
        // example, the selected tab must have the light icon on the click background, and another
        // tab the grey icon on the unfocus background.
        for (const bool selected : { true, false }) {
            const SignedIconsToolBarItem::State state { selected, row.key, row.hovered, row.pressed };
            const QColor icon = FigmaColor(selected ? row.selectedIcon : row.otherIcon).color();
            EXPECT_EQ(configurator.iconColor(state), icon)
                << row.key << row.hovered << row.pressed << selected;
            // The table has no column for titles because a title must take the colour of its icon
            // in every state.
            EXPECT_EQ(configurator.titleColor(state), icon);
            EXPECT_EQ(configurator.backgroundColor(state),
                colour(selected ? row.selectedBackground : row.otherBackground))
                << row.key << row.hovered << row.pressed << selected;
        }
    }
}

TEST(PreferencesDiskAccessPage, RebuildsItsContentOnActivationAndOnEachSwitchToItsTab)
{
    int builds = 0;
    bool granted = false;
    // The builder captures both locals by reference, so each build sees the current value of
    // granted. They are declared before the view and so outlive it.
    auto* page = new PreferencesGrantAccessView(nullptr, [&]() -> std::unique_ptr<QWidget> {
        ++builds;
        auto view = std::make_unique<VLGrantAccessVC>();
        view->setConfigurator(GrantAccessFactory::buildConfigurator(granted, QStringLiteral("Space Atlas")));
        return view;
    });
    PreferencesMainView view(nullptr, nullptr, page);
    // The first content is built without waiting for the tab to be selected.
    EXPECT_EQ(builds, 1);
    // A QPointer turns null when its widget is destroyed, so the check after the rebuild proves
    // that the old content was deleted at once and not just hidden or replaced.
    QPointer<QWidget> first = page->contentVC();

    // Access granted while the window is away; coming back shows it without a reopen.
    granted = true;
    // Called by hand in place of a real activation. No tab has been selected by the test yet, and
    // the content must be rebuilt all the same.
    view.didBecomeActive();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(first.isNull());
    auto* content = qobject_cast<VLGrantAccessVC*>(page->contentVC());
    ASSERT_NE(content, nullptr);
    // Shows that the rebuilt content reflects the new access state: once access is granted there
    // is no action left to offer.
    EXPECT_TRUE(content->configurator()->hideActionButton);
    EXPECT_EQ(content->parentWidget(), page);

    view.selectTab(PreferencesMainViewTab::general);
    // Going to the general tab builds nothing, so the count stays at 2; each return to disk access
    // then adds one, giving 3 and 4.
    EXPECT_EQ(builds, 2);
    view.selectTab(PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(builds, 3);
    view.selectTab(PreferencesMainViewTab::general);
    view.selectTab(PreferencesMainViewTab::grantAccess);
    EXPECT_EQ(builds, 4);
}

} // namespace
