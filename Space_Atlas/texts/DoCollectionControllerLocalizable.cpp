#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "DoCollectionControllerLocalizable");

} // namespace

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemM()
{
    return table.text("CannotAddTheItemToTheSelectedListItem", "Cannot add the item to the Selected list");
}

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemIForItemPath(
    const QString& itemPath)
{
    return table.formatted("cannotAddTheItemToTheSelectedListItemI",
        "The item \"%@\" has already been added to the Selected list.", { itemPath });
}

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemOkBtn()
{
    return table.text("CannotAddTheItemToTheSelectedListItemOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentM()
{
    return table.text("CannotAddTheItemToTheSelectedListParentM", "Cannot add the item to the Selected list");
}

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentIFor(
    const QString& parentFolderName, const QString& item)
{
    return table.formatted("CannotAddTheItemToTheSelectedListParentI",
        "The parent folder \"%@\" of the \"%@\" item has already been added to the Selected list.",
        { parentFolderName, item });
}

QString DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentOkBtn()
{
    return table.text("cannotAddTheItemToTheSelectedListParentOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListM()
{
    return table.text("AvoidDuplicationInTheSelectedListM", "Avoid duplication in the Selected list");
}

QString DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListIForItemPath(
    const QString& itemPath)
{
    return table.formatted("AvoidDuplicationInTheSelectedListI",
        "The folder \"%@\" contains files already added to the Selected list. These files will be cleaned "
        "from the Selected list to avoid duplication.",
        { itemPath });
}

QString DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListOkBtn()
{
    return table.text("AvoidDuplicationInTheSelectedListOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesM()
{
    return table.text("CannotRemoveTheSelectedFilesM", "Cannot remove the selected files");
}

QString DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesI()
{
    return table.text("CannotRemoveTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesOkBtn()
{
    return table.text("CannotRemoveTheSelectedFilesOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesM()
{
    return table.text("CannotMoveTheSelectedFilesM", "Cannot move the selected files");
}

QString DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesI()
{
    return table.text("CannotMoveTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesOkBtn()
{
    return table.text("CannotMoveTheSelectedFilesOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesM()
{
    return table.text("CannotCopyTheSelectedFilesM", "Cannot copy the selected files");
}

QString DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesI()
{
    return table.text("cannotCopyTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesOkBtn()
{
    return table.text("cannotCopyTheSelectedFilesOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMRemove()
{
    return table.text("CannotActionTheSelectedFilesMRemove", "Cannot remove the selected files");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMMove()
{
    return table.text("CannotActionTheSelectedFilesMMove", "Cannot move the selected files");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMCopy()
{
    return table.text("cannotActionTheSelectedFilesMCopy", "Cannot copy the selected files");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesI()
{
    return table.text("cannotActionTheSelectedFilesI",
        "The scanning is not completed.\nWait until the process is completed and try again.");
}

QString DoCollectionControllerLocalizable::cannotActionTheSelectedFilesOkBtn()
{
    return table.text("CannotActionTheSelectedFilesOkBtn", "OK");
}

QString DoCollectionControllerLocalizable::selectFolderToMoveFiles()
{
    return table.text("SelectFolderToMoveFiles", "Select folder to move files");
}

QString DoCollectionControllerLocalizable::selectFolderToCopyFiles()
{
    return table.text("SelectFolderToCopyFiles", "Select folder to copy files");
}

QString DoCollectionControllerLocalizable::selectButtonTitle()
{
    return table.text("SelectButtonTitle", "Select");
}

QString DoCollectionControllerLocalizable::cannotMoveToTheChosenFolder()
{
    return table.text("CannotMoveToTheChosenFolder", "Cannot move to the chosen folder");
}

QString DoCollectionControllerLocalizable::cannotToTheChosenFolderIMovedForPath(const QString& path)
{
    return table.formatted("CannotToTheChosenFolderIMovedForPath",
        "The selected items could not be moved to the chosen folder because the folder \"%@\" is added to "
        "the Selected list.\nChoose another folder to move the selected items.",
        { path });
}

QString DoCollectionControllerLocalizable::cannotCopyToTheChosenFolder()
{
    return table.text("CannotCopyToTheChosenFolder", "Cannot copy to the chosen folder");
}

QString DoCollectionControllerLocalizable::cannotToTheChosenFolderICopiedForPath(const QString& path)
{
    return table.formatted("CannotToTheChosenFolderICopiedForPath",
        "The selected items could not be copied to the chosen folder because the folder \"%@\" is added to "
        "the Selected list.\nChoose another folder to copy the selected items.",
        { path });
}

QString DoCollectionControllerLocalizable::cannotToTheChosenFolderChooseBtn()
{
    return table.text("CannotToTheChosenFolderChooseBtn", "Choose another folder");
}

QString DoCollectionControllerLocalizable::cannotToTheChosenFolderCancelBtn()
{
    return table.text("CannotToTheChosenFolderCancelBtn", "Cancel");
}

QString DoCollectionControllerLocalizable::dndAreaTitle()
{
    return table.text("DndAreaTitle", "Drop Files Here");
}
