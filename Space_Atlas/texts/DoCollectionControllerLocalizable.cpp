/*
 * Turns accessor calls into the texts for adding, removing, moving and copying items of the
 * Selected list, for choosing a destination folder and for quitting during an operation. Each
 * accessor hands a key and its English wording to one file-local table; those that take a path or
 * name use formatted(), the others use text(). No accessor decides whether an alert applies: the
 * caller picks the group that fits the situation and asks for its headline, explanation and button
 * titles one by one. Nothing is cached here, so a later call goes back to the table.
 */
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Being constexpr, the table is set up before any code runs, so the accessors don't depend on the
// initialization order of other source files. The unnamed namespace keeps it private to this one.
constexpr LocalizedTextTable doCollectionControllerTable(
    TextBundle::Shared::Main, "DoCollectionControllerLocalizable");

} // namespace

// The key has no final M, unlike the accessor's name and unlike the parent case below.
// Translations are found by the key, so spell it exactly as it stands when adding a language.
QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemM()
{
    return doCollectionControllerTable.text(
        "CannotAddTheItemToTheSelectedListItem", "Cannot add the item to the Selected list");
}

// Covers the case where the very same item is already listed. With "/Data/a.txt" the text reads:
// The item "/Data/a.txt" has already been added to the Selected list. The key starts with a
// lower-case c.
QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemIForItemPath(
    const QString& itemPath)
{
    return doCollectionControllerTable.formatted("cannotAddTheItemToTheSelectedListItemI",
        "The item \"%@\" has already been added to the Selected list.", { itemPath });
}

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemOkBtn()
{
    return doCollectionControllerTable.text("CannotAddTheItemToTheSelectedListItemOkBtn", "OK");
}

// The English headline equals the one for an item already listed, but the key is separate, so a
// translation may word the two cases differently. Only the explanation tells the user which case
// applies.
QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentM()
{
    return doCollectionControllerTable.text(
        "CannotAddTheItemToTheSelectedListParentM", "Cannot add the item to the Selected list");
}

// The arguments fill the two %@ in list order, the folder first. With "Photos" and "a.jpg" it
// reads: The parent folder "Photos" of the "a.jpg" item has already been added to the Selected
// list. Swapping them would still compile, as both are strings, but would name the item as the
// folder.
QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentIFor(
    const QString& parentFolderName, const QString& item)
{
    return doCollectionControllerTable.formatted("CannotAddTheItemToTheSelectedListParentI",
        "The parent folder \"%@\" of the \"%@\" item has already been added to the Selected list.",
        { parentFolderName, item });
}

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentOkBtn()
{
    return doCollectionControllerTable.text("cannotAddTheItemToTheSelectedListParentOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListM()
{
    return doCollectionControllerTable.text(
        "AvoidDuplicationInTheSelectedListM", "Avoid duplication in the Selected list");
}

// The reverse of the parent case: here the folder is added after some of its files. The text
// announces that those files will leave the Selected list, so it must stay in step with what the
// caller does to the list.
QString DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListIForItemPath(
    const QString& itemPath)
{
    return doCollectionControllerTable.formatted("AvoidDuplicationInTheSelectedListI",
        "The folder \"%@\" contains files already added to the Selected list. These files will be cleaned "
        "from the Selected list to avoid duplication.",
        { itemPath });
}

QString DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListOkBtn()
{
    return doCollectionControllerTable.text("AvoidDuplicationInTheSelectedListOkBtn", "OK");
}

// First of three groups, for remove, move and copy, that refuse an action while files are being
// processed. Their English explanations are identical but sit under three keys, so a change of
// wording has to be made in each group.
QString DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesM()
{
    return doCollectionControllerTable.text(
        "CannotRemoveTheSelectedFilesM", "Cannot remove the selected files");
}

QString DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesI()
{
    return doCollectionControllerTable.text("CannotRemoveTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesOkBtn()
{
    return doCollectionControllerTable.text("CannotRemoveTheSelectedFilesOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesM()
{
    return doCollectionControllerTable.text("CannotMoveTheSelectedFilesM", "Cannot move the selected files");
}

QString DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesI()
{
    return doCollectionControllerTable.text("CannotMoveTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesOkBtn()
{
    return doCollectionControllerTable.text("CannotMoveTheSelectedFilesOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesM()
{
    return doCollectionControllerTable.text("CannotCopyTheSelectedFilesM", "Cannot copy the selected files");
}

// This key and the one of the copy button below start with a lower-case c, while the matching
// remove and move keys start with a capital. Making them uniform would detach them from their
// translations.
QString DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesI()
{
    return doCollectionControllerTable.text("cannotCopyTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesOkBtn()
{
    return doCollectionControllerTable.text("cannotCopyTheSelectedFilesOkBtn", "OK");
}

// Starts the group used while a scan is still running. The action has its own headline for remove,
// move and copy, and all three share one explanation and one button. The English headlines repeat
// those of the processing group, so the explanation is what tells the two situations apart.
QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMRemove()
{
    return doCollectionControllerTable.text(
        "CannotActionTheSelectedFilesMRemove", "Cannot remove the selected files");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMMove()
{
    return doCollectionControllerTable.text(
        "CannotActionTheSelectedFilesMMove", "Cannot move the selected files");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMCopy()
{
    return doCollectionControllerTable.text(
        "cannotActionTheSelectedFilesMCopy", "Cannot copy the selected files");
}

// Blames the scanning, where the remove, move and copy explanations above blame file processing.
// It names no action, which lets one text serve the three headlines.
QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesI()
{
    return doCollectionControllerTable.text("cannotActionTheSelectedFilesI",
        "The scanning is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesOkBtn()
{
    return doCollectionControllerTable.text("CannotActionTheSelectedFilesOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::selectFolderToMoveFiles()
{
    return doCollectionControllerTable.text("SelectFolderToMoveFiles", "Select folder to move files");
}

QString DoCollectionControllerLocalizable::selectFolderToCopyFiles()
{
    return doCollectionControllerTable.text("SelectFolderToCopyFiles", "Select folder to copy files");
}

QString DoCollectionControllerLocalizable::selectButtonTitle()
{
    return doCollectionControllerTable.text("SelectButtonTitle", "Select");
}

QString DoCollectionControllerLocalizable::cannotMoveToTheChosenFolder()
{
    return doCollectionControllerTable.text(
        "CannotMoveToTheChosenFolder", "Cannot move to the chosen folder");
}

// The path belongs to the folder that is in the Selected list and blocks the move, as the sentence
// gives it as the reason. The copy variant differs only in its verbs and its key.
QString DoCollectionControllerLocalizable::cannotToTheChosenFolderIMovedForPath(const QString& path)
{
    return doCollectionControllerTable.formatted("CannotToTheChosenFolderIMovedForPath",
        "The selected items could not be moved to the chosen folder because the folder \"%@\" is added to "
        "the Selected list.\nChoose another folder to move the selected items.",
        { path });
}

QString DoCollectionControllerLocalizable::cannotCopyToTheChosenFolder()
{
    return doCollectionControllerTable.text(
        "CannotCopyToTheChosenFolder", "Cannot copy to the chosen folder");
}

QString DoCollectionControllerLocalizable::cannotToTheChosenFolderICopiedForPath(const QString& path)
{
    return doCollectionControllerTable.formatted("CannotToTheChosenFolderICopiedForPath",
        "The selected items could not be copied to the chosen folder because the folder \"%@\" is added to "
        "the Selected list.\nChoose another folder to copy the selected items.",
        { path });
}

// Shared by the move and copy refusals, like the Cancel title below, so its wording must not
// mention either action.
QString DoCollectionControllerLocalizable::cannotToTheChosenFolderChooseBtn()
{
    return doCollectionControllerTable.text("CannotToTheChosenFolderChooseBtn", "Choose another folder");
}

QString DoCollectionControllerLocalizable::cannotToTheChosenFolderCancelBtn()
{
    return doCollectionControllerTable.text("CannotToTheChosenFolderCancelBtn", "Cancel");
}

QString DoCollectionControllerLocalizable::dndAreaTitle()
{
    return doCollectionControllerTable.text("DndAreaTitle", "Drop Files Here");
}

// The headline is a question, and the two button titles are its answers: "Stop and Quit" agrees,
// while "Continue" lets the operation go on. Reword the three together.
QString DoCollectionControllerLocalizable::quitWhileProcessingM()
{
    return doCollectionControllerTable.text("QuitWhileProcessingM", "Stop the running operation and quit?");
}

QString DoCollectionControllerLocalizable::quitWhileProcessingI()
{
    return doCollectionControllerTable.text("QuitWhileProcessingI",
        "Items that have not been processed yet stay where they are.");
}

QString DoCollectionControllerLocalizable::quitWhileProcessingContinueBtn()
{
    return doCollectionControllerTable.text("QuitWhileProcessingContinueBtn", "Continue");
}

QString DoCollectionControllerLocalizable::quitWhileProcessingStopBtn()
{
    return doCollectionControllerTable.text("QuitWhileProcessingStopBtn", "Stop and Quit");
}
