/*
 * Follows one collection through its states, empty, filled, during a scan, during a copy and with
 * a sheet open, to check which menu commands are enabled and how the others refuse. The steps
 * build on each other, so switches and recorded alerts are reset in between.
 */
#include "CommandFixture.h"

#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class CollectionMenusTest : public ::testing::Test, public CommandFixture { };

TEST_F(CollectionMenusTest, MenuItemsByListScanAndCommand)
{
    using Menu = CollectionMenus::MenuCommand;
    // Asks afresh on each call, in the order remove, move, copy, erase, other.
    const auto commands = [&] {
        return std::vector<bool> { collection->menus().validateMenuItem(Menu::removeFiles),
            collection->menus().validateMenuItem(Menu::moveFiles),
            collection->menus().validateMenuItem(Menu::copyFiles),
            collection->menus().validateMenuItem(Menu::eraseCollection),
            collection->menus().validateMenuItem(Menu::other) };
    };
    EXPECT_EQ(commands(), (std::vector<bool> { false, false, false, false, false }));

    const ItemRef a = realFile("a.txt");
    collection->model().addItemsToCollection({ a });
    EXPECT_EQ(commands(), (std::vector<bool> { true, true, true, true, false }));

    diagram->processingVolume = true;
    // Erasing stays enabled during a scan, while the three commands that work on files do not.
    EXPECT_EQ(commands(), (std::vector<bool> { false, false, false, true, false }));
    // While a scan runs the menu command explains why, once the box is ticked never again.
    alerts->tickSuppression = true;
    collection->menus().doMoveFiles();
    collection->menus().doMoveFiles();
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(alerts->shown[0]->messageText(),
        DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMMove());
    EXPECT_TRUE(alerts->shown[0]->showsSuppressionButton());
    // Without an operations manager, the refused moves did not get as far as starting an
    // operation.
    EXPECT_FALSE(collection->commands().operationsManager());
    diagram->processingVolume = false;
    alerts->tickSuppression = false;

    // A busy command disables them and the menu command refuses with its alert.
    const QString dest = files.mkdir("dest");
    // The target folder has to be queued before the copy command runs.
    chooser->answers.push_back(dest);
    collection->commands().doCopyFilesToFolderForItems({ a });
    ASSERT_TRUE(collection->commands().isProcessingFiles());
    EXPECT_EQ(commands(), (std::vector<bool> { false, false, false, true, false }));
    // Drops the alert from the scan, so that index 0 is the refused removal.
    alerts->shown.clear();
    collection->menus().doRemoveFiles();
    ASSERT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(
        alerts->shown[0]->messageText(), DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesM());
    EXPECT_FALSE(alerts->shown[0]->showsSuppressionButton());
    ASSERT_TRUE(driveToFinish());
    // The source must still be there: the finished copy leaves it, and the removal was refused.
    EXPECT_TRUE(QFileInfo::exists(a->fullPath()));

    // The sheet's own menu commands only while a sheet is shown.
    EXPECT_FALSE(collection->menus().canPerformMainMenuAction(nullptr));
    collection->model().addItemsToCollection({ a });
    collection->commands().appMenuExecuteOperationWith(collection->model().items(), CollectionAction::remove);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(collection->menus().canPerformMainMenuAction(nullptr));
    // With a sheet open the action is passed on to it, which its counter shows.
    collection->menus().performMainMenuAction(nullptr);
    EXPECT_EQ(sheets[0]->menuActions, 1);
    // The empty path must leave no call behind; the list below holds just the preview of a.
    collection->commands().removeListPresenterWantsShowQuickLookFor(QByteArray());
    collection->commands().removeListPresenterWantsShowQuickLookFor(a->fullPath());
    EXPECT_EQ(scanControl->calls, QStringList { "preview " + a->fullPath() });
}

} // namespace
