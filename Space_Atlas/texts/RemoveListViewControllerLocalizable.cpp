/*
 * Supplies the wording for removing, moving and copying a list of items, from the review title
 * through the progress labels to the outcome. Each stage has one method per operation, so the
 * caller chooses by the operation at hand and no method here branches on it. Fixed texts need only
 * a key, while result texts also take a count and, for move and copy, a folder name. A stage added
 * for one operation usually needs its counterparts for the other two.
 */
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable removeListViewControllerTable(
    TextBundle::Shared::Main, "RemoveListViewControllerLocalizable");

} // namespace

// The three review titles use keys spelt "Comfirm", while the method names have "Confirm". The key
// is what finds the entry, so correcting it in the code alone would break the match with the
// table.
QString RemoveListViewControllerLocalizable::reviewAndConfirmRemovalSelectedItems()
{
    return removeListViewControllerTable.text(
        "ReviewAndComfirmRemovalSelectedItems", "Review and confirm removal of selected items");
}

QString RemoveListViewControllerLocalizable::reviewAndConfirmMoveSelectedItems()
{
    return removeListViewControllerTable.text(
        "ReviewAndComfirmMoveSelectedItems", "Review and confirm move of selected items");
}

QString RemoveListViewControllerLocalizable::reviewAndConfirmCopySelectedItems()
{
    return removeListViewControllerTable.text(
        "ReviewAndComfirmCopySelectedItems", "Review and confirm copy of selected items");
}

// Differs from removingFlashingLabel further down, which adds "Please wait" and has its own key.
// The move and copy labels come in the same two forms.
QString RemoveListViewControllerLocalizable::removingSelectedItemsLabel()
{
    return removeListViewControllerTable.text("RemovingSelectedItemsLabel", "Removing selected items...");
}

QString RemoveListViewControllerLocalizable::movingSelectedItemsLabel()
{
    return removeListViewControllerTable.text("MovingSelectedItemsLabel", "Moving selected items...");
}

QString RemoveListViewControllerLocalizable::copyingSelectedItemsLabel()
{
    return removeListViewControllerTable.text("CopyingSelectedItemsLabel", "Copying selected items...");
}

// Worded for a run in which everything succeeded. When some items were left behind,
// removalCompletedWithErrorsLabel is the matching text, and the choice between them is up to the
// caller.
QString RemoveListViewControllerLocalizable::removalSuccessfullyCompletedLabel()
{
    return removeListViewControllerTable.text(
        "RemovalSuccessfullyCompletedLabel", "Removal successfully completed");
}

QString RemoveListViewControllerLocalizable::moveSuccessfullyCompletedLabel()
{
    return removeListViewControllerTable.text(
        "MoveSuccessfullyCompletedLabel", "Move successfully completed");
}

QString RemoveListViewControllerLocalizable::copySuccessfullyCompletedLabel()
{
    return removeListViewControllerTable.text(
        "CopySuccessfullyCompletedLabel", "Copy successfully completed");
}

// Says only that some items remain and takes no count, so the number of failures has to be shown
// by other means.
QString RemoveListViewControllerLocalizable::removalCompletedWithErrorsLabel()
{
    return removeListViewControllerTable.text(
        "RemovalCompletedWithErrorsLabel", "Removal process completed, some items not removed.");
}

QString RemoveListViewControllerLocalizable::moveCompletedWithErrorsLabel()
{
    return removeListViewControllerTable.text(
        "MoveCompletedWithErrorsLabel", "Move process completed, some items not moved.");
}

QString RemoveListViewControllerLocalizable::copyCompletedWithErrorsLabel()
{
    return removeListViewControllerTable.text(
        "CopyCompletedWithErrorsLabel", "Copy process completed, some items not copied.");
}

QString RemoveListViewControllerLocalizable::removeButtonTitle()
{
    return removeListViewControllerTable.text("RemoveButtonTitle", "Remove");
}

QString RemoveListViewControllerLocalizable::moveToFolderButtonTitle()
{
    return removeListViewControllerTable.text("MoveToFolderButtonTitle", "Move to Folder...");
}

QString RemoveListViewControllerLocalizable::copyToFolderButtonTitle()
{
    return removeListViewControllerTable.text("CopyToFolderButtonTitle", "Copy to Folder...");
}

QString RemoveListViewControllerLocalizable::retryButtonTitle()
{
    return removeListViewControllerTable.text("RetryButtonTitle", "Retry");
}

QString RemoveListViewControllerLocalizable::closeButtonTitle()
{
    return removeListViewControllerTable.text("CloseButtonTitle", "Close");
}

// PSCleanerAlertsManagerLocalizable has its own "Cancel" in another table, so a change here
// doesn't reach that alert.
QString RemoveListViewControllerLocalizable::cancelButtonTitle()
{
    return removeListViewControllerTable.text("CancelButtonTitle", "Cancel");
}

// Section titles exist for removal only. Move and copy have no counterparts among these texts.
QString RemoveListViewControllerLocalizable::notRemovedItemsSectionTitle()
{
    return removeListViewControllerTable.text("NotRemovedItemsSectionTitle", "Not removed items");
}

QString RemoveListViewControllerLocalizable::removedItemsSectionTitle()
{
    return removeListViewControllerTable.text("RemovedItemsSectionTitle", "Removed items");
}

// The destination is part of the text, which is why this method takes no folder name, unlike the
// move and copy versions. With 5 it reads "5 items removed to Bin.", with the last word and its
// full stop inside the bold tag.
QString RemoveListViewControllerLocalizable::removedItemsCountInfoWithCount(qint64 count)
{
    return removeListViewControllerTable.formatted(
        "RemovedItemsCountInfo", "%d items removed to <b>Bin.</b>", { count });
}

// The list has to follow the placeholders, number first and name second: 5 and "Docs" give "5
// items moved to Docs." The name sits inside the bold tag, so the default escaping matters here:
// without it, tag-like characters in a folder name could be taken for markup.
QString RemoveListViewControllerLocalizable::movedItemsCountInfoWithCount(
    qint64 count, const QString& destinationFolderName)
{
    return removeListViewControllerTable.formatted(
        "MovedItemsCountInfo", "%d items moved to <b>%@.</b>", { count, destinationFolderName });
}

// Built like the move version but under its own key, so a change to the tags or the placeholders
// has to be made in both.
QString RemoveListViewControllerLocalizable::copiedItemsCountInfoWithCount(
    qint64 count, const QString& destinationFolderName)
{
    return removeListViewControllerTable.formatted(
        "CopiedItemsCountInfo", "%d items copied to <b>%@.</b>", { count, destinationFolderName });
}

QString RemoveListViewControllerLocalizable::showDetailsButtonTitle()
{
    return removeListViewControllerTable.text("ShowDetailsButtonTitle", "Show details");
}

QString RemoveListViewControllerLocalizable::congratulationsLabel()
{
    return removeListViewControllerTable.text("CongratulationsLabel", "Congratulations!");
}

// The three animation texts have keys that start with "Animation_" and end in "Count", which the
// method names don't show. Name and key share the spelling "Successfuly". The English text speaks
// of files, while the count lines above speak of items.
QString RemoveListViewControllerLocalizable::successfulyRemovedItems(qint64 count)
{
    return removeListViewControllerTable.formatted(
        "Animation_SuccessfulyRemovedItemsCount", "You just successfully removed %d files", { count });
}

QString RemoveListViewControllerLocalizable::successfulyMovedItems(qint64 count)
{
    return removeListViewControllerTable.formatted(
        "Animation_SuccessfulyMovedItemsCount", "You just successfully moved %d files", { count });
}

QString RemoveListViewControllerLocalizable::successfulyCopiedItems(qint64 count)
{
    return removeListViewControllerTable.formatted(
        "Animation_SuccessfulyCopiedItemsCount", "You just successfully copied %d files", { count });
}

// The flashing labels take no progress value, so the same text can stay up for as long as the
// operation runs.
QString RemoveListViewControllerLocalizable::removingFlashingLabel()
{
    return removeListViewControllerTable.text("RemovingFlashingLabel", "Removing. Please wait...");
}

QString RemoveListViewControllerLocalizable::movingFlashingLabel()
{
    return removeListViewControllerTable.text("MovingFlashingLabel", "Moving. Please wait...");
}

QString RemoveListViewControllerLocalizable::copyingFlashingLabel()
{
    return removeListViewControllerTable.text("CopyingFlashingLabel", "Copying. Please wait...");
}

// The one text here about purgeable space. The confirmation and result texts of that operation are
// in PSCleanerAlertsManagerLocalizable.
QString RemoveListViewControllerLocalizable::freeingUpFlashingLabel()
{
    return removeListViewControllerTable.text(
        "FreeingUpFlashingLabel", "Freeing up the purgeable space. Please wait...");
}

// Despite the name, the text reports an outcome, "Nothing was removed". It is the headline, and
// nothingToPerformInformative supplies the explanation.
QString RemoveListViewControllerLocalizable::nothingToRemoveMessage()
{
    return removeListViewControllerTable.text("NothingToRemoveMessage", "Nothing was removed");
}

QString RemoveListViewControllerLocalizable::nothingToMoveMessage()
{
    return removeListViewControllerTable.text("NothingToMoveMessage", "Nothing was moved");
}

QString RemoveListViewControllerLocalizable::nothingToCopyMessage()
{
    return removeListViewControllerTable.text("NothingToCopyMessage", "Nothing was copied");
}

// Names no operation, so a single explanation can serve the remove, move and copy headlines alike.
QString RemoveListViewControllerLocalizable::nothingToPerformInformative()
{
    return removeListViewControllerTable.text("NothingToPerformInformative",
        "No ticked item is left to act on. Tick the items you want to include and try again.");
}
