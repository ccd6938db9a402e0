#include "Space_Atlas/app/MainMenuCollectionTargets.h"

#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionMenus.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"

void MainMenuCollectionTargets::addTo(
    MainMenuController::Targets& targets, std::weak_ptr<DoCollectionController> collection)
{
    targets.canDeselectAll = [collection] {
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        return owner && owner->menus().validateMenuItem(CollectionMenus::MenuCommand::eraseCollection);
    };
    targets.deselectAll = [collection] {
        if (const std::shared_ptr<DoCollectionController> owner = collection.lock())
            owner->model().doEraseCollection();
    };
    targets.isReviewWindowVisible = [collection] {
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        return owner && owner->commands().isReviewWindowVisible();
    };
}
