/*
 * Presents lock messages beside a list and checks the popover that results: its text, its width,
 * its place and whether it offers a button. The flag next to the message decides on the button,
 * and clicking it runs the callback given to the presenter and closes the popover. Presenting
 * again replaces the earlier popover.
 */
#include "Space_Atlas/browser/SelectionInfoPopoverPresenter.h"
#include "Space_Atlas/controls/MessagePopoverActionButton.h"
#include "Space_Atlas/controls/MessagePopoverController.h"
#include "Space_Atlas/controls/Popover.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SelectionInfoPopoverPresenterTest : public testing::Test {
protected:
    SelectionInfoPopoverPresenterTest()
    {
        list.setGeometry(400, 150, 400, 300);
        list.show();
    }

    QWidget list;
    int preferencesShown = 0;
    // Declared last so that it is destroyed first, while the list it points to and the counter its
    // callback changes still exist.
    SelectionInfoPopoverPresenter presenter { &list, [this] { ++preferencesShown; } };
};

TEST_F(SelectionInfoPopoverPresenterTest, AHiddenItemOffersThePreferencesBelowTheButton)
{
    const QRect button(20, 40, 16, 16);
    presenter.present({ QStringLiteral("This item is hidden."), true }, button);
    MessagePopoverController* controller = presenter.infoButtonPopoverController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->messageField()->stringValue(), "This item is hidden.");
    EXPECT_EQ(controller->messageWidth(), 420.0);
    EXPECT_EQ(controller->messageField()->width(), 420);
    ASSERT_NE(controller->actionButton(), nullptr);
    EXPECT_EQ(controller->actionButton()->title(), "Go to Preferences");
    EXPECT_TRUE(controller->actionButton()->isEnabled());

    Popover* popover = controller->popover();
    ASSERT_TRUE(popover->isShown());
    // The rectangle is in the list's coordinates and the popover's position in screen coordinates,
    // so the bottom centre, (27, 55) in the list, is mapped before the comparison.
    const QPoint buttonBottom = list.mapToGlobal(QPoint(button.center().x(), button.bottom()));
    EXPECT_GT(popover->y(), buttonBottom.y());
    EXPECT_NEAR(popover->geometry().center().x(), buttonBottom.x(), 1);

    QTest::mouseClick(controller->actionButton(), Qt::LeftButton);
    EXPECT_EQ(preferencesShown, 1);
    EXPECT_FALSE(popover->isShown());
}

TEST_F(SelectionInfoPopoverPresenterTest, OtherLocksShowTheTextOnlyAndReplaceTheLastPopover)
{
    presenter.present({ QStringLiteral("Hidden."), true }, QRect(0, 0, 16, 16));
    // A QPointer becomes null when its object is deleted, so the check after the second call
    // proves that the first popover is gone and not merely hidden.
    QPointer<Popover> first = presenter.infoButtonPopoverController()->popover();
    presenter.present({ QStringLiteral("In a selected folder."), false }, QRect(0, 40, 16, 16));
    EXPECT_TRUE(first.isNull());
    // Fetched again, because the controller obtained for the first message need not be the one now
    // in use.
    MessagePopoverController* controller = presenter.infoButtonPopoverController();
    EXPECT_EQ(controller->actionButton(), nullptr);
    EXPECT_EQ(controller->messageField()->stringValue(), "In a selected folder.");
    EXPECT_TRUE(controller->popover()->isShown());
    EXPECT_EQ(preferencesShown, 0);
}

} // namespace
