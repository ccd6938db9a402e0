// Every accessor of the text classes, with its table, key and English text as the
// product defines them. The English tables under resources/ are checked against this
// list, so the code, the tables and the list cannot drift apart.
#include "Space_Atlas/textkit/TextBundle.h"
#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"
#include "Space_Atlas/texts/AppleScriptsManager2Localizable.h"
#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"
#include "Space_Atlas/texts/FileContextMenuContrtollerLocalizable.h"
#include "Space_Atlas/texts/MainMenuControllerLocalizable.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "Space_Atlas/texts/OperationsErrorsLocalizable.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "Space_Atlas/texts/VCXFilesSizeViewControllerLocalizable.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"
#include "TextTablesFixture.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

namespace {

struct TextRow {
    const char* accessor;
    const char* table;
    TextBundle::Shared bundle;
    const char* key;
    const char* tableEnglish; // the English table's value; null when the key is left out on purpose
    QString (*call)();
    const char* expected; // with no tables, for the arguments of `call`
};

const TextRow rows[] = {
    { "CSTreeControllerLocalizable::cannotScanTheFolderM", "CSTreeControllerLocalizable",
        TextBundle::Shared::Main, "CannotScanTheFolderM", "Cannot scan the folder",
        [] { return CSTreeControllerLocalizable::cannotScanTheFolderM(); }, "Cannot scan the folder" },
    { "CSTreeControllerLocalizable::cannotScanTheFolderIForPath", "CSTreeControllerLocalizable",
        TextBundle::Shared::Main, "CannotScanTheFolderI",
        "The folder \"%@\" does not exist.\nWould you like to remove it from the Favorites list?",
        [] {
            return CSTreeControllerLocalizable::cannotScanTheFolderIForPath(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "The folder \"/home/kim/Old Photos\" does not exist.\nWould you like to remove it from the Favorites "
        "list?" },
    { "CSTreeControllerLocalizable::cannotScanTheFolderYesBtn", "CSTreeControllerLocalizable",
        TextBundle::Shared::Main, "CannotScanTheFolderYesBtn", "Yes",
        [] { return CSTreeControllerLocalizable::cannotScanTheFolderYesBtn(); }, "Yes" },
    { "CSTreeControllerLocalizable::cannotScanTheFolderNoBtn", "CSTreeControllerLocalizable",
        TextBundle::Shared::Main, "CannotScanTheFolderNoBtn", "No",
        [] { return CSTreeControllerLocalizable::cannotScanTheFolderNoBtn(); }, "No" },
    { "VolumesTableLocalizable::storagesSectionTitle", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "StoragesSectionTitle", "Storages", [] { return VolumesTableLocalizable::storagesSectionTitle(); },
        "Storages" },
    { "VolumesTableLocalizable::networkDisksSectionTitle", "VolumesTableLocalizable",
        TextBundle::Shared::Main, "NetworkDisksSectionTitle", "Network Disks",
        [] { return VolumesTableLocalizable::networkDisksSectionTitle(); }, "Network Disks" },
    { "VolumesTableLocalizable::diskImagesSectionTitle", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "DiskImagesSectionTitle", "Disk Images",
        [] { return VolumesTableLocalizable::diskImagesSectionTitle(); }, "Disk Images" },
    { "VolumesTableLocalizable::externalDisksSectionTitle", "VolumesTableLocalizable",
        TextBundle::Shared::Main, "ExternalDisksSectionTitle", "External Disks",
        [] { return VolumesTableLocalizable::externalDisksSectionTitle(); }, "External Disks" },
    { "VolumesTableLocalizable::opticalDisksSectionTitle", "VolumesTableLocalizable",
        TextBundle::Shared::Main, "OpticalDisksSectionTitle", "Optical Disks",
        [] { return VolumesTableLocalizable::opticalDisksSectionTitle(); }, "Optical Disks" },
    { "VolumesTableLocalizable::favoriteFoldersSectionTitle", "VolumesTableLocalizable",
        TextBundle::Shared::Main, "FavoriteFoldersSectionTitle", "Favorite folders",
        [] { return VolumesTableLocalizable::favoriteFoldersSectionTitle(); }, "Favorite folders" },
    { "VolumesTableLocalizable::foldersSectionTitle", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "FoldersSectionTitle", "Folders", [] { return VolumesTableLocalizable::foldersSectionTitle(); },
        "Folders" },
    { "VolumesTableLocalizable::chooseFolderTitle", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "ChooseFolderTitle", "Choose Folder...", [] { return VolumesTableLocalizable::chooseFolderTitle(); },
        "Choose Folder..." },
    { "VolumesTableLocalizable::chooseNewFolderToolTip", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "ChooseNewFolderToolTip", "Choose a new folder to scan",
        [] { return VolumesTableLocalizable::chooseNewFolderToolTip(); }, "Choose a new folder to scan" },
    { "VolumesTableLocalizable::startScanningToolTip", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "StartScanningToolTip", "Start scanning",
        [] { return VolumesTableLocalizable::startScanningToolTip(); }, "Start scanning" },
    { "VolumesTableLocalizable::stopScanningToolTip", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "StopScanningToolTip", "Stop scanning", [] { return VolumesTableLocalizable::stopScanningToolTip(); },
        "Stop scanning" },
    { "VolumesTableLocalizable::rescanToolTip", "VolumesTableLocalizable", TextBundle::Shared::Main,
        "RescanToolTip", "Rescan", [] { return VolumesTableLocalizable::rescanToolTip(); }, "Rescan" },
    { "NoScannedVolumeViewControllerLocalizable::kindPrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "KindParameterName", "Kind",
        [] { return NoScannedVolumeViewControllerLocalizable::kindPrameterName(); }, "Kind" },
    { "NoScannedVolumeViewControllerLocalizable::createdPrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "CreatedParameterName",
        "Created", [] { return NoScannedVolumeViewControllerLocalizable::createdPrameterName(); },
        "Created" },
    { "NoScannedVolumeViewControllerLocalizable::modifiedPrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "ModifiedParameterName",
        "Modified", [] { return NoScannedVolumeViewControllerLocalizable::modifiedPrameterName(); },
        "Modified" },
    { "NoScannedVolumeViewControllerLocalizable::lastOpenedPrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "LastOpenedParameterName",
        "Last opened", [] { return NoScannedVolumeViewControllerLocalizable::lastOpenedPrameterName(); },
        "Last opened" },
    { "NoScannedVolumeViewControllerLocalizable::wherePrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "WherePrameterName", "Where",
        [] { return NoScannedVolumeViewControllerLocalizable::wherePrameterName(); }, "Where" },
    { "NoScannedVolumeViewControllerLocalizable::capacityPrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "CapacityParameterName",
        "Capacity", [] { return NoScannedVolumeViewControllerLocalizable::capacityPrameterName(); },
        "Capacity" },
    { "NoScannedVolumeViewControllerLocalizable::availablePrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "AvailableParameterName",
        "Available", [] { return NoScannedVolumeViewControllerLocalizable::availablePrameterName(); },
        "Available" },
    { "NoScannedVolumeViewControllerLocalizable::typePrameterName",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "TypeParameterName", "Type",
        [] { return NoScannedVolumeViewControllerLocalizable::typePrameterName(); }, "Type" },
    { "NoScannedVolumeViewControllerLocalizable::clickScanButtonLabel",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "ClickScanButtonLabel",
        "Click <b>Start Scanning</b> button to review its content",
        [] { return NoScannedVolumeViewControllerLocalizable::clickScanButtonLabel(); },
        "Click <b>Start Scanning</b> button to review its content" },
    { "NoScannedVolumeViewControllerLocalizable::contactUsTooltip",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "ContactUsButtonTooltip",
        "Premium Support", [] { return NoScannedVolumeViewControllerLocalizable::contactUsTooltip(); },
        "Premium Support" },
    { "NoScannedVolumeViewControllerLocalizable::helpDeskTooltip", "NoScannedVolumeViewControllerLocalizable",
        TextBundle::Shared::Main, "HelpDeskTooltip", "Help Desk",
        [] { return NoScannedVolumeViewControllerLocalizable::helpDeskTooltip(); }, "Help Desk" },
    { "NoScannedVolumeViewControllerLocalizable::foldersOutlineSegmentTitle",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "FoldersOutlineSegmentTitle",
        "Folders Outline",
        [] { return NoScannedVolumeViewControllerLocalizable::foldersOutlineSegmentTitle(); },
        "Folders Outline" },
    { "NoScannedVolumeViewControllerLocalizable::biggestSegmentTitle",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "BiggestSegmentTitle",
        "Biggest Files", [] { return NoScannedVolumeViewControllerLocalizable::biggestSegmentTitle(); },
        "Biggest Files" },
    { "NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "VolumeAvailableSize",
        "%@ available of %@",
        [] {
            return NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
                QStringLiteral("/home/kim/Old Photos"), QStringLiteral("Notes.txt"));
        },
        "/home/kim/Old Photos available of Notes.txt" },
    { "NoScannedVolumeViewControllerLocalizable::folderSizeLabelWithSizeString",
        "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, "FolderSizeLabel", "Size: %@",
        [] {
            return NoScannedVolumeViewControllerLocalizable::folderSizeLabelWithSizeString(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "Size: /home/kim/Old Photos" },
    { "VolumeContentContainerLocalizable::folderRequiredForTheSystemInfoMessage",
        "VolumeContentContainerLocalizable", TextBundle::Shared::Main,
        "FolderRequiredForTheSystemInfoMessage",
        "This folder is required for the system to operate. It is not recommended to remove system folders.",
        [] { return VolumeContentContainerLocalizable::folderRequiredForTheSystemInfoMessage(); },
        "This folder is required for the system to operate. It is not recommended to remove system "
        "folders." },
    { "VolumeContentContainerLocalizable::fileRequiredForTheSystemInfoMessage",
        "VolumeContentContainerLocalizable", TextBundle::Shared::Main, "FileRequiredForTheSystemInfoMessage",
        "This file is required for the system to operate. It is not recommended to remove system files.",
        [] { return VolumeContentContainerLocalizable::fileRequiredForTheSystemInfoMessage(); },
        "This file is required for the system to operate. It is not recommended to remove system files." },
    { "VolumeContentContainerLocalizable::fileLocatedInTheSelectedFolderInfoMessage",
        "VolumeContentContainerLocalizable", TextBundle::Shared::Main,
        "FileLocatedInTheSelectedFolderInfoMessage",
        "This file is located in a folder that has already been added to the Selected.",
        [] { return VolumeContentContainerLocalizable::fileLocatedInTheSelectedFolderInfoMessage(); },
        "This file is located in a folder that has already been added to the Selected." },
    { "VolumeContentContainerLocalizable::folderIsHiddenInfoMessage", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "FolderIsHiddenInfoMessage",
        "The folder is hidden and it is not recommended to delete it.\nIf you want to delete hidden items, "
        "enable the option\n<w>\"Allow removing hidden files and folders\"</w> in Preferences.",
        [] { return VolumeContentContainerLocalizable::folderIsHiddenInfoMessage(); },
        "The folder is hidden and it is not recommended to delete it.\nIf you want to delete hidden items, "
        "enable the option\n<w>\"Allow removing hidden files and folders\"</w> in Preferences." },
    { "VolumeContentContainerLocalizable::fileIsHiddenInfoMessage", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "FileIsHiddenInfoMessage",
        "The file is hidden and it is not recommended to delete it.\nIf you want to delete hidden items, "
        "enable the option\n<w>\"Allow removing hidden files and folders\"</w> in Preferences.",
        [] { return VolumeContentContainerLocalizable::fileIsHiddenInfoMessage(); },
        "The file is hidden and it is not recommended to delete it.\nIf you want to delete hidden items, "
        "enable the option\n<w>\"Allow removing hidden files and folders\"</w> in Preferences." },
    { "VolumeContentContainerLocalizable::folderIsLocatedInHiddenFolderInfoMessage",
        "VolumeContentContainerLocalizable", TextBundle::Shared::Main,
        "FolderIsLocatedInHiddenFolderInfoMessage",
        "The folder is in hidden folder and it is not recommended to delete it.\nIf you want to delete items "
        "in hidden folder , enable the option \n<w>\"Allow removing hidden files and folders\"</w> in "
        "Preferences.",
        [] { return VolumeContentContainerLocalizable::folderIsLocatedInHiddenFolderInfoMessage(); },
        "The folder is in hidden folder and it is not recommended to delete it.\nIf you want to delete items "
        "in hidden folder , enable the option \n<w>\"Allow removing hidden files and folders\"</w> in "
        "Preferences." },
    { "VolumeContentContainerLocalizable::fileIsLocatedInHiddenFolderInfoMessage",
        "VolumeContentContainerLocalizable", TextBundle::Shared::Main,
        "FileIsLocatedInHiddenFolderInfoMessage",
        "The file is in hidden folder and it is not recommended to delete it.\nIf you want to delete items "
        "in hidden folder, enable the option \n<w>\"Allow removing hidden files and folders\"</w> in "
        "Preferences.",
        [] { return VolumeContentContainerLocalizable::fileIsLocatedInHiddenFolderInfoMessage(); },
        "The file is in hidden folder and it is not recommended to delete it.\nIf you want to delete items "
        "in hidden folder, enable the option \n<w>\"Allow removing hidden files and folders\"</w> in "
        "Preferences." },
    { "VolumeContentContainerLocalizable::isCloudStoredFileInfoMessage", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "IsCloudStoredFileInfoMessage",
        "This file takes up no space on your disk. There is no need to remove it.",
        [] { return VolumeContentContainerLocalizable::isCloudStoredFileInfoMessage(); },
        "This file takes up no space on your disk. There is no need to remove it." },
    { "VolumeContentContainerLocalizable::viewMoreBiggestFilesButtonTitle",
        "VolumeContentContainerLocalizable", TextBundle::Shared::Main, "ViewMoreBiggestFilesButtonTitle",
        "View more biggest files",
        [] { return VolumeContentContainerLocalizable::viewMoreBiggestFilesButtonTitle(); },
        "View more biggest files" },
    { "VolumeContentContainerLocalizable::goToBiggestButtonTitle", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "GoToBiggestButtonTitle", "Go to Preferences",
        [] { return VolumeContentContainerLocalizable::goToBiggestButtonTitle(); }, "Go to Preferences" },
    { "VolumeContentContainerLocalizable::selectItemToReview", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "SelectItemToReview", "Select an item to review",
        [] { return VolumeContentContainerLocalizable::selectItemToReview(); }, "Select an item to review" },
    { "VolumeContentContainerLocalizable::emptyFolderLabel", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "EmptyFolderLabel", "Empty folder",
        [] { return VolumeContentContainerLocalizable::emptyFolderLabel(); }, "Empty folder" },
    { "VolumeContentContainerLocalizable::scanningFolderLabel", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "ScanningFolderLabel", "Scanning...",
        [] { return VolumeContentContainerLocalizable::scanningFolderLabel(); }, "Scanning..." },
    { "VolumeContentContainerLocalizable::scanningFolderLabelString", "VolumeContentContainerLocalizable",
        TextBundle::Shared::Main, "ScanningFolderLabel", "Scanning...",
        [] { return VolumeContentContainerLocalizable::scanningFolderLabelString(); }, "Scanning..." },
    { "DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemM",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "CannotAddTheItemToTheSelectedListItem", "Cannot add the item to the Selected list",
        [] { return DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemM(); },
        "Cannot add the item to the Selected list" },
    { "DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemIForItemPath",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "cannotAddTheItemToTheSelectedListItemI",
        "The item \"%@\" has already been added to the Selected list.",
        [] {
            return DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemIForItemPath(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "The item \"/home/kim/Old Photos\" has already been added to the Selected list." },
    { "DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemOkBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "CannotAddTheItemToTheSelectedListItemOkBtn", "OK",
        [] { return DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemOkBtn(); },
        "OK" },
    { "DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentM",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "CannotAddTheItemToTheSelectedListParentM", "Cannot add the item to the Selected list",
        [] { return DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentM(); },
        "Cannot add the item to the Selected list" },
    { "DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentIFor",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "CannotAddTheItemToTheSelectedListParentI",
        "The parent folder \"%@\" of the \"%@\" item has already been added to the Selected list.",
        [] {
            return DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentIFor(
                QStringLiteral("/home/kim/Old Photos"), QStringLiteral("Notes.txt"));
        },
        "The parent folder \"/home/kim/Old Photos\" of the \"Notes.txt\" item has already been added to the "
        "Selected list." },
    { "DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentOkBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "cannotAddTheItemToTheSelectedListParentOkBtn", "OK",
        [] { return DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentOkBtn(); },
        "OK" },
    { "DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListM",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "AvoidDuplicationInTheSelectedListM",
        "Avoid duplication in the Selected list",
        [] { return DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListM(); },
        "Avoid duplication in the Selected list" },
    { "DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListIForItemPath",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "AvoidDuplicationInTheSelectedListI",
        "The folder \"%@\" contains files already added to the Selected list. These files will be cleaned "
        "from the Selected list to avoid duplication.",
        [] {
            return DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListIForItemPath(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "The folder \"/home/kim/Old Photos\" contains files already added to the Selected list. These files "
        "will be cleaned from the Selected list to avoid duplication." },
    { "DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListOkBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "AvoidDuplicationInTheSelectedListOkBtn", "OK",
        [] { return DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListOkBtn(); }, "OK" },
    { "DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesM", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "CannotRemoveTheSelectedFilesM", "Cannot remove the selected files",
        [] { return DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesM(); },
        "Cannot remove the selected files" },
    { "DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesI", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "CannotRemoveTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.",
        [] { return DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesI(); },
        "File processing is not completed.\nWait until the process is completed and try again." },
    { "DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesOkBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotRemoveTheSelectedFilesOkBtn",
        "OK", [] { return DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesOkBtn(); }, "OK" },
    { "DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesM", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "CannotMoveTheSelectedFilesM", "Cannot move the selected files",
        [] { return DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesM(); },
        "Cannot move the selected files" },
    { "DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesI", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "CannotMoveTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.",
        [] { return DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesI(); },
        "File processing is not completed.\nWait until the process is completed and try again." },
    { "DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesOkBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotMoveTheSelectedFilesOkBtn",
        "OK", [] { return DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesOkBtn(); }, "OK" },
    { "DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesM", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "CannotCopyTheSelectedFilesM", "Cannot copy the selected files",
        [] { return DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesM(); },
        "Cannot copy the selected files" },
    { "DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesI", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "cannotCopyTheSelectedFilesI",
        "File processing is not completed.\nWait until the process is completed and try again.",
        [] { return DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesI(); },
        "File processing is not completed.\nWait until the process is completed and try again." },
    { "DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesOkBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "cannotCopyTheSelectedFilesOkBtn",
        "OK", [] { return DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesOkBtn(); }, "OK" },
    { "DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMRemove",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotActionTheSelectedFilesMRemove",
        "Cannot remove the selected files",
        [] { return DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMRemove(); },
        "Cannot remove the selected files" },
    { "DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMMove",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotActionTheSelectedFilesMMove",
        "Cannot move the selected files",
        [] { return DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMMove(); },
        "Cannot move the selected files" },
    { "DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMCopy",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "cannotActionTheSelectedFilesMCopy",
        "Cannot copy the selected files",
        [] { return DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMCopy(); },
        "Cannot copy the selected files" },
    { "DoCollectionControllerLocalizable::cannotActionTheSelectedFilesI", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "cannotActionTheSelectedFilesI",
        "The scanning is not completed.\nWait until the process is completed and try again.",
        [] { return DoCollectionControllerLocalizable::cannotActionTheSelectedFilesI(); },
        "The scanning is not completed.\nWait until the process is completed and try again." },
    { "DoCollectionControllerLocalizable::cannotActionTheSelectedFilesOkBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotActionTheSelectedFilesOkBtn",
        "OK", [] { return DoCollectionControllerLocalizable::cannotActionTheSelectedFilesOkBtn(); }, "OK" },
    { "DoCollectionControllerLocalizable::selectFolderToMoveFiles", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "SelectFolderToMoveFiles", "Select folder to move files",
        [] { return DoCollectionControllerLocalizable::selectFolderToMoveFiles(); },
        "Select folder to move files" },
    { "DoCollectionControllerLocalizable::selectFolderToCopyFiles", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "SelectFolderToCopyFiles", "Select folder to copy files",
        [] { return DoCollectionControllerLocalizable::selectFolderToCopyFiles(); },
        "Select folder to copy files" },
    { "DoCollectionControllerLocalizable::selectButtonTitle", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "SelectButtonTitle", "Select",
        [] { return DoCollectionControllerLocalizable::selectButtonTitle(); }, "Select" },
    { "DoCollectionControllerLocalizable::cannotMoveToTheChosenFolder", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "CannotMoveToTheChosenFolder", "Cannot move to the chosen folder",
        [] { return DoCollectionControllerLocalizable::cannotMoveToTheChosenFolder(); },
        "Cannot move to the chosen folder" },
    { "DoCollectionControllerLocalizable::cannotToTheChosenFolderIMovedForPath",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotToTheChosenFolderIMovedForPath",
        "The selected items could not be moved to the chosen folder because the folder \"%@\" is added to "
        "the Selected list.\nChoose another folder to move the selected items.",
        [] {
            return DoCollectionControllerLocalizable::cannotToTheChosenFolderIMovedForPath(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "The selected items could not be moved to the chosen folder because the folder \"/home/kim/Old "
        "Photos\" is added to the Selected list.\nChoose another folder to move the selected items." },
    { "DoCollectionControllerLocalizable::cannotCopyToTheChosenFolder", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "CannotCopyToTheChosenFolder", "Cannot copy to the chosen folder",
        [] { return DoCollectionControllerLocalizable::cannotCopyToTheChosenFolder(); },
        "Cannot copy to the chosen folder" },
    { "DoCollectionControllerLocalizable::cannotToTheChosenFolderICopiedForPath",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main,
        "CannotToTheChosenFolderICopiedForPath",
        "The selected items could not be copied to the chosen folder because the folder \"%@\" is added to "
        "the Selected list.\nChoose another folder to copy the selected items.",
        [] {
            return DoCollectionControllerLocalizable::cannotToTheChosenFolderICopiedForPath(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "The selected items could not be copied to the chosen folder because the folder \"/home/kim/Old "
        "Photos\" is added to the Selected list.\nChoose another folder to copy the selected items." },
    { "DoCollectionControllerLocalizable::cannotToTheChosenFolderChooseBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotToTheChosenFolderChooseBtn",
        "Choose another folder",
        [] { return DoCollectionControllerLocalizable::cannotToTheChosenFolderChooseBtn(); },
        "Choose another folder" },
    { "DoCollectionControllerLocalizable::cannotToTheChosenFolderCancelBtn",
        "DoCollectionControllerLocalizable", TextBundle::Shared::Main, "CannotToTheChosenFolderCancelBtn",
        "Cancel", [] { return DoCollectionControllerLocalizable::cannotToTheChosenFolderCancelBtn(); },
        "Cancel" },
    { "DoCollectionControllerLocalizable::dndAreaTitle", "DoCollectionControllerLocalizable",
        TextBundle::Shared::Main, "DndAreaTitle", "Drop Files Here",
        [] { return DoCollectionControllerLocalizable::dndAreaTitle(); }, "Drop Files Here" },
    { "ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "RemoveActionButtonTitle",
        "Review & Remove",
        [] { return ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle(); },
        "Review & Remove" },
    { "ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "MoveActionButtonTitle",
        "Review & Move", [] { return ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle(); },
        "Review & Move" },
    { "ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "CopyActionButtonTitle",
        "Review & Copy", [] { return ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle(); },
        "Review & Copy" },
    { "ActionTypeContextMenuControllerLocalizable::removeMenuItemTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "RemoveMenuItemTitle",
        "Remove", [] { return ActionTypeContextMenuControllerLocalizable::removeMenuItemTitle(); },
        "Remove" },
    { "ActionTypeContextMenuControllerLocalizable::moveMenuItemTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "MoveMenuItemTitle",
        "Move to Folder...", [] { return ActionTypeContextMenuControllerLocalizable::moveMenuItemTitle(); },
        "Move to Folder..." },
    { "ActionTypeContextMenuControllerLocalizable::copyMenuItemTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "CopyMenuItemTitle",
        "Copy to Folder...", [] { return ActionTypeContextMenuControllerLocalizable::copyMenuItemTitle(); },
        "Copy to Folder..." },
    { "ActionTypeContextMenuControllerLocalizable::startScanButtonTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "StartScanButtonTitle",
        "Start Scanning", [] { return ActionTypeContextMenuControllerLocalizable::startScanButtonTitle(); },
        "Start Scanning" },
    { "ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle",
        "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, "StopScanButtonTitle",
        "Stop Scanning", [] { return ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle(); },
        "Stop Scanning" },
    { "VCXFilesSizeViewControllerLocalizable::itemsCountLabel", "FilesSizeViewControllerLocalizable",
        TextBundle::Shared::Main, "ItemsCountLabel", nullptr,
        [] { return VCXFilesSizeViewControllerLocalizable::itemsCountLabel(3); }, "Items" },
    { "VCXFilesSizeViewControllerLocalizable::selectedLabel", "FilesSizeViewControllerLocalizable",
        TextBundle::Shared::Main, "SelectedLabel", "selected",
        [] { return VCXFilesSizeViewControllerLocalizable::selectedLabel(); }, "selected" },
    { "RemoveListViewControllerLocalizable::reviewAndComfirmRemovalSelectedItems",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main,
        "ReviewAndComfirmRemovalSelectedItems", "Review and confirm removal of selected items",
        [] { return RemoveListViewControllerLocalizable::reviewAndComfirmRemovalSelectedItems(); },
        "Review and confirm removal of selected items" },
    { "RemoveListViewControllerLocalizable::reviewAndComfirmMoveSelectedItems",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "ReviewAndComfirmMoveSelectedItems",
        "Review and confirm move of selected items",
        [] { return RemoveListViewControllerLocalizable::reviewAndComfirmMoveSelectedItems(); },
        "Review and confirm move of selected items" },
    { "RemoveListViewControllerLocalizable::reviewAndComfirmCopySelectedItems",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "ReviewAndComfirmCopySelectedItems",
        "Review and confirm copy of selected items",
        [] { return RemoveListViewControllerLocalizable::reviewAndComfirmCopySelectedItems(); },
        "Review and confirm copy of selected items" },
    { "RemoveListViewControllerLocalizable::removingSelectedItemsLabel",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "RemovingSelectedItemsLabel",
        "Removing selected items...",
        [] { return RemoveListViewControllerLocalizable::removingSelectedItemsLabel(); },
        "Removing selected items..." },
    { "RemoveListViewControllerLocalizable::movingSelectedItemsLabel", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "MovingSelectedItemsLabel", "Moving selected items...",
        [] { return RemoveListViewControllerLocalizable::movingSelectedItemsLabel(); },
        "Moving selected items..." },
    { "RemoveListViewControllerLocalizable::copyingSelectedItemsLabel", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "CopyingSelectedItemsLabel", "Copying selected items...",
        [] { return RemoveListViewControllerLocalizable::copyingSelectedItemsLabel(); },
        "Copying selected items..." },
    { "RemoveListViewControllerLocalizable::removalSuccessfullyCompletedLabel",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "RemovalSuccessfullyCompletedLabel",
        "Removal successfully completed",
        [] { return RemoveListViewControllerLocalizable::removalSuccessfullyCompletedLabel(); },
        "Removal successfully completed" },
    { "RemoveListViewControllerLocalizable::moveSuccessfullyCompletedLabel",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "MoveSuccessfullyCompletedLabel",
        "Move successfully completed",
        [] { return RemoveListViewControllerLocalizable::moveSuccessfullyCompletedLabel(); },
        "Move successfully completed" },
    { "RemoveListViewControllerLocalizable::copySuccessfullyCompletedLabel",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "CopySuccessfullyCompletedLabel",
        "Copy successfully completed",
        [] { return RemoveListViewControllerLocalizable::copySuccessfullyCompletedLabel(); },
        "Copy successfully completed" },
    { "RemoveListViewControllerLocalizable::removalCompletedWithErrorsLabel",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "RemovalCompletedWithErrorsLabel",
        "Removal process completed, some items not removed.",
        [] { return RemoveListViewControllerLocalizable::removalCompletedWithErrorsLabel(); },
        "Removal process completed, some items not removed." },
    { "RemoveListViewControllerLocalizable::moveCompletedWithErrorsLabel",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "MoveCompletedWithErrorsLabel",
        "Move process completed, some items not moved.",
        [] { return RemoveListViewControllerLocalizable::moveCompletedWithErrorsLabel(); },
        "Move process completed, some items not moved." },
    { "RemoveListViewControllerLocalizable::copyCompletedWithErrorsLabel",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "CopyCompletedWithErrorsLabel",
        "Copy process completed, some items not copied.",
        [] { return RemoveListViewControllerLocalizable::copyCompletedWithErrorsLabel(); },
        "Copy process completed, some items not copied." },
    { "RemoveListViewControllerLocalizable::removeButtonTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "RemoveButtonTitle", "Remove",
        [] { return RemoveListViewControllerLocalizable::removeButtonTitle(); }, "Remove" },
    { "RemoveListViewControllerLocalizable::moveToFolderButtonTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "MoveToFolderButtonTitle", "Move to Folder...",
        [] { return RemoveListViewControllerLocalizable::moveToFolderButtonTitle(); }, "Move to Folder..." },
    { "RemoveListViewControllerLocalizable::copyToFolderButtonTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "CopyToFolderButtonTitle", "Copy to Folder...",
        [] { return RemoveListViewControllerLocalizable::copyToFolderButtonTitle(); }, "Copy to Folder..." },
    { "RemoveListViewControllerLocalizable::retryButtonTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "RetryButtonTitle", "Retry",
        [] { return RemoveListViewControllerLocalizable::retryButtonTitle(); }, "Retry" },
    { "RemoveListViewControllerLocalizable::closeButtonTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "CloseButtonTitle", "Close",
        [] { return RemoveListViewControllerLocalizable::closeButtonTitle(); }, "Close" },
    { "RemoveListViewControllerLocalizable::cancelButtonTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "CancelButtonTitle", "Cancel",
        [] { return RemoveListViewControllerLocalizable::cancelButtonTitle(); }, "Cancel" },
    { "RemoveListViewControllerLocalizable::notRemovedItemsSectionTitle",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "NotRemovedItemsSectionTitle",
        "Not removed items",
        [] { return RemoveListViewControllerLocalizable::notRemovedItemsSectionTitle(); },
        "Not removed items" },
    { "RemoveListViewControllerLocalizable::removedItemsSectionTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "RemovedItemsSectionTitle", "Removed items",
        [] { return RemoveListViewControllerLocalizable::removedItemsSectionTitle(); }, "Removed items" },
    { "RemoveListViewControllerLocalizable::removedItemsCountInfoWithCount",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "RemovedItemsCountInfo",
        "%d items removed to <b>Bin.</b>",
        [] { return RemoveListViewControllerLocalizable::removedItemsCountInfoWithCount(3); },
        "3 items removed to <b>Bin.</b>" },
    { "RemoveListViewControllerLocalizable::movedItemsCountInfoWithCount",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "MovedItemsCountInfo",
        "%d items moved to <b>%@.</b>",
        [] {
            return RemoveListViewControllerLocalizable::movedItemsCountInfoWithCount(
                3, QStringLiteral("/home/kim/Old Photos"));
        },
        "3 items moved to <b>/home/kim/Old Photos.</b>" },
    { "RemoveListViewControllerLocalizable::copiedItemsCountInfoWithCount",
        "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, "CopiedItemsCountInfo",
        "%d items copied to <b>%@.</b>",
        [] {
            return RemoveListViewControllerLocalizable::copiedItemsCountInfoWithCount(
                3, QStringLiteral("/home/kim/Old Photos"));
        },
        "3 items copied to <b>/home/kim/Old Photos.</b>" },
    { "RemoveListViewControllerLocalizable::showDetailsButtonTitle", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "ShowDetailsButtonTitle", "Show details",
        [] { return RemoveListViewControllerLocalizable::showDetailsButtonTitle(); }, "Show details" },
    { "RemoveListViewControllerLocalizable::congratulationsLabel", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "CongratulationsLabel", "Congratulations!",
        [] { return RemoveListViewControllerLocalizable::congratulationsLabel(); }, "Congratulations!" },
    { "RemoveListViewControllerLocalizable::successfulyRemovedItems", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "Animation_SuccessfulyRemovedItemsCount",
        "You just successfully removed %d files",
        [] { return RemoveListViewControllerLocalizable::successfulyRemovedItems(3); },
        "You just successfully removed 3 files" },
    { "RemoveListViewControllerLocalizable::successfulyMovedItems", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "Animation_SuccessfulyMovedItemsCount",
        "You just successfully moved %d files",
        [] { return RemoveListViewControllerLocalizable::successfulyMovedItems(3); },
        "You just successfully moved 3 files" },
    { "RemoveListViewControllerLocalizable::successfulyCopiedItems", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "Animation_SuccessfulyCopiedItemsCount",
        "You just successfully copied %d files",
        [] { return RemoveListViewControllerLocalizable::successfulyCopiedItems(3); },
        "You just successfully copied 3 files" },
    { "RemoveListViewControllerLocalizable::removingFlashingLabel", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "RemovingFlashingLabel", "Removing. Please wait...",
        [] { return RemoveListViewControllerLocalizable::removingFlashingLabel(); },
        "Removing. Please wait..." },
    { "RemoveListViewControllerLocalizable::movingFlashingLabel", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "MovingFlashingLabel", "Moving. Please wait...",
        [] { return RemoveListViewControllerLocalizable::movingFlashingLabel(); }, "Moving. Please wait..." },
    { "RemoveListViewControllerLocalizable::copyingFlashingLabel", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "CopyingFlashingLabel", "Copying. Please wait...",
        [] { return RemoveListViewControllerLocalizable::copyingFlashingLabel(); },
        "Copying. Please wait..." },
    { "RemoveListViewControllerLocalizable::freeingUpFlashingLabel", "RemoveListViewControllerLocalizable",
        TextBundle::Shared::Main, "FreeingUpFlashingLabel", "Freeing up the purgeable space. Please wait...",
        [] { return RemoveListViewControllerLocalizable::freeingUpFlashingLabel(); },
        "Freeing up the purgeable space. Please wait..." },
    { "OperationsErrorsLocalizable::cannotCopyFileNotExist", "OperationsErrorsLocalizable",
        TextBundle::Shared::Main, "CannotCopyFileNotExist",
        "Cannot copy the selected file because it doesn't exist",
        [] { return OperationsErrorsLocalizable::cannotCopyFileNotExist(); },
        "Cannot copy the selected file because it doesn't exist" },
    { "OperationsErrorsLocalizable::cannotMoveFileNotExist", "OperationsErrorsLocalizable",
        TextBundle::Shared::Main, "CannotMoveFileNotExist",
        "Cannot move the selected file because it doesn't exist",
        [] { return OperationsErrorsLocalizable::cannotMoveFileNotExist(); },
        "Cannot move the selected file because it doesn't exist" },
    { "OperationsErrorsLocalizable::copiedFileWasRenamedWarningTitle", "OperationsErrorsLocalizable",
        TextBundle::Shared::Main, "CopiedFileWasRenamedWarningTitle", "The copied file was renamed",
        [] { return OperationsErrorsLocalizable::copiedFileWasRenamedWarningTitle(); },
        "The copied file was renamed" },
    { "OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName",
        "OperationsErrorsLocalizable", TextBundle::Shared::Main, "CopiedFileRenamedWarningDescription",
        "The item \"%@\" have already exists in the chosen folder.\nThe processed file was copied with the "
        "new name \"%@\".",
        [] {
            return OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName(
                QStringLiteral("/home/kim/Old Photos"), QStringLiteral("Notes.txt"));
        },
        "The item \"/home/kim/Old Photos\" have already exists in the chosen folder.\nThe processed file was "
        "copied with the new name \"Notes.txt\"." },
    { "OperationsErrorsLocalizable::movedFileWasRenamedWarningTitle", "OperationsErrorsLocalizable",
        TextBundle::Shared::Main, "MovedFileWasRenamedWarningTitle", "The moved file was renamed",
        [] { return OperationsErrorsLocalizable::movedFileWasRenamedWarningTitle(); },
        "The moved file was renamed" },
    { "OperationsErrorsLocalizable::movedFileRenamedWarningDescriptionWithOriginalName",
        "OperationsErrorsLocalizable", TextBundle::Shared::Main, "MovedFileRenamedWarningDescription",
        "The item \"%@\" have already exists in the chosen folder.\nThe processed file was moved with the "
        "new name \"%@\".",
        [] {
            return OperationsErrorsLocalizable::movedFileRenamedWarningDescriptionWithOriginalName(
                QStringLiteral("/home/kim/Old Photos"), QStringLiteral("Notes.txt"));
        },
        "The item \"/home/kim/Old Photos\" have already exists in the chosen folder.\nThe processed file was "
        "moved with the new name \"Notes.txt\"." },
    { "MainMenuControllerLocalizable::selected", "MainMenuControllerLocalizable", TextBundle::Shared::Main,
        "Selected", "Selected", [] { return MainMenuControllerLocalizable::selected(); }, "Selected" },
    { "MainMenuControllerLocalizable::scan", "MainMenuControllerLocalizable", TextBundle::Shared::Main,
        "Scan", "Scan", [] { return MainMenuControllerLocalizable::scan(); }, "Scan" },
    { "MainMenuControllerLocalizable::scanCustomFolder", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "ScanCustomFolder", "Scan Custom Folder...",
        [] { return MainMenuControllerLocalizable::scanCustomFolder(); }, "Scan Custom Folder..." },
    { "MainMenuControllerLocalizable::addFolderToFavorites", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "AddFolderToFavorites", "Add Folder to Favorites",
        [] { return MainMenuControllerLocalizable::addFolderToFavorites(); }, "Add Folder to Favorites" },
    { "MainMenuControllerLocalizable::removeFolderFromFavorites", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "RemoveFolderFromFavorites", "Remove Folder from Favorites",
        [] { return MainMenuControllerLocalizable::removeFolderFromFavorites(); },
        "Remove Folder from Favorites" },
    { "MainMenuControllerLocalizable::foldersOutline", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "FoldersOutline", "Folders Outline",
        [] { return MainMenuControllerLocalizable::foldersOutline(); }, "Folders Outline" },
    { "MainMenuControllerLocalizable::biggestFiles", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "BiggestFiles", "Biggest Files",
        [] { return MainMenuControllerLocalizable::biggestFiles(); }, "Biggest Files" },
    { "MainMenuControllerLocalizable::goToParentFolder", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "GoToParentFolder", "Go to Parent Folder",
        [] { return MainMenuControllerLocalizable::goToParentFolder(); }, "Go to Parent Folder" },
    { "MainMenuControllerLocalizable::goToRootFolder", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "GoToRootFolder", "Go to Root Folder",
        [] { return MainMenuControllerLocalizable::goToRootFolder(); }, "Go to Root Folder" },
    { "MainMenuControllerLocalizable::remove", "MainMenuControllerLocalizable", TextBundle::Shared::Main,
        "Remove", "Remove", [] { return MainMenuControllerLocalizable::remove(); }, "Remove" },
    { "MainMenuControllerLocalizable::moveToFolder", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "MoveToFolder", "Move to Folder...",
        [] { return MainMenuControllerLocalizable::moveToFolder(); }, "Move to Folder..." },
    { "MainMenuControllerLocalizable::copyToFolder", "MainMenuControllerLocalizable",
        TextBundle::Shared::Main, "CopyToFolder", "Copy to Folder...",
        [] { return MainMenuControllerLocalizable::copyToFolder(); }, "Copy to Folder..." },
    { "MainMenuControllerLocalizable::deselectAll", "MainMenuControllerLocalizable", TextBundle::Shared::Main,
        "DeselectAll", "Deselect All", [] { return MainMenuControllerLocalizable::deselectAll(); },
        "Deselect All" },
    { "MainMenuControllerLocalizable::preferences", "MainMenuControllerLocalizable", TextBundle::Shared::Main,
        "Preferences", "Preferences…", [] { return MainMenuControllerLocalizable::preferences(); },
        "Preferences…" },
    { "MainMenuControllerLocalizable::settings", "MainMenuControllerLocalizable", TextBundle::Shared::Main,
        "Settings", "Settings…", [] { return MainMenuControllerLocalizable::settings(); }, "Settings…" },
    { "FileContextMenuContrtollerLocalizable::scanMenuItemTitle", "FileContextMenuContrtollerLocalizable",
        TextBundle::Shared::Main, "ScanMenuItemTitle", "Scan",
        [] { return FileContextMenuContrtollerLocalizable::scanMenuItemTitle(); }, "Scan" },
    { "FileContextMenuContrtollerLocalizable::goToFolderMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "GoToFolderMenuItemTitle",
        "Go to Folder", [] { return FileContextMenuContrtollerLocalizable::goToFolderMenuItemTitle(); },
        "Go to Folder" },
    { "FileContextMenuContrtollerLocalizable::selectMenuItemTitle", "FileContextMenuContrtollerLocalizable",
        TextBundle::Shared::Main, "SelectMenuItemTitle", "Select",
        [] { return FileContextMenuContrtollerLocalizable::selectMenuItemTitle(); }, "Select" },
    { "FileContextMenuContrtollerLocalizable::deselectMenuItemTitle", "FileContextMenuContrtollerLocalizable",
        TextBundle::Shared::Main, "DeselectMenuItemTitle", "Deselect",
        [] { return FileContextMenuContrtollerLocalizable::deselectMenuItemTitle(); }, "Deselect" },
    { "FileContextMenuContrtollerLocalizable::showInFinderMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "ShowInFinderMenuItemTitle",
        "Show in Finder", [] { return FileContextMenuContrtollerLocalizable::showInFinderMenuItemTitle(); },
        "Show in Finder" },
    { "FileContextMenuContrtollerLocalizable::getInformationMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "GetInformationMenuItemTitle",
        "Get Information",
        [] { return FileContextMenuContrtollerLocalizable::getInformationMenuItemTitle(); },
        "Get Information" },
    { "FileContextMenuContrtollerLocalizable::quickLookMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "QuickLookMenuItemTitle",
        "Quick Look", [] { return FileContextMenuContrtollerLocalizable::quickLookMenuItemTitle(); },
        "Quick Look" },
    { "FileContextMenuContrtollerLocalizable::quickRemoveMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "QuickRemoveMenuItemTitle",
        "Quick Remove", [] { return FileContextMenuContrtollerLocalizable::quickRemoveMenuItemTitle(); },
        "Quick Remove" },
    { "FileContextMenuContrtollerLocalizable::moveToFolderMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "MoveToFolderMenuItemTitle",
        "Move to Folder...",
        [] { return FileContextMenuContrtollerLocalizable::moveToFolderMenuItemTitle(); },
        "Move to Folder..." },
    { "FileContextMenuContrtollerLocalizable::copyFolderMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "CopyFolderMenuItemTitle",
        "Copy to Folder...", [] { return FileContextMenuContrtollerLocalizable::copyFolderMenuItemTitle(); },
        "Copy to Folder..." },
    { "FileContextMenuContrtollerLocalizable::addToFavoriteMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "AddToFavoriteMenuItemTitle",
        "Add Folder to Favorites",
        [] { return FileContextMenuContrtollerLocalizable::addToFavoriteMenuItemTitle(); },
        "Add Folder to Favorites" },
    { "FileContextMenuContrtollerLocalizable::removeFromFavoriteMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "RemoveFromFavoriteMenuItemTitle",
        "Remove Folder from Favorites",
        [] { return FileContextMenuContrtollerLocalizable::removeFromFavoriteMenuItemTitle(); },
        "Remove Folder from Favorites" },
    { "FileContextMenuContrtollerLocalizable::goToParentMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main, "GoToParentMenuItemTitle",
        "Go to Parent Folder",
        [] { return FileContextMenuContrtollerLocalizable::goToParentMenuItemTitle(); },
        "Go to Parent Folder" },
    { "FileContextMenuContrtollerLocalizable::goToRootMenuItemTitle", "FileContextMenuContrtollerLocalizable",
        TextBundle::Shared::Main, "GoToRootMenuItemTitle", "Go to Root Folder",
        [] { return FileContextMenuContrtollerLocalizable::goToRootMenuItemTitle(); }, "Go to Root Folder" },
    { "FileContextMenuContrtollerLocalizable::freeUpPurgeableSpaceMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main,
        "FreeUpPurgeableSpaceMenuItemTitle", "Free Up Purgeable Space",
        [] { return FileContextMenuContrtollerLocalizable::freeUpPurgeableSpaceMenuItemTitle(); },
        "Free Up Purgeable Space" },
    { "FileContextMenuContrtollerLocalizable::readHowToManagePurgeableSpaceMenuItemTitle",
        "FileContextMenuContrtollerLocalizable", TextBundle::Shared::Main,
        "ReadHowToManagePurgeableSpaceMenuItemTitle", "Read how to manage Purgeable Space",
        [] { return FileContextMenuContrtollerLocalizable::readHowToManagePurgeableSpaceMenuItemTitle(); },
        "Read how to manage Purgeable Space" },
    { "PreferencesLocalizable::preferencesWindowTitle", "PreferencesLocalizable", TextBundle::Shared::Main,
        "PreferencesWindowTitle", "Preferences",
        [] { return PreferencesLocalizable::preferencesWindowTitle(); }, "Preferences" },
    { "PreferencesLocalizable::generalTabTitle", "PreferencesLocalizable", TextBundle::Shared::Main,
        "GeneralTabTitle", "General", [] { return PreferencesLocalizable::generalTabTitle(); }, "General" },
    { "PreferencesLocalizable::diskAccessTabTitle", "PreferencesLocalizable", TextBundle::Shared::Main,
        "DiskAccessTabTitle", "Disk Access", [] { return PreferencesLocalizable::diskAccessTabTitle(); },
        "Disk Access" },
    { "PreferencesLocalizable::checkboxTitlePlaySoundBySelection", "PreferencesLocalizable",
        TextBundle::Shared::Main, "CheckboxTitlePlaySoundBySelection", "Play sound by selection",
        [] { return PreferencesLocalizable::checkboxTitlePlaySoundBySelection(); },
        "Play sound by selection" },
    { "PreferencesLocalizable::checkboxTitlePlaySoundOnTheFinishOfScanning", "PreferencesLocalizable",
        TextBundle::Shared::Main, "CheckboxTitlePlaySoundOnTheFinishOfScanning",
        "Play sound on the finish of scanning",
        [] { return PreferencesLocalizable::checkboxTitlePlaySoundOnTheFinishOfScanning(); },
        "Play sound on the finish of scanning" },
    { "PreferencesLocalizable::checkboxTitleShowHintForSelectedItems", "PreferencesLocalizable",
        TextBundle::Shared::Main, "CheckboxTitleShowHintForSelectedItems", "Show hint for selected items",
        [] { return PreferencesLocalizable::checkboxTitleShowHintForSelectedItems(); },
        "Show hint for selected items" },
    { "PreferencesLocalizable::checkboxTitleRegularHint", "PreferencesLocalizable", TextBundle::Shared::Main,
        "CheckboxTitleRegularHint", "Regular hint",
        [] { return PreferencesLocalizable::checkboxTitleRegularHint(); }, "Regular hint" },
    { "PreferencesLocalizable::checkboxTitleSendAnnonymousData", "PreferencesLocalizable",
        TextBundle::Shared::Main, "CheckboxTitleSendAnnonymousData", "Send annonymous data",
        [] { return PreferencesLocalizable::checkboxTitleSendAnnonymousData(); }, "Send annonymous data" },
    { "PreferencesLocalizable::sendAnnonymousDescription", "PreferencesLocalizable", TextBundle::Shared::Main,
        "SendAnnonymousDescription",
        "No sensitive data is collected, and we don't receive any information that could tell us who you "
        "are. <link>Learn More.</link>",
        [] { return PreferencesLocalizable::sendAnnonymousDescription(); },
        "No sensitive data is collected, and we don't receive any information that could tell us who you "
        "are. <link>Learn More.</link>" },
    { "PreferencesLocalizable::allowRemovingHiddenFiles", "PreferencesLocalizable", TextBundle::Shared::Main,
        "AllowRemovingHiddenFiles", "Allow removing hidden files and folders",
        [] { return PreferencesLocalizable::allowRemovingHiddenFiles(); },
        "Allow removing hidden files and folders" },
    { "PreferencesLocalizable::allowRemovingHiddenFilesWarning", "PreferencesLocalizable",
        TextBundle::Shared::Main, "AllowRemovingHiddenFilesWarning",
        "Removing hidden items is not recommended",
        [] { return PreferencesLocalizable::allowRemovingHiddenFilesWarning(); },
        "Removing hidden items is not recommended" },
    { "PreferencesLocalizable::gaTitleNeedsAccess", "PreferencesLocalizable", TextBundle::Shared::Main,
        "GaTitleNeedsAccess", "Grant Full Disk Access to find all files",
        [] { return PreferencesLocalizable::gaTitleNeedsAccess(); },
        "Grant Full Disk Access to find all files" },
    { "PreferencesLocalizable::btnTitleOpenPreferencesToGrantAccess", "PreferencesLocalizable",
        TextBundle::Shared::Main, "BtnTitleOpenPreferencesToGrantAccess", "Open Preferences to Grant Access",
        [] { return PreferencesLocalizable::btnTitleOpenPreferencesToGrantAccess(); },
        "Open Preferences to Grant Access" },
    { "PreferencesLocalizable::linkTitleReadDetailedInstruction", "PreferencesLocalizable",
        TextBundle::Shared::Main, "LinkTitleReadDetailedInstruction", "Read detailed instruction",
        [] { return PreferencesLocalizable::linkTitleReadDetailedInstruction(); },
        "Read detailed instruction" },
    { "PreferencesLocalizable::grantDiskAccessStepsWithAppName", "PreferencesLocalizable",
        TextBundle::Shared::Main, "PreferencesStepsLabel",
        "1. Open <pref1>System Preferences -> Privacy Settings</pref1>.\n2. Click the lock icon to allow "
        "changes.\n3. Select the checkbox for\n<pref2>%@</pref2>.",
        [] {
            return PreferencesLocalizable::grantDiskAccessStepsWithAppName(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "1. Open <pref1>System Preferences -> Privacy Settings</pref1>.\n2. Click the lock icon to allow "
        "changes.\n3. Select the checkbox for\n<pref2>/home/kim/Old Photos</pref2>." },
    { "PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName", "PreferencesLocalizable",
        TextBundle::Shared::Main, "FullDiskAccessGrantedTitle", "Full Disk Access enabled for\n%@",
        [] {
            return PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "Full Disk Access enabled for\n/home/kim/Old Photos" },
    { "PreferencesLocalizable::fullDiskAccessGrantedDescriptionWithAppName", "PreferencesLocalizable",
        TextBundle::Shared::Main, "FullDiskAccessGrantedDescription",
        "The %@ uses access to\nyour data to fully analyze your disk and help\nyou clean up unneeded junk.",
        [] {
            return PreferencesLocalizable::fullDiskAccessGrantedDescriptionWithAppName(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "The /home/kim/Old Photos uses access to\nyour data to fully analyze your disk and help\nyou clean "
        "up unneeded junk." },
    { "PreferencesLocalizable::fullDiskAccessIsNotRequired", "PreferencesLocalizable",
        TextBundle::Shared::Main, "FullDiskAccessIsNotRequired",
        "Disk Access permission is required only on the newer macOS versions",
        [] { return PreferencesLocalizable::fullDiskAccessIsNotRequired(); },
        "Disk Access permission is required only on the newer macOS versions" },
    { "AppleScriptsManager2Localizable::message", "AppleScriptsManager2Localizable", TextBundle::Shared::Main,
        "Message", "Grant access to selected folder",
        [] { return AppleScriptsManager2Localizable::message(); }, "Grant access to selected folder" },
    { "AppleScriptsManager2Localizable::prompt", "AppleScriptsManager2Localizable", TextBundle::Shared::Main,
        "Prompt", "Grant Access", [] { return AppleScriptsManager2Localizable::prompt(); }, "Grant Access" },
    { "AppleScriptsManager2Localizable::makeChangesPromptWithAppName", "AppleScriptsManager2Localizable",
        TextBundle::Shared::Main, "MakeChangesPrompt", "%@ wants to make changes.",
        [] {
            return AppleScriptsManager2Localizable::makeChangesPromptWithAppName(
                QStringLiteral("/home/kim/Old Photos"));
        },
        "/home/kim/Old Photos wants to make changes." },
    { "VLCustomAlertWindowLocalizable::okButtonTitle", "VLCustomAlertWindowLocalizable",
        TextBundle::Shared::CommonControlsPackage, "OkButtonTitle", "OK",
        [] { return VLCustomAlertWindowLocalizable::okButtonTitle(); }, "OK" },
    { "VLCustomAlertWindowLocalizable::cancelButtonTitle", "VLCustomAlertWindowLocalizable",
        TextBundle::Shared::CommonControlsPackage, "CancelButtonTitle", "Cancel",
        [] { return VLCustomAlertWindowLocalizable::cancelButtonTitle(); }, "Cancel" },
    { "VLCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel", "VLCustomAlertWindowLocalizable",
        TextBundle::Shared::CommonControlsPackage, "DoNotShowThisMessageAgainLabel",
        "Do not show this message again",
        [] { return VLCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel(); },
        "Do not show this message again" },
};

QString tableId(TextBundle::Shared bundle, const QString& table)
{
    return (bundle == TextBundle::Shared::Main ? "main/" : "package/") + table;
}

TEST(TextClasses, WithoutTablesEveryAccessorGivesItsEnglishText)
{
    TextTablesFixture noTables({ "en" });
    noTables.install();
    for (const TextRow& row : rows)
        EXPECT_EQ(row.call(), QString::fromUtf8(row.expected)) << row.accessor;
}

TEST(TextClasses, EveryAccessorReadsItsOwnKeyInItsOwnTable)
{
    TextTablesFixture tables({ "de" });
    QMap<QString, QByteArray> content;
    for (const TextRow& row : rows)
        content[tableId(row.bundle, row.table)]
            += QByteArray("\"") + row.key + "\" = \"[" + row.table + "/" + row.key + "]\";\n";
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        const auto bundle = it.key().startsWith("main/") ? TextBundle::Shared::Main
                                                         : TextBundle::Shared::CommonControlsPackage;
        tables.write(bundle, "de", it.key().section('/', 1), it.value());
    }
    tables.install();
    for (const TextRow& row : rows)
        EXPECT_EQ(row.call(), QStringLiteral("[%1/%2]").arg(row.table, row.key)) << row.accessor;
}

TEST(TextClasses, TheShippedEnglishTablesMatchTheCode)
{
    const TextBundle main(":/strings", { "en" });
    const TextBundle package(":/VLCommonCocoaControls/strings", { "en" });
    QMap<QString, QSet<QString>> keysByTable;
    for (const TextRow& row : rows) {
        const TextBundle& bundle = row.bundle == TextBundle::Shared::Main ? main : package;
        keysByTable[tableId(row.bundle, row.table)];
        if (!row.tableEnglish) {
            EXPECT_FALSE(bundle.tableValue("en", row.table, row.key)) << row.accessor;
            continue;
        }
        keysByTable[tableId(row.bundle, row.table)].insert(row.key);
        EXPECT_EQ(bundle.tableValue("en", row.table, row.key), QString::fromUtf8(row.tableEnglish))
            << row.accessor;
    }
    // No stale keys either: each shipped English table holds exactly the keys of the code.
    for (auto it = keysByTable.cbegin(); it != keysByTable.cend(); ++it) {
        const bool isMain = it.key().startsWith("main/");
        const QString path = (isMain ? main : package).tablePath("en", it.key().section('/', 1));
        const auto table = StringsTable::load(path);
        ASSERT_TRUE(table) << path.toStdString();
        const QList<QString> keys = table->keys();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), it.value()) << path.toStdString();
    }
}

TEST(TextClasses, WithTheEnglishTablesEveryAccessorGivesItsEnglishText)
{
    TextTablesFixture shipped;
    shipped.installBundles(std::make_shared<const TextBundle>(":/strings", QStringList { "en" }),
        std::make_shared<const TextBundle>(":/VLCommonCocoaControls/strings", QStringList { "en" }));
    for (const TextRow& row : rows)
        EXPECT_EQ(row.call(), QString::fromUtf8(row.expected)) << row.accessor;
}

} // namespace
