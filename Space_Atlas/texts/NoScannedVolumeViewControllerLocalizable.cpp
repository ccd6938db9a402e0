/*
 * Supplies the labels that describe a volume or item, the support tooltips, the list segment
 * titles and the size lines. Fixed labels come straight from the table; the two size lines insert
 * sizes that the caller has already turned into text. No units or numbers are worked out here, so
 * rounding and unit choice belong to the caller.
 */
#include "Space_Atlas/texts/NoScannedVolumeViewControllerLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable noScannedVolumeViewControllerTable(
    TextBundle::Shared::Main, "NoScannedVolumeViewControllerLocalizable");

} // namespace

QString NoScannedVolumeViewControllerLocalizable::kindParameterName()
{
    return noScannedVolumeViewControllerTable.text("KindParameterName", "Kind");
}

QString NoScannedVolumeViewControllerLocalizable::createdParameterName()
{
    return noScannedVolumeViewControllerTable.text("CreatedParameterName", "Created");
}

QString NoScannedVolumeViewControllerLocalizable::modifiedParameterName()
{
    return noScannedVolumeViewControllerTable.text("ModifiedParameterName", "Modified");
}

QString NoScannedVolumeViewControllerLocalizable::lastOpenedParameterName()
{
    return noScannedVolumeViewControllerTable.text("LastOpenedParameterName", "Last opened");
}

// The key lacks the first a of "Parameter", unlike its neighbours. It has to stay that way as long
// as translations are filed under it.
QString NoScannedVolumeViewControllerLocalizable::whereParameterName()
{
    return noScannedVolumeViewControllerTable.text("WherePrameterName", "Where");
}

QString NoScannedVolumeViewControllerLocalizable::capacityParameterName()
{
    return noScannedVolumeViewControllerTable.text("CapacityParameterName", "Capacity");
}

QString NoScannedVolumeViewControllerLocalizable::availableParameterName()
{
    return noScannedVolumeViewControllerTable.text("AvailableParameterName", "Available");
}

QString NoScannedVolumeViewControllerLocalizable::typeParameterName()
{
    return noScannedVolumeViewControllerTable.text("TypeParameterName", "Type");
}

// The b tags are markup for the tag styler and set the button's name in bold. A translation should
// keep the pair, and the words inside should match the title on the button.
QString NoScannedVolumeViewControllerLocalizable::clickScanButtonLabel()
{
    return noScannedVolumeViewControllerTable.text(
        "ClickScanButtonLabel", "Click <b>Start Scanning</b> button to review its content");
}

// The key contains "Button", which the accessor's name does not, so one can't be derived from the
// other.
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

// The order matters: available size first, full size second. "120 GB" and "500 GB" give "120 GB
// available of 500 GB"; swapped arguments would still compile and claim more free space than the
// volume holds.
QString NoScannedVolumeViewControllerLocalizable::volumeAvailableSizeLabelWithAvailabelSizeString(
    const QString& availableSizeString, const QString& fullSizeString)
{
    return noScannedVolumeViewControllerTable.formatted(
        "VolumeAvailableSize", "%@ available of %@", { availableSizeString, fullSizeString });
}

// Takes a finished size text, so "3 MB" becomes "Size: 3 MB".
QString NoScannedVolumeViewControllerLocalizable::folderSizeLabelWithSizeString(const QString& sizeString)
{
    return noScannedVolumeViewControllerTable.formatted("FolderSizeLabel", "Size: %@", { sizeString });
}
