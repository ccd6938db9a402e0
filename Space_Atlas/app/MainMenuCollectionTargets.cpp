#include "Space_Atlas/app/MainMenuCollectionTargets.h"

#include "Space_Atlas/operations/DoCollectionController.h"

void MainMenuCollectionTargets::addTo(
    MainMenuController::Targets& targets, std::weak_ptr<DoCollectionController> collection)
{
    targets.canDeselectAll = [collection] {
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        return owner && owner->validateMenuItem(DoCollectionController::MenuCommand::eraseCollection);
    };
    targets.deselectAll = [collection] {
        if (const std::shared_ptr<DoCollectionController> owner = collection.lock())
            owner->doEraseCollection();
    };
    targets.isReviewWindowVisible = [collection] {
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        return owner && owner->isReviewWindowVisible();
    };
}
