/*
 * Fills in the main menu's targets that concern the collection. Each target is a closure over a
 * weak pointer to the collection controller, so the menu does not keep that controller alive. When
 * the controller is gone, the questions answer false and the commands do nothing.
 */
#include "Space_Atlas/app/MainMenuCollectionTargets.h"

#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionMenus.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"

namespace {

CollectionMenus::MenuCommand menuCommandOf(CollectionAction action)
{
    // The switch has no default, so a compiler that checks enum switches can point out an action
    // added later; a value outside the three falls through to the return below.
    switch (action) {
    case CollectionAction::remove:
        return CollectionMenus::MenuCommand::removeFiles;
    case CollectionAction::move:
        return CollectionMenus::MenuCommand::moveFiles;
    case CollectionAction::copy:
        return CollectionMenus::MenuCommand::copyFiles;
    }
    return CollectionMenus::MenuCommand::other;
}

} // namespace

void MainMenuCollectionTargets::addTo(
    MainMenuController::Targets& targets, std::weak_ptr<DoCollectionController> collection)
{
    targets.canDeselectAll = [collection] {
        // The locked pointer is held for the whole call, so the controller cannot be destroyed
        // between the test and the validation.
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        return owner && owner->menus().validateMenuItem(CollectionMenus::MenuCommand::eraseCollection);
    };
    targets.deselectAll = [collection] {
        if (const std::shared_ptr<DoCollectionController> owner = collection.lock())
            owner->model().doEraseCollection();
    };
    targets.canRunCollectionCommand = [collection](CollectionAction action) {
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        // The same menu validation decides here as for "Deselect All", with the action translated
        // first: move, for instance, is asked as moveFiles.
        return owner && owner->menus().validateMenuItem(menuCommandOf(action));
    };
    targets.runCollectionCommand = [collection](CollectionAction action) {
        if (const std::shared_ptr<DoCollectionController> owner = collection.lock())
            owner->menus().doMenuCommand(action);
    };
    targets.isReviewWindowVisible = [collection] {
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        return owner && owner->commands().isReviewWindowVisible();
    };
}
