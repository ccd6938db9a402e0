#pragma once

#include <QString>

// Texts of an operation's review sheet, its results, the success animation and the progress labels.
// String arguments are escaped for the tag styler (the texts are shown through it).
class RemoveListViewControllerLocalizable {
public:
    RemoveListViewControllerLocalizable() = delete;

    static QString reviewAndConfirmRemovalSelectedItems();
    static QString reviewAndConfirmMoveSelectedItems();
    static QString reviewAndConfirmCopySelectedItems();
    static QString removingSelectedItemsLabel();
    static QString movingSelectedItemsLabel();
    static QString copyingSelectedItemsLabel();
    static QString removalSuccessfullyCompletedLabel();
    static QString moveSuccessfullyCompletedLabel();
    static QString copySuccessfullyCompletedLabel();
    static QString removalCompletedWithErrorsLabel();
    static QString moveCompletedWithErrorsLabel();
    static QString copyCompletedWithErrorsLabel();
    static QString removeButtonTitle();
    static QString moveToFolderButtonTitle();
    static QString copyToFolderButtonTitle();
    static QString retryButtonTitle();
    static QString closeButtonTitle();
    static QString cancelButtonTitle();
    static QString notRemovedItemsSectionTitle();
    static QString removedItemsSectionTitle();
    static QString removedItemsCountInfoWithCount(qint64 count);
    static QString movedItemsCountInfoWithCount(qint64 count, const QString& destinationFolderName);
    static QString copiedItemsCountInfoWithCount(qint64 count, const QString& destinationFolderName);
    static QString showDetailsButtonTitle();
    static QString congratulationsLabel();
    static QString successfulyRemovedItems(qint64 count);
    static QString successfulyMovedItems(qint64 count);
    static QString successfulyCopiedItems(qint64 count);
    static QString removingFlashingLabel();
    static QString movingFlashingLabel();
    static QString copyingFlashingLabel();
    static QString freeingUpFlashingLabel();
    // The alert when Remove, Move, Copy or Retry finds no ticked item left to act on.
    static QString nothingToRemoveMessage();
    static QString nothingToMoveMessage();
    static QString nothingToCopyMessage();
    static QString nothingToPerformInformative();
};
