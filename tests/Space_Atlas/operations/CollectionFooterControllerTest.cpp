/*
 * Checks, through the last recorded view state, which of footer and drop area is visible and what
 * the action button says: the footer needs an entry in the collection and no drag in progress.
 */
#include "CollectionFixture.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"

#include <gtest/gtest.h>

TEST(CollectionFooterController, DraggingSwapsTheFooterForTheDropArea)
{
    CollectionFixture fixture;
    EXPECT_TRUE(fixture.views->last.footerHidden);
    EXPECT_TRUE(fixture.views->last.dropAreaHidden);
    EXPECT_EQ(fixture.views->last.actionButtonTitle, "Review & Remove");
    fixture.collection->model().addItemsToCollection({ fixture.ref(fixture.b) });
    EXPECT_FALSE(fixture.views->last.footerHidden);
    fixture.collection->footer().setIsDragging(true);
    EXPECT_TRUE(fixture.views->last.footerHidden);
    EXPECT_FALSE(fixture.views->last.dropAreaHidden);
    // Refreshing the previews while there is an entry must not bring the footer back during the
    // drag.
    fixture.collection->footer().updatePreviewsInCollection();
    EXPECT_TRUE(fixture.views->last.footerHidden);
    fixture.collection->footer().setIsDragging(false);
    EXPECT_FALSE(fixture.views->last.footerHidden);
    EXPECT_TRUE(fixture.views->last.dropAreaHidden);

    // Choosing another action is enough to rename the button.
    fixture.collection->actionTypeMenuController().setAction(CollectionAction::copy);
    EXPECT_EQ(fixture.views->last.actionButtonTitle, "Review & Copy");
}
