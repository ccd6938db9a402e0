/*
 * Checks the two-button panel first alone and then wired by its presenter. The first test reads
 * each button's tooltip, cursor and images and clicks with no handler set. The second gives the
 * presenter a counting callback, puts its view into a container, clicks both buttons, and clicks
 * them again after the presenter is destroyed.
 */
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/scanning/ExtraToolsPanelPresenter.h"
#include "Space_Atlas/scanning/ExtraToolsPanelViewController.h"
#include "VLCocoaPackage/HoverCustomButton.h"

#include <gtest/gtest.h>

TEST(ExtraToolsPanelTest, TwoIconButtonsWithHandCursorImagesAndToolTips)
{
    ExtraToolsPanelViewController panel;
    struct Case {
        HoverCustomButton* button;
        const char* toolTip;
    };
    for (const Case& c : { Case { panel.contactUsButton(), "Premium Support" },
             Case { panel.showHelpDeskButton(), "Help Desk" } }) {
        // A fatal check, because the lines below dereference the button.
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->toolTip(), c.toolTip);
        ASSERT_TRUE(c.button->useCursor().has_value());
        EXPECT_EQ(c.button->useCursor()->shape(), Qt::PointingHandCursor);
        EXPECT_NE(c.button->image(), nullptr) << c.toolTip;
        EXPECT_EQ(c.button->stateModifiers().size(), 2u); // normal and hover images
    }
    // Without blocks the buttons do nothing.
    panel.contactUsButton()->click();
    panel.showHelpDeskButton()->click();
}

TEST(ExtraToolsPanelTest, ThePresenterWiresContactUsAndTheHelpDesk)
{
    int supportShown = 0;
    auto presenter = std::make_unique<ExtraToolsPanelPresenter>([&] { ++supportShown; });
    QWidget container;
    container.resize(200, 40);
    presenter->addTo(&container);
    EXPECT_EQ(presenter->view()->parentWidget(), &container);

    presenter->viewController()->contactUsButton()->click();
    presenter->viewController()->contactUsButton()->click();
    EXPECT_EQ(supportShown, 2);

    presenter->viewController()->showHelpDeskButton()->click();
    EXPECT_TRUE(GearloftDialogWC::sharedController().window()->isVisible());
    // The dialog controller is shared, so its window is hidden again here. Otherwise the last
    // check could not tell a late click from this one.
    GearloftDialogWC::sharedController().hideItself();

    // Once the presenter is gone the buttons do nothing.
    ExtraToolsPanelViewController* panel = presenter->viewController();
    // The pointer has to be fetched before the reset, and the clicks after it rely on the panel
    // outliving its presenter.
    presenter.reset();
    panel->contactUsButton()->click();
    panel->showHelpDeskButton()->click();
    EXPECT_EQ(supportShown, 2);
    EXPECT_FALSE(GearloftDialogWC::sharedController().window()->isVisible());
}
