#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "NoScannedVolumeViewControllerLocalizable");

} // namespace

QString NoScannedVolumeViewControllerLocalizable::kindPrameterName()
{
    return table.text("KindParameterName", "Kind");
}

QString NoScannedVolumeViewControllerLocalizable::createdPrameterName()
{
    return table.text("CreatedParameterName", "Created");
}

QString NoScannedVolumeViewControllerLocalizable::modifiedPrameterName()
{
    return table.text("ModifiedParameterName", "Modified");
}

QString NoScannedVolumeViewControllerLocalizable::lastOpenedPrameterName()
{
    return table.text("LastOpenedParameterName", "Last opened");
}

QString NoScannedVolumeViewControllerLocalizable::wherePrameterName()
{
    return table.text("WherePrameterName", "Where");
}

QString NoScannedVolumeViewControllerLocalizable::capacityPrameterName()
{
    return table.text("CapacityParameterName", "Capacity");
}

QString NoScannedVolumeViewControllerLocalizable::availablePrameterName()
{
    return table.text("AvailableParameterName", "Available");
}

QString NoScannedVolumeViewControllerLocalizable::typePrameterName()
{
    return table.text("TypeParameterName", "Type");
}

QString NoScannedVolumeViewControllerLocalizable::clickScanButtonLabel()
{
    return table.text("ClickScanButtonLabel", "Click <b>Start Scanning</b> button to review its content");
}

QString NoScannedVolumeViewControllerLocalizable::contactUsTooltip()
{
    return table.text("ContactUsButtonTooltip", "Premium Support");
}

QString NoScannedVolumeViewControllerLocalizable::helpDeskTooltip()
{
    return table.text("HelpDeskTooltip", "Help Desk");
}

QString NoScannedVolumeViewControllerLocalizable::foldersOutlineSegmentTitle()
{
    return table.text("FoldersOutlineSegmentTitle", "Folders Outline");
}

QString NoScannedVolumeViewControllerLocalizable::biggestSegmentTitle()
{
    return table.text("BiggestSegmentTitle", "Biggest Files");
}

QString NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
    const QString& availabelSizeString, const QString& fullSizeString)
{
    return table.formatted(
        "VolumeAvailableSize", "%@ available of %@", { availabelSizeString, fullSizeString });
}

QString NoScannedVolumeViewControllerLocalizable::folderSizeLabelWithSizeString(const QString& sizeString)
{
    return table.formatted("FolderSizeLabel", "Size: %@", { sizeString });
}
