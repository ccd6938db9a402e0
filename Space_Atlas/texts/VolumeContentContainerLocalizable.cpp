/*
 * Supplies the messages, button titles and placeholder labels of the content lists, each through
 * one lookup in a single table. A call hands the table a key and the English wording and returns
 * the resulting string; no state is kept here, so the functions can be called in any order. The
 * keys tie this code to the table's entries, so a key renamed here has to be renamed there too,
 * while the English wording is separate from the key.
 */
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

// Being constexpr, the table object is ready even when a static initialiser in another file asks
// for a text before main runs.
constexpr LocalizedTextTable volumeContentContainerTable(
    TextBundle::Shared::Main, "VolumeContentContainerLocalizable");

} // namespace

QString VolumeContentContainerLocalizable::folderRequiredForTheSystemInfoMessage()
{
    return volumeContentContainerTable.text("FolderRequiredForTheSystemInfoMessage",
        "This folder is required for the system to operate. It is not recommended to remove system folders.");
}

QString VolumeContentContainerLocalizable::fileRequiredForTheSystemInfoMessage()
{
    return volumeContentContainerTable.text("FileRequiredForTheSystemInfoMessage",
        "This file is required for the system to operate. It is not recommended to remove system files.");
}

QString VolumeContentContainerLocalizable::fileLocatedInTheSelectedFolderInfoMessage()
{
    return volumeContentContainerTable.text("FileLocatedInTheSelectedFolderInfoMessage",
        "This file is located in a folder that has already been added to the Selected.");
}

QString VolumeContentContainerLocalizable::folderIsHiddenInfoMessage()
{
    // The literals join with no separator, so the space that ends the first piece is what keeps
    // "items," and "enable" apart. The w tags travel inside the string, so the code that shows the
    // message has to handle them.
    return volumeContentContainerTable.text("FolderIsHiddenInfoMessage",
        "The folder is hidden and it is not recommended to delete it.\nIf you want to delete hidden items, "
        "enable the option\n<w>\"Allow removing hidden files and folders\"</w> in Preferences.");
}

QString VolumeContentContainerLocalizable::fileIsHiddenInfoMessage()
{
    return volumeContentContainerTable.text("FileIsHiddenInfoMessage",
        "The file is hidden and it is not recommended to delete it.\nIf you want to delete hidden items, "
        "enable the option\n<w>\"Allow removing hidden files and folders\"</w> in Preferences.");
}

QString VolumeContentContainerLocalizable::folderIsLocatedInHiddenFolderInfoMessage()
{
    // Kept apart from the hidden-folder message because the cause differs: here it is the folder
    // holding the item that is hidden, not necessarily the item itself.
    return volumeContentContainerTable.text("FolderIsLocatedInHiddenFolderInfoMessage",
        "The folder is in hidden folder and it is not recommended to delete it.\nIf you want to delete items "
        "in hidden folder , enable the option \n<w>\"Allow removing hidden files and folders\"</w> in "
        "Preferences.");
}

QString VolumeContentContainerLocalizable::fileIsLocatedInHiddenFolderInfoMessage()
{
    return volumeContentContainerTable.text("FileIsLocatedInHiddenFolderInfoMessage",
        "The file is in hidden folder and it is not recommended to delete it.\nIf you want to delete items "
        "in hidden folder, enable the option \n<w>\"Allow removing hidden files and folders\"</w> in "
        "Preferences.");
}

QString VolumeContentContainerLocalizable::isCloudStoredFileInfoMessage()
{
    return volumeContentContainerTable.text("IsCloudStoredFileInfoMessage",
        "This file takes up no space on your disk. There is no need to remove it.");
}

QString VolumeContentContainerLocalizable::viewMoreBiggestFilesButtonTitle()
{
    return volumeContentContainerTable.text("ViewMoreBiggestFilesButtonTitle", "View more biggest files");
}

QString VolumeContentContainerLocalizable::goToBiggestButtonTitle()
{
    // The key speaks of the biggest files while the visible title names Preferences. The lookup
    // goes by the key, so the wording is no guide when searching the table.
    return volumeContentContainerTable.text("GoToBiggestButtonTitle", "Go to Preferences");
}

QString VolumeContentContainerLocalizable::selectItemToReview()
{
    return volumeContentContainerTable.text("SelectItemToReview", "Select an item to review");
}

QString VolumeContentContainerLocalizable::emptyFolderLabel()
{
    return volumeContentContainerTable.text("EmptyFolderLabel", "Empty folder");
}

QString VolumeContentContainerLocalizable::inaccessibleFolderLabel()
{
    return volumeContentContainerTable.text("InaccessibleFolderLabel", "This folder cannot be read");
}

QString VolumeContentContainerLocalizable::inaccessibleFolderSize()
{
    return volumeContentContainerTable.text("InaccessibleFolderSize", "No access");
}

QString VolumeContentContainerLocalizable::scanningFolderLabel()
{
    // The header's scanningFolderLabelString forwards here, so both names give the same text.
    return volumeContentContainerTable.text("ScanningFolderLabel", "Scanning...");
}
