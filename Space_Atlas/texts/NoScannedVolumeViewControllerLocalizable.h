#pragma once

#include <QString>

// Texts of the overview and item information, the help-desk buttons, the list segments and the
// volume header. The parameter-name accessors say "Prameter"; their keys say "Parameter" except
// "WherePrameterName".
// String arguments are escaped for the tag styler (the texts are shown through it).
class NoScannedVolumeViewControllerLocalizable {
public:
    NoScannedVolumeViewControllerLocalizable() = delete;

    static QString kindParameterName();
    static QString createdParameterName();
    static QString modifiedParameterName();
    static QString lastOpenedParameterName();
    static QString whereParameterName();
    static QString capacityParameterName();
    static QString availableParameterName();
    static QString typeParameterName();
    static QString clickScanButtonLabel();
    static QString contactUsTooltip();
    static QString helpDeskTooltip();
    static QString foldersOutlineSegmentTitle();
    static QString biggestSegmentTitle();
    static QString volumeAvailableSizeLabelWithAvailabelSizeString(
        const QString& availableSizeString, const QString& fullSizeString);
    static QString folderSizeLabelWithSizeString(const QString& sizeString);
};
