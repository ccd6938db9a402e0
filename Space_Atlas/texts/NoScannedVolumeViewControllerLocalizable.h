#pragma once

#include <QString>

// Texts of the overview and item information, the help-desk buttons, the list segments and the
// volume header. The parameter-name accessors say "Prameter"; their keys say "Parameter" except
// "WherePrameterName".
// String arguments are escaped for the tag styler (the texts are shown through it).
class NoScannedVolumeViewControllerLocalizable {
public:
    NoScannedVolumeViewControllerLocalizable() = delete;

    static QString kindPrameterName();
    static QString createdPrameterName();
    static QString modifiedPrameterName();
    static QString lastOpenedPrameterName();
    static QString wherePrameterName();
    static QString capacityPrameterName();
    static QString availablePrameterName();
    static QString typePrameterName();
    static QString clickScanButtonLabel();
    static QString contactUsTooltip();
    static QString helpDeskTooltip();
    static QString foldersOutlineSegmentTitle();
    static QString biggestSegmentTitle();
    static QString volumeAvailableSizeLabelWithAvailabelSizeString(
        const QString& availabelSizeString, const QString& fullSizeString);
    static QString folderSizeLabelWithSizeString(const QString& sizeString);
};
