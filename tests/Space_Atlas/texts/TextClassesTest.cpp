// The text classes against their shipped English tables. The English texts live in the
// code alone: the list below names each accessor, with sample arguments, and nothing else.
#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"
#include "Space_Atlas/texts/AppleScriptsManager2Localizable.h"
#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"
#include "Space_Atlas/texts/FileContextMenuControllerLocalizable.h"
#include "Space_Atlas/texts/MainMenuControllerLocalizable.h"
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"
#include "Space_Atlas/texts/OperationsErrorsLocalizable.h"
#include "Space_Atlas/texts/PSCleanerAlertsManagerLocalizable.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "Space_Atlas/texts/PreviewLocalizable.h"
#include "Space_Atlas/texts/RemoveListViewControllerLocalizable.h"
#include "Space_Atlas/texts/VCXFilesSizeViewControllerLocalizable.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "Space_Atlas/texts/VolumesTableLocalizable.h"
#include "TextClassChecks.h"
#include "VLCommonCocoaControls/AboutLocalizable.h"
#include "VLCommonCocoaControls/DiskUsageLocalizable.h"
#include "VLCommonCocoaControls/EmailLocalizable.h"
#include "VLCommonCocoaControls/GrantAccessHelpViewLocalizable.h"
#include "VLCommonCocoaControls/PrivacyPolicyLocalizable.h"
#include "VLCommonCocoaControls/SupportDialogLocalizable.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

using textclasscheck::TextClass;

// Sample argument for the accessors, passed wherever one takes a string, even where it expects a
// size or an application name. It has to live at namespace scope: Accessor::call is a plain
// function pointer, so the lambdas made by TEXT_OF cannot capture anything, and a local variable
// would not compile there. The value itself does not matter to the checks. A marker text such as
// "[AboutLocalizable/...]" has no placeholder to fill, and the comparison of code and table passes
// the same value on both sides.
const QString path = QStringLiteral("/home/kim/Old Photos");
// Second sample argument, kept different from path so that the order of two arguments is visible.
// In copiedFileRenamedWarningDescriptionWithOriginalName(path, name), a table entry with its two
// placeholders swapped would put "Notes.txt" where the code's text puts "/home/kim/Old Photos",
// and the comparison would fail. If both constants held the same value, the two sentences would
// come out equal and the swap would pass unnoticed. Keep them distinct when changing either one.
const QString name = QStringLiteral("Notes.txt");

// The accessor's call is also its name in failure messages.
// clang-format off
#define TEXT_OF(call) textclasscheck::Accessor { #call, [] { return call; } }
// clang-format on

const TextClass textClasses[] = {
    { "CSTreeControllerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(CSTreeControllerLocalizable::cannotScanTheFolderM()),
            TEXT_OF(CSTreeControllerLocalizable::cannotScanTheFolderIForPath(path)),
            TEXT_OF(CSTreeControllerLocalizable::cannotScanTheFolderYesBtn()),
            TEXT_OF(CSTreeControllerLocalizable::cannotScanTheFolderNoBtn()),
            TEXT_OF(CSTreeControllerLocalizable::folderTooLargeToFinishM()),
            TEXT_OF(CSTreeControllerLocalizable::folderTooLargeToFinishIForPath(path)),
            TEXT_OF(CSTreeControllerLocalizable::folderTooLargeToFinishOkBtn()),
        } },
    { "PSCleanerAlertsManagerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedM()),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedIWithAppName(
                name, "1.5 GB", name)),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedFreeUp()),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowConfirmAlertIfNeedCancel()),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowRecoveryResultTitleFor("1.5 GB")),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowRecoveryResultMessage()),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowErrorTitle()),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowCanPerformTitleFor("review & move")),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaShowCanPerformMessage()),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaUndefinedVolumeFreeSize()),
            TEXT_OF(PSCleanerAlertsManagerLocalizable::pscaRecoveryNotSupported()),
        } },
    { "PreviewLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(PreviewLocalizable::informationTitle()),
            TEXT_OF(PreviewLocalizable::createdParameterName()),
            TEXT_OF(PreviewLocalizable::modifiedParameterName()),
            TEXT_OF(PreviewLocalizable::lastOpenedParameterName()),
            TEXT_OF(PreviewLocalizable::showInFinderButtonTitle()),
            TEXT_OF(PreviewLocalizable::itemsCountText(3)),
            TEXT_OF(PreviewLocalizable::documentsCountAndSizeText(2, QStringLiteral("1.5 KB"))),
            TEXT_OF(PreviewLocalizable::foldersCountAndSizeText(2, QStringLiteral("1.5 KB"))),
            TEXT_OF(PreviewLocalizable::foldersDocumentsCountAndSizeText(1, 4, QStringLiteral("1.5 KB"))),
            TEXT_OF(PreviewLocalizable::itemsInHiddenFolder()),
            TEXT_OF(PreviewLocalizable::foldersInHiddenFolder()),
            TEXT_OF(PreviewLocalizable::fileInHiddenFolder()),
            TEXT_OF(PreviewLocalizable::filesInHiddenFolder()),
            TEXT_OF(PreviewLocalizable::fileisHidden()),
            TEXT_OF(PreviewLocalizable::filesAreHidden()),
            TEXT_OF(PreviewLocalizable::foldersAreHidden()),
            TEXT_OF(PreviewLocalizable::itemsAreHidden()),
            TEXT_OF(PreviewLocalizable::m2tsNotSupportedTitle()),
            TEXT_OF(PreviewLocalizable::cloudStoredTitle(name)),
        } },
    { "VolumesTableLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(VolumesTableLocalizable::storagesSectionTitle()),
            TEXT_OF(VolumesTableLocalizable::networkDisksSectionTitle()),
            TEXT_OF(VolumesTableLocalizable::diskImagesSectionTitle()),
            TEXT_OF(VolumesTableLocalizable::externalDisksSectionTitle()),
            TEXT_OF(VolumesTableLocalizable::opticalDisksSectionTitle()),
            TEXT_OF(VolumesTableLocalizable::favoriteFoldersSectionTitle()),
            TEXT_OF(VolumesTableLocalizable::foldersSectionTitle()),
            TEXT_OF(VolumesTableLocalizable::chooseFolderTitle()),
            TEXT_OF(VolumesTableLocalizable::chooseNewFolderToolTip()),
            TEXT_OF(VolumesTableLocalizable::startScanningToolTip()),
            TEXT_OF(VolumesTableLocalizable::stopScanningToolTip()),
            TEXT_OF(VolumesTableLocalizable::rescanToolTip()),
        } },
    { "NoScannedVolumeViewControllerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::kindParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::createdParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::modifiedParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::lastOpenedParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::whereParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::capacityParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::availableParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::typeParameterName()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::clickScanButtonLabel()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::contactUsTooltip()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::helpDeskTooltip()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::foldersOutlineSegmentTitle()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::biggestSegmentTitle()),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
                path, name)),
            TEXT_OF(NoScannedVolumeViewControllerLocalizable::folderSizeLabelWithSizeString(path)),
        } },
    { "VolumeContentContainerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(VolumeContentContainerLocalizable::folderRequiredForTheSystemInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::fileRequiredForTheSystemInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::fileLocatedInTheSelectedFolderInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::folderIsHiddenInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::fileIsHiddenInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::folderIsLocatedInHiddenFolderInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::fileIsLocatedInHiddenFolderInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::isCloudStoredFileInfoMessage()),
            TEXT_OF(VolumeContentContainerLocalizable::viewMoreBiggestFilesButtonTitle()),
            TEXT_OF(VolumeContentContainerLocalizable::goToBiggestButtonTitle()),
            TEXT_OF(VolumeContentContainerLocalizable::selectItemToReview()),
            TEXT_OF(VolumeContentContainerLocalizable::emptyFolderLabel()),
            TEXT_OF(VolumeContentContainerLocalizable::inaccessibleFolderLabel()),
            TEXT_OF(VolumeContentContainerLocalizable::inaccessibleFolderSize()),
            TEXT_OF(VolumeContentContainerLocalizable::scanningFolderLabel()),
            TEXT_OF(VolumeContentContainerLocalizable::scanningFolderLabelString()),
        } },
    { "DoCollectionControllerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemM()),
            TEXT_OF(
                DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemIForItemPath(path)),
            TEXT_OF(DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListItemOkBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentM()),
            TEXT_OF(
                DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentIFor(path, name)),
            TEXT_OF(DoCollectionControllerLocalizable::cannotAddTheItemToTheSelectedListParentOkBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListM()),
            TEXT_OF(DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListIForItemPath(path)),
            TEXT_OF(DoCollectionControllerLocalizable::avoidDuplicationInTheSelectedListOkBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesM()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesI()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotRemoveTheSelectedFilesOkBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesM()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesI()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotMoveTheSelectedFilesOkBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesM()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesI()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotCopyTheSelectedFilesOkBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMRemove()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMMove()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotActionTheSelectedFilesMCopy()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotActionTheSelectedFilesI()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotActionTheSelectedFilesOkBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::selectFolderToMoveFiles()),
            TEXT_OF(DoCollectionControllerLocalizable::selectFolderToCopyFiles()),
            TEXT_OF(DoCollectionControllerLocalizable::selectButtonTitle()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotMoveToTheChosenFolder()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotToTheChosenFolderIMovedForPath(path)),
            TEXT_OF(DoCollectionControllerLocalizable::cannotCopyToTheChosenFolder()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotToTheChosenFolderICopiedForPath(path)),
            TEXT_OF(DoCollectionControllerLocalizable::cannotToTheChosenFolderChooseBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::cannotToTheChosenFolderCancelBtn()),
            TEXT_OF(DoCollectionControllerLocalizable::dndAreaTitle()),
        } },
    { "ActionTypeContextMenuControllerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle()),
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle()),
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle()),
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::removeMenuItemTitle()),
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::moveMenuItemTitle()),
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::copyMenuItemTitle()),
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::startScanButtonTitle()),
            TEXT_OF(ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle()),
        } },
    { "FilesSizeViewControllerLocalizable", TextBundle::Shared::Main, { QStringLiteral("ItemsCountLabel") },
        {
            TEXT_OF(VCXFilesSizeViewControllerLocalizable::itemsCountLabel(3)),
            TEXT_OF(VCXFilesSizeViewControllerLocalizable::selectedLabel()),
        } },
    { "RemoveListViewControllerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(RemoveListViewControllerLocalizable::reviewAndConfirmRemovalSelectedItems()),
            TEXT_OF(RemoveListViewControllerLocalizable::reviewAndConfirmMoveSelectedItems()),
            TEXT_OF(RemoveListViewControllerLocalizable::reviewAndConfirmCopySelectedItems()),
            TEXT_OF(RemoveListViewControllerLocalizable::removingSelectedItemsLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::movingSelectedItemsLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::copyingSelectedItemsLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::removalSuccessfullyCompletedLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::moveSuccessfullyCompletedLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::copySuccessfullyCompletedLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::removalCompletedWithErrorsLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::moveCompletedWithErrorsLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::copyCompletedWithErrorsLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::removeButtonTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::moveToFolderButtonTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::copyToFolderButtonTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::retryButtonTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::closeButtonTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::cancelButtonTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::notRemovedItemsSectionTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::removedItemsSectionTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::nothingToRemoveMessage()),
            TEXT_OF(RemoveListViewControllerLocalizable::nothingToMoveMessage()),
            TEXT_OF(RemoveListViewControllerLocalizable::nothingToCopyMessage()),
            TEXT_OF(RemoveListViewControllerLocalizable::nothingToPerformInformative()),
            TEXT_OF(RemoveListViewControllerLocalizable::removedItemsCountInfoWithCount(3)),
            TEXT_OF(RemoveListViewControllerLocalizable::movedItemsCountInfoWithCount(3, path)),
            TEXT_OF(RemoveListViewControllerLocalizable::copiedItemsCountInfoWithCount(3, path)),
            TEXT_OF(RemoveListViewControllerLocalizable::showDetailsButtonTitle()),
            TEXT_OF(RemoveListViewControllerLocalizable::congratulationsLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::successfulyRemovedItems(3)),
            TEXT_OF(RemoveListViewControllerLocalizable::successfulyMovedItems(3)),
            TEXT_OF(RemoveListViewControllerLocalizable::successfulyCopiedItems(3)),
            TEXT_OF(RemoveListViewControllerLocalizable::removingFlashingLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::movingFlashingLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::copyingFlashingLabel()),
            TEXT_OF(RemoveListViewControllerLocalizable::freeingUpFlashingLabel()),
        } },
    { "OperationsErrorsLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(OperationsErrorsLocalizable::cannotCopyFileNotExist()),
            TEXT_OF(OperationsErrorsLocalizable::cannotMoveFileNotExist()),
            TEXT_OF(OperationsErrorsLocalizable::copiedFileWasRenamedWarningTitle()),
            TEXT_OF(
                OperationsErrorsLocalizable::copiedFileRenamedWarningDescriptionWithOriginalName(path, name)),
            TEXT_OF(OperationsErrorsLocalizable::movedFileWasRenamedWarningTitle()),
            TEXT_OF(
                OperationsErrorsLocalizable::movedFileRenamedWarningDescriptionWithOriginalName(path, name)),
        } },
    { "MainMenuControllerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(MainMenuControllerLocalizable::selected()),
            TEXT_OF(MainMenuControllerLocalizable::scan()),
            TEXT_OF(MainMenuControllerLocalizable::scanCustomFolder()),
            TEXT_OF(MainMenuControllerLocalizable::addFolderToFavorites()),
            TEXT_OF(MainMenuControllerLocalizable::removeFolderFromFavorites()),
            TEXT_OF(MainMenuControllerLocalizable::foldersOutline()),
            TEXT_OF(MainMenuControllerLocalizable::biggestFiles()),
            TEXT_OF(MainMenuControllerLocalizable::goToParentFolder()),
            TEXT_OF(MainMenuControllerLocalizable::goToRootFolder()),
            TEXT_OF(MainMenuControllerLocalizable::remove()),
            TEXT_OF(MainMenuControllerLocalizable::moveToFolder()),
            TEXT_OF(MainMenuControllerLocalizable::copyToFolder()),
            TEXT_OF(MainMenuControllerLocalizable::deselectAll()),
            TEXT_OF(MainMenuControllerLocalizable::preferences()),
            TEXT_OF(MainMenuControllerLocalizable::settings()),
            TEXT_OF(MainMenuControllerLocalizable::news()),
            TEXT_OF(MainMenuControllerLocalizable::showNewsAutomatically()),
        } },
    { "FileContextMenuControllerLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(FileContextMenuControllerLocalizable::scanMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::goToFolderMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::selectMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::deselectMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::showInFinderMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::getInformationMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::quickLookMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::quickRemoveMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::moveToFolderMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::copyFolderMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::addToFavoriteMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::removeFromFavoriteMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::goToParentMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::goToRootMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::freeUpPurgeableSpaceMenuItemTitle()),
            TEXT_OF(FileContextMenuControllerLocalizable::readHowToManagePurgeableSpaceMenuItemTitle()),
        } },
    { "PreferencesLocalizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(PreferencesLocalizable::preferencesWindowTitle()),
            TEXT_OF(PreferencesLocalizable::generalTabTitle()),
            TEXT_OF(PreferencesLocalizable::diskAccessTabTitle()),
            TEXT_OF(PreferencesLocalizable::checkboxTitlePlaySoundBySelection()),
            TEXT_OF(PreferencesLocalizable::checkboxTitlePlaySoundOnTheFinishOfScanning()),
            TEXT_OF(PreferencesLocalizable::checkboxTitleShowHintForSelectedItems()),
            TEXT_OF(PreferencesLocalizable::checkboxTitleRegularHint()),
            TEXT_OF(PreferencesLocalizable::checkboxTitleSendAnonymousData()),
            TEXT_OF(PreferencesLocalizable::sendAnonymousDescription()),
            TEXT_OF(PreferencesLocalizable::allowRemovingHiddenFiles()),
            TEXT_OF(PreferencesLocalizable::allowRemovingHiddenFilesWarning()),
            TEXT_OF(PreferencesLocalizable::gaTitleNeedsAccess()),
            TEXT_OF(PreferencesLocalizable::btnTitleOpenPreferencesToGrantAccess()),
            TEXT_OF(PreferencesLocalizable::linkTitleReadDetailedInstruction()),
            TEXT_OF(PreferencesLocalizable::grantDiskAccessStepsForFolders(path)),
            TEXT_OF(PreferencesLocalizable::fullDiskAccessGrantedTitleWithAppName(path)),
            TEXT_OF(PreferencesLocalizable::fullDiskAccessGrantedDescriptionWithAppName(path)),
            TEXT_OF(PreferencesLocalizable::fullDiskAccessIsNotRequired()),
        } },
    { "AppleScriptsManager2Localizable", TextBundle::Shared::Main, {},
        {
            TEXT_OF(AppleScriptsManager2Localizable::message()),
            TEXT_OF(AppleScriptsManager2Localizable::prompt()),
            // The administrator prompt, which the tasks read from this table through their lookup.
            TEXT_OF(TextBundle::shared(TextBundle::Shared::Main)
                        ->localizedString(QStringLiteral("MakeChangesPrompt"),
                            QStringLiteral("%@ wants to make changes."),
                            QStringLiteral("AppleScriptsManager2Localizable"))),
        } },
    { "VLCustomAlertWindowLocalizable", TextBundle::Shared::CommonControlsPackage, {},
        {
            TEXT_OF(VLCustomAlertWindowLocalizable::okButtonTitle()),
            TEXT_OF(VLCustomAlertWindowLocalizable::cancelButtonTitle()),
            TEXT_OF(VLCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel()),
        } },
    { "GrantAccessHelpViewLocalizable", TextBundle::Shared::CommonControlsPackage, {},
        {
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableMicrophone()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableSpeechRecognition()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableAccessibility()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableInputMonitoring()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableFullDiskAccess()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableFilesAndFolders()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableScreenRecording()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableMediaandAppleMusic()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionsTableHomeKit()),
            TEXT_OF(GrantAccessHelpViewLocalizable::sectionDescription()),
            TEXT_OF(GrantAccessHelpViewLocalizable::tabGeneral()),
            TEXT_OF(GrantAccessHelpViewLocalizable::tabFileVault()),
            TEXT_OF(GrantAccessHelpViewLocalizable::tabFirevall()),
            TEXT_OF(GrantAccessHelpViewLocalizable::tabPrivacy()),
            TEXT_OF(GrantAccessHelpViewLocalizable::lockDescription()),
        } },
    { "PrivacyPolicyLocalizable", TextBundle::Shared::CommonControlsPackage, {},
        {
            TEXT_OF(PrivacyPolicyLocalizable::quit()),
            TEXT_OF(PrivacyPolicyLocalizable::accept()),
            TEXT_OF(PrivacyPolicyLocalizable::descriptionText()),
        } },
    { "AboutLocalizable", TextBundle::Shared::CommonControlsPackage, {},
        {
            TEXT_OF(AboutLocalizable::moreApps()),
            TEXT_OF(AboutLocalizable::copyright()),
            TEXT_OF(AboutLocalizable::credits()),
            TEXT_OF(AboutLocalizable::howToUninstall()),
            TEXT_OF(AboutLocalizable::privacyPolicy()),
            TEXT_OF(AboutLocalizable::termsAndConditions()),
            TEXT_OF(AboutLocalizable::contactUs()),
            TEXT_OF(AboutLocalizable::aboutApp(path)),
            TEXT_OF(AboutLocalizable::versionDescription(path)),
        } },
    { "DiskUsageLocalizable", TextBundle::Shared::CommonControlsPackage, {},
        {
            TEXT_OF(DiskUsageLocalizable::junkFilesCategoryName()),
            TEXT_OF(DiskUsageLocalizable::duplicateFilesCategoryName()),
            TEXT_OF(DiskUsageLocalizable::applicationsCategoryName()),
            TEXT_OF(DiskUsageLocalizable::largeAndOldFilesCategoryName()),
            TEXT_OF(DiskUsageLocalizable::reviewAndCleanUpTitle()),
            TEXT_OF(DiskUsageLocalizable::diskUsageSectionTitle()),
            TEXT_OF(DiskUsageLocalizable::diskUsageRemovableFilesLabel()),
            TEXT_OF(DiskUsageLocalizable::cachesSubcategory()),
            TEXT_OF(DiskUsageLocalizable::downloadsSubcategory()),
            TEXT_OF(DiskUsageLocalizable::uncleanedTrashSubcategory()),
            TEXT_OF(DiskUsageLocalizable::potentialDuplicatesSubcategory()),
            TEXT_OF(DiskUsageLocalizable::usedSpaceSubcategory()),
            TEXT_OF(DiskUsageLocalizable::biggestFilesSubcategory()),
            TEXT_OF(DiskUsageLocalizable::scanningLabel()),
            TEXT_OF(DiskUsageLocalizable::openAppLabelWithAppName(path)),
            TEXT_OF(DiskUsageLocalizable::getAppLabelWithAppName(path)),
            TEXT_OF(DiskUsageLocalizable::analyzeDiskLabel()),
        } },
    { "SupportDialogLocalizable", TextBundle::Shared::CommonControlsPackage, {},
        {
            TEXT_OF(SupportDialogLocalizable::windowTitleWith(path)),
            TEXT_OF(SupportDialogLocalizable::message()),
            TEXT_OF(SupportDialogLocalizable::checkboxTitle()),
            TEXT_OF(SupportDialogLocalizable::sendButtonTitle()),
            TEXT_OF(SupportDialogLocalizable::closeButtonTitle()),
            TEXT_OF(SupportDialogLocalizable::textViewPlaceholder()),
        } },
    { "EmailLocalizable", TextBundle::Shared::CommonControlsPackage, {},
        {
            TEXT_OF(EmailLocalizable::subjectComplaint()),
            TEXT_OF(EmailLocalizable::subjectConcern()),
            TEXT_OF(EmailLocalizable::subjectSupport()),
            TEXT_OF(EmailLocalizable::subjectPremiumSupport()),
            TEXT_OF(EmailLocalizable::signatureForComputer(path)),
        } },
};

#undef TEXT_OF

// Tables whose text classes live in a layer above the texts; their own tests check them.
const QStringList tablesCheckedAbove { QStringLiteral("GrantAccessAlertManagerLocalizable") };

// Runs each TEST_P below once for every row of textClasses, so a new text class needs only a new
// row there and no new test code. The class holds no state of its own: the fixtures that write and
// install tables are created inside the textclasscheck functions and are gone when those return. A
// row is one table together with the bundle it ships in, the keys left out of English on purpose,
// and the accessors to call.
class TextClasses : public ::testing::TestWithParam<TextClass> { };

// Compares two sets of keys: those of the shipped English table plus the ones left out on purpose,
// and those the listed accessors really read. An accessor missing from its row therefore fails
// here just as a stale table entry does, because its key is expected but never read. For
// FilesSizeViewControllerLocalizable the row adds "ItemsCountLabel" to the expected set, since
// itemsCountLabel(3) reads that key although the English table lacks it. Two accessors may share a
// key, as the sets hold it once.
TEST_P(TextClasses, EveryAccessorReadsItsOwnTableAndTheTableHoldsNoOtherKey)
{
    // The keys are learned at run time. The helper installs a German table in which every expected
    // key maps to a marker "[table/key]", calls each accessor and takes the key out of what comes
    // back. An accessor that asks for a key outside this table gets its English text instead,
    // which does not match the marker pattern, so the failure message shows its call and that
    // text. If the English table cannot be loaded, the helper's ASSERT_TRUE ends only the helper,
    // which is enough because nothing follows it here.
    textclasscheck::expectEveryAccessorReadsItsOwnTable(GetParam());
}

// Complements the key check above, which looks at key names only and would accept a table entry
// with a typing error in its value. Here the values count: each English text exists twice, once in
// the code and once in the shipped table, and the two must agree, so a change to one needs the
// same change to the other. The test does not judge the wording itself; if both copies change
// together it still passes. A key left out of the English table also passes, because both passes
// then use the code's text.
TEST_P(TextClasses, TheEnglishTableSaysWhatTheCodeSays)
{
    // Calls every accessor twice. The first pass runs with no tables at all and records the code's
    // own text, which must not be empty; the second runs with the shipped English bundles
    // installed and compares by position in the list. Finished sentences are compared, with the
    // sample arguments filled in, so a placeholder that the table entry lacks shows up as well.
    // Counts such as 3 are formatted under the same default locale in both passes, so unlike the
    // exact-text tests this one needs no fixed locale.
    textclasscheck::expectTheEnglishTableSaysWhatTheCodeSays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shipped, TextClasses, ::testing::ValuesIn(textClasses),
    [](const ::testing::TestParamInfo<TextClass>& info) { return std::string(info.param.table); });

// Works in the opposite direction to the parameterized tests. Those start from the rows of
// textClasses and would never notice a shipped table that has no row; this one starts from the
// files and looks for the row. Adding a .strings file to an en.lproj folder without listing its
// class therefore fails here with the file's name. The reverse case, a row whose English table
// does not exist, is caught by EveryAccessorReadsItsOwnTableAndTheTableHoldsNoOtherKey. It is a
// plain TEST because it needs all rows at once.
TEST(TextTables, EveryShippedEnglishTableHasItsTextClass)
{
    // Starts from the exempted names, so a table in tablesCheckedAbove passes here without a row.
    // Put a name there only when another test covers that table, because this file then checks
    // neither its keys nor its texts. The list is a copy: appending the names from the rows below
    // leaves the constant as it was.
    QStringList checked = tablesCheckedAbove;
    // Collects the table names, not the C++ class names, because they are compared with file names
    // further down. The two can differ: VCXFilesSizeViewControllerLocalizable reads the table
    // "FilesSizeViewControllerLocalizable", and it is this second name that has to match the
    // .strings file. The loop finishes before any folder is read, so the order of the rows has no
    // influence on the result.
    for (const TextClass& texts : textClasses)
        checked << QString::fromLatin1(texts.table);
    // Goes through both bundles, because each ships its English tables under its own root:
    // ":/strings" for Main and ":/VLCommonCocoaControls/strings" for CommonControlsPackage. The
    // bundles are spelled out by hand, so a further value added to TextBundle::Shared has to be
    // added here too, or its tables would not be looked at. The list of checked names serves both
    // rounds.
    for (const TextBundle::Shared bundle :
        { TextBundle::Shared::Main, TextBundle::Shared::CommonControlsPackage }) {
        // A path starting with ":/" points into the Qt resources built into the program, so the
        // result does not depend on the working directory or on files installed on the machine.
        // Only en.lproj is examined. Tables of other languages are not compared with the rows, and
        // a translation may lack keys without harm, since a missing key falls back to the English
        // text in the code.
        const QDir english(textclasscheck::shippedRoot(bundle) + QStringLiteral("/en.lproj"));
        // The two filters keep only plain files ending in .strings, so subfolders and other
        // resources in the folder are ignored and need no row. The listing does not descend into
        // subfolders. It returns bare file names such as "AboutLocalizable.strings" without the
        // folder, which is why the folder's path has to be taken from the QDir when a message
        // needs it.
        const QStringList files = english.entryList({ QStringLiteral("*.strings") }, QDir::Files);
        // Guards against a test that passes without checking anything. QDir returns an empty list
        // for a folder that does not exist, for example when the resources were not linked into
        // the test program or their prefix changed, and the loop below would then run zero times.
        // The message gives the folder, which tells the two bundles apart. Being an EXPECT and not
        // an ASSERT, it lets the other bundle still be examined in the same run.
        EXPECT_FALSE(files.isEmpty()) << english.path().toStdString();
        // completeBaseName removes only the last suffix, so "AboutLocalizable.strings" becomes
        // "AboutLocalizable", and a table name that itself contained a dot would stay whole, where
        // baseName would cut it at the first dot. The comparison is case-sensitive, so the file
        // name must match the table name in the row letter for letter. Every file gets its own
        // expectation, so one run reports all unlisted tables, each by its file name.
        for (const QString& file : files)
            EXPECT_TRUE(checked.contains(QFileInfo(file).completeBaseName())) << file.toStdString();
    }
}

} // namespace
