#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable noScannedVolumeViewControllerTable(
    TextBundle::Shared::Main, "NoScannedVolumeViewControllerLocalizable");

} // namespace

QString NoScannedVolumeViewControllerLocalizable::kindPrameterName()
{
    return noScannedVolumeViewControllerTable.text("KindParameterName", "Kind");
}

QString NoScannedVolumeViewControllerLocalizable::createdPrameterName()
{
    return noScannedVolumeViewControllerTable.text("CreatedParameterName", "Created");
}

QString NoScannedVolumeViewControllerLocalizable::modifiedPrameterName()
{
    return noScannedVolumeViewControllerTable.text("ModifiedParameterName", "Modified");
}

QString NoScannedVolumeViewControllerLocalizable::lastOpenedPrameterName()
{
    return noScannedVolumeViewControllerTable.text("LastOpenedParameterName", "Last opened");
}

QString NoScannedVolumeViewControllerLocalizable::wherePrameterName()
{
    return noScannedVolumeViewControllerTable.text("WherePrameterName", "Where");
}

QString NoScannedVolumeViewControllerLocalizable::capacityPrameterName()
{
    return noScannedVolumeViewControllerTable.text("CapacityParameterName", "Capacity");
}

QString NoScannedVolumeViewControllerLocalizable::availablePrameterName()
{
    return noScannedVolumeViewControllerTable.text("AvailableParameterName", "Available");
}

QString NoScannedVolumeViewControllerLocalizable::typePrameterName()
{
    return noScannedVolumeViewControllerTable.text("TypeParameterName", "Type");
}

QString NoScannedVolumeViewControllerLocalizable::clickScanButtonLabel()
{
    return noScannedVolumeViewControllerTable.text(
        "ClickScanButtonLabel", "Click <b>Start Scanning</b> button to review its content");
}

QString NoScannedVolumeViewControllerLocalizable::contactUsTooltip()
{
    return noScannedVolumeViewControllerTable.text("ContactUsButtonTooltip", "Premium Support");
}

QString NoScannedVolumeViewControllerLocalizable::helpDeskTooltip()
{
    return noScannedVolumeViewControllerTable.text("HelpDeskTooltip", "Help Desk");
}

QString NoScannedVolumeViewControllerLocalizable::foldersOutlineSegmentTitle()
{
    return noScannedVolumeViewControllerTable.text("FoldersOutlineSegmentTitle", "Folders Outline");
}

QString NoScannedVolumeViewControllerLocalizable::biggestSegmentTitle()
{
    return noScannedVolumeViewControllerTable.text("BiggestSegmentTitle", "Biggest Files");
}

QString NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
    const QString& availabelSizeString, const QString& fullSizeString)
{
    return noScannedVolumeViewControllerTable.formatted(
        "VolumeAvailableSize", "%@ available of %@", { availabelSizeString, fullSizeString });
}

QString NoScannedVolumeViewControllerLocalizable::folderSizeLabelWithSizeString(const QString& sizeString)
{
    return noScannedVolumeViewControllerTable.formatted("FolderSizeLabel", "Size: %@", { sizeString });
}
