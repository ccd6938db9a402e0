#pragma once

#include <QString>

// Texts of the collection controller: its alerts, the destination panel and the drop area. Several
// keys begin with a lower-case letter on purpose: translations are filed under them.
// String arguments are escaped for the tag styler (the texts are shown through it).
class DoCollectionControllerLocalizable {
public:
    DoCollectionControllerLocalizable() = delete;

    // The next nine cover adding to the list, in three cases: the item itself is listed, a parent
    // folder is listed, or a folder is added whose files are already listed.
    static QString cannotAddTheItemToTheSelectedListItemM();
    static QString cannotAddTheItemToTheSelectedListItemIForItemPath(const QString& itemPath);
    static QString cannotAddTheItemToTheSelectedListItemOkBtn();
    static QString cannotAddTheItemToTheSelectedListParentM();
    static QString cannotAddTheItemToTheSelectedListParentIFor(
        const QString& parentFolderName, const QString& item);
    static QString cannotAddTheItemToTheSelectedListParentOkBtn();
    static QString avoidDuplicationInTheSelectedListM();
    static QString avoidDuplicationInTheSelectedListIForItemPath(const QString& itemPath);
    static QString avoidDuplicationInTheSelectedListOkBtn();
    static QString cannotRemoveTheSelectedFilesM();
    static QString cannotRemoveTheSelectedFilesI();
    static QString cannotRemoveTheSelectedFilesOkBtn();
    static QString cannotMoveTheSelectedFilesM();
    static QString cannotMoveTheSelectedFilesI();
    static QString cannotMoveTheSelectedFilesOkBtn();
    static QString cannotCopyTheSelectedFilesM();
    static QString cannotCopyTheSelectedFilesI();
    static QString cannotCopyTheSelectedFilesOkBtn();
    // The three headlines here go with a single explanation and button, for a scan still in
    // progress; the nine functions before them concern unfinished file processing.
    static QString cannotActionTheSelectedFilesMRemove();
    static QString cannotActionTheSelectedFilesMMove();
    static QString cannotActionTheSelectedFilesMCopy();
    static QString cannotActionTheSelectedFilesI();
    static QString cannotActionTheSelectedFilesOkBtn();
    static QString quitWhileProcessingM();
    static QString quitWhileProcessingI();
    static QString quitWhileProcessingContinueBtn();
    static QString quitWhileProcessingStopBtn();
    static QString selectFolderToMoveFiles();
    static QString selectFolderToCopyFiles();
    static QString selectButtonTitle();
    static QString cannotMoveToTheChosenFolder();
    // Pass the folder already in the Selected list, not the items being moved.
    static QString cannotToTheChosenFolderIMovedForPath(const QString& path);
    static QString cannotCopyToTheChosenFolder();
    static QString cannotToTheChosenFolderICopiedForPath(const QString& path);
    static QString cannotToTheChosenFolderChooseBtn();
    static QString cannotToTheChosenFolderCancelBtn();
    static QString dndAreaTitle();
};
