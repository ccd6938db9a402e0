#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "RemoveListViewControllerLocalizable");

} // namespace

QString RemoveListViewControllerLocalizable::reviewAndComfirmRemovalSelectedItems()
{
    return table.text("ReviewAndComfirmRemovalSelectedItems", "Review and confirm removal of selected items");
}

QString RemoveListViewControllerLocalizable::reviewAndComfirmMoveSelectedItems()
{
    return table.text("ReviewAndComfirmMoveSelectedItems", "Review and confirm move of selected items");
}

QString RemoveListViewControllerLocalizable::reviewAndComfirmCopySelectedItems()
{
    return table.text("ReviewAndComfirmCopySelectedItems", "Review and confirm copy of selected items");
}

QString RemoveListViewControllerLocalizable::removingSelectedItemsLabel()
{
    return table.text("RemovingSelectedItemsLabel", "Removing selected items...");
}

QString RemoveListViewControllerLocalizable::movingSelectedItemsLabel()
{
    return table.text("MovingSelectedItemsLabel", "Moving selected items...");
}

QString RemoveListViewControllerLocalizable::copyingSelectedItemsLabel()
{
    return table.text("CopyingSelectedItemsLabel", "Copying selected items...");
}

QString RemoveListViewControllerLocalizable::removalSuccessfullyCompletedLabel()
{
    return table.text("RemovalSuccessfullyCompletedLabel", "Removal successfully completed");
}

QString RemoveListViewControllerLocalizable::moveSuccessfullyCompletedLabel()
{
    return table.text("MoveSuccessfullyCompletedLabel", "Move successfully completed");
}

QString RemoveListViewControllerLocalizable::copySuccessfullyCompletedLabel()
{
    return table.text("CopySuccessfullyCompletedLabel", "Copy successfully completed");
}

QString RemoveListViewControllerLocalizable::removalCompletedWithErrorsLabel()
{
    return table.text(
        "RemovalCompletedWithErrorsLabel", "Removal process completed, some items not removed.");
}

QString RemoveListViewControllerLocalizable::moveCompletedWithErrorsLabel()
{
    return table.text("MoveCompletedWithErrorsLabel", "Move process completed, some items not moved.");
}

QString RemoveListViewControllerLocalizable::copyCompletedWithErrorsLabel()
{
    return table.text("CopyCompletedWithErrorsLabel", "Copy process completed, some items not copied.");
}

QString RemoveListViewControllerLocalizable::removeButtonTitle()
{
    return table.text("RemoveButtonTitle", "Remove");
}

QString RemoveListViewControllerLocalizable::moveToFolderButtonTitle()
{
    return table.text("MoveToFolderButtonTitle", "Move to Folder...");
}

QString RemoveListViewControllerLocalizable::copyToFolderButtonTitle()
{
    return table.text("CopyToFolderButtonTitle", "Copy to Folder...");
}

QString RemoveListViewControllerLocalizable::retryButtonTitle()
{
    return table.text("RetryButtonTitle", "Retry");
}

QString RemoveListViewControllerLocalizable::closeButtonTitle()
{
    return table.text("CloseButtonTitle", "Close");
}

QString RemoveListViewControllerLocalizable::cancelButtonTitle()
{
    return table.text("CancelButtonTitle", "Cancel");
}

QString RemoveListViewControllerLocalizable::notRemovedItemsSectionTitle()
{
    return table.text("NotRemovedItemsSectionTitle", "Not removed items");
}

QString RemoveListViewControllerLocalizable::removedItemsSectionTitle()
{
    return table.text("RemovedItemsSectionTitle", "Removed items");
}

QString RemoveListViewControllerLocalizable::removedItemsCountInfoWithCount(qint64 count)
{
    return table.formatted("RemovedItemsCountInfo", "%d items removed to <b>Bin.</b>", { count });
}

QString RemoveListViewControllerLocalizable::movedItemsCountInfoWithCount(
    qint64 count, const QString& destinationFolderName)
{
    return table.formatted(
        "MovedItemsCountInfo", "%d items moved to <b>%@.</b>", { count, destinationFolderName });
}

QString RemoveListViewControllerLocalizable::copiedItemsCountInfoWithCount(
    qint64 count, const QString& destinationFolderName)
{
    return table.formatted(
        "CopiedItemsCountInfo", "%d items copied to <b>%@.</b>", { count, destinationFolderName });
}

QString RemoveListViewControllerLocalizable::showDetailsButtonTitle()
{
    return table.text("ShowDetailsButtonTitle", "Show details");
}

QString RemoveListViewControllerLocalizable::congratulationsLabel()
{
    return table.text("CongratulationsLabel", "Congratulations!");
}

QString RemoveListViewControllerLocalizable::successfulyRemovedItems(qint64 count)
{
    return table.formatted(
        "Animation_SuccessfulyRemovedItemsCount", "You just successfully removed %d files", { count });
}

QString RemoveListViewControllerLocalizable::successfulyMovedItems(qint64 count)
{
    return table.formatted(
        "Animation_SuccessfulyMovedItemsCount", "You just successfully moved %d files", { count });
}

QString RemoveListViewControllerLocalizable::successfulyCopiedItems(qint64 count)
{
    return table.formatted(
        "Animation_SuccessfulyCopiedItemsCount", "You just successfully copied %d files", { count });
}

QString RemoveListViewControllerLocalizable::removingFlashingLabel()
{
    return table.text("RemovingFlashingLabel", "Removing. Please wait...");
}

QString RemoveListViewControllerLocalizable::movingFlashingLabel()
{
    return table.text("MovingFlashingLabel", "Moving. Please wait...");
}

QString RemoveListViewControllerLocalizable::copyingFlashingLabel()
{
    return table.text("CopyingFlashingLabel", "Copying. Please wait...");
}

QString RemoveListViewControllerLocalizable::freeingUpFlashingLabel()
{
    return table.text("FreeingUpFlashingLabel", "Freeing up the purgeable space. Please wait...");
}
