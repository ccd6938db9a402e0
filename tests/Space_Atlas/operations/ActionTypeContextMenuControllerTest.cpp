/*
 * Checks how the chosen collection action is stored, shown and announced. The controller keeps the
 * action in a user defaults store, derives the button title and the menu's check marks from it,
 * and tells its listeners about a pick. The menu tests build a fixture of their own, so an action
 * stored by one is not seen by another. The last test covers the step from an action to the
 * operation state it starts.
 */
#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/scan/DoCollectionCurrentOperationState.h"

#include "VLCocoaPackage/CustomButton.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CountingListener : public ActionTypeContextMenuControllerListener {
public:
    void actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController& controller) override
    {
        // The action is read back from the controller at the time of the call, so a notice sent
        // before the new value is in place would record the old action.
        seen.push_back(controller.action());
    }
    std::vector<CollectionAction> seen;
};

struct MenuFixture {
    QTemporaryDir folder;
    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // defaults use its path and outlives them. The last argument takes a delay and a callback and
    // drops the callback, so nothing handed to it runs here.
    platform::UserDefaults defaults { folder.filePath("defaults.json"),
        platform::UserDefaultsFile::writeAtomically,
        [](std::chrono::milliseconds, std::function<void()>) {} };
    ActionTypeContextMenuController controller { defaults };

    QStringList checkedTitles()
    {
        QStringList titles;
        for (QAction* item : controller.menu()->actions()) {
            // Validation runs before the check mark is read, so a mark set during validation is
            // counted.
            EXPECT_TRUE(controller.validateMenuItem(item));
            if (item->isChecked())
                titles << item->text();
        }
        return titles;
    }
};

} // namespace

TEST(ActionTypeContextMenuController, FirstRunIsRemoveAndTheMenuOffersAllThreeInOrder)
{
    MenuFixture fixture;
    EXPECT_EQ(fixture.controller.action(), CollectionAction::remove);
    EXPECT_EQ(fixture.controller.currentActionButtonTitle(), "Review & Remove");
    QStringList titles;
    for (QAction* item : fixture.controller.menu()->actions())
        titles << item->text();
    EXPECT_EQ(titles, QStringList({ "Remove", "Move to Folder...", "Copy to Folder..." }));
    EXPECT_EQ(fixture.checkedTitles(), QStringList({ "Remove" }));
}

// The sheet's options button is one of Qt's, where "&" marks a shortcut letter: the title
// must still read "Review & Remove", with no letter (or space) underlined. The kit's buttons
// draw their title as it is.
TEST(ActionTypeContextMenuController, TheButtonTitleKeepsItsAmpersand)
{
    MenuFixture fixture;
    QPushButton button;
    fixture.controller.updateActionButtonTitle(&button);
    // Qt reads a single "&" as a shortcut mark and "&&" as a plain ampersand, so an empty mnemonic
    // means that no letter is underlined.
    EXPECT_TRUE(QKeySequence::mnemonic(button.text()).isEmpty()) << button.text().toStdString();
    EXPECT_EQ(button.text().replace("&&", "&"), "Review & Remove");

    CustomButton styled;
    styled.awakeFromNib();
    fixture.controller.setAction(CollectionAction::copy);
    fixture.controller.updateActionButtonTitle(&styled);
    EXPECT_EQ(styled.title(), "Review & Copy");
}

TEST(ActionTypeContextMenuController, StoredValuesOtherThanAnActionReadAsRemove)
{
    MenuFixture fixture;
    const QString key = ActionTypeContextMenuController::actionKey;
    // 7 and -1 lie above and below the raw values in use, where move is 1 and copy is 2.
    fixture.defaults.setInteger(key, 7);
    EXPECT_EQ(fixture.controller.action(), CollectionAction::remove);
    fixture.defaults.setInteger(key, -1);
    EXPECT_EQ(fixture.controller.action(), CollectionAction::remove);
    // The stored type counts as well as the digits: the text "2" reads as remove, while the
    // integer 2 below reads as copy.
    fixture.defaults.setString(key, "2");
    EXPECT_EQ(fixture.controller.action(), CollectionAction::remove);
    fixture.defaults.setInteger(key, 2);
    EXPECT_EQ(fixture.controller.action(), CollectionAction::copy);
    EXPECT_EQ(fixture.controller.currentActionButtonTitle(), "Review & Copy");
    EXPECT_EQ(fixture.checkedTitles(), QStringList({ "Copy to Folder..." }));
}

TEST(ActionTypeContextMenuController, EveryPickTellsLiveListenersEvenWithoutAChange)
{
    MenuFixture fixture;
    auto listener = std::make_shared<CountingListener>();
    auto gone = std::make_shared<CountingListener>();
    fixture.controller.addWithListener(listener);
    fixture.controller.addWithListener(gone);
    // The test gives up its own reference before the first pick, so the picks below must pass over
    // an entry whose listener is gone.
    gone.reset();

    QAction* move = fixture.controller.menu()->actions().at(1);
    move->trigger();
    move->trigger();
    EXPECT_EQ(fixture.defaults.integerForKey(ActionTypeContextMenuController::actionKey), 1);
    EXPECT_EQ(
        listener->seen, std::vector<CollectionAction>({ CollectionAction::move, CollectionAction::move }));
    EXPECT_EQ(fixture.controller.currentActionButtonTitle(), "Review & Move");

    // 5 is no action's raw value, so this press is neither stored nor announced: the listener
    // still has its two calls and the action is still move.
    QAction stray;
    stray.setData(5);
    fixture.controller.onMenuItemPressed(&stray);
    EXPECT_EQ(listener->seen.size(), 2u);
    EXPECT_EQ(fixture.controller.action(), CollectionAction::move);
}

TEST(DoCollectionCurrentOperationState, EachActionStartsItsOwnState)
{
    EXPECT_EQ(operationStateForAction(CollectionAction::remove), DoCollectionCurrentOperationState::removing);
    EXPECT_EQ(operationStateForAction(CollectionAction::move), DoCollectionCurrentOperationState::moving);
    EXPECT_EQ(operationStateForAction(CollectionAction::copy), DoCollectionCurrentOperationState::copying);
    EXPECT_EQ(int(DoCollectionCurrentOperationState::freeingUp), 4);
    EXPECT_FALSE(CollectionActions::fromRaw(3).has_value());
}
