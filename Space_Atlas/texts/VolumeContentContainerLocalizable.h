#pragma once

#include <QString>

// Texts of the content lists: why an item cannot be selected, the "view more" row, the empty and
// scanning placeholders and the arrow animation's description.
class VolumeContentContainerLocalizable {
public:
    VolumeContentContainerLocalizable() = delete;

    static QString folderRequiredForTheSystemInfoMessage();
    static QString fileRequiredForTheSystemInfoMessage();
    static QString fileLocatedInTheSelectedFolderInfoMessage();
    static QString folderIsHiddenInfoMessage();
    static QString fileIsHiddenInfoMessage();
    static QString folderIsLocatedInHiddenFolderInfoMessage();
    static QString fileIsLocatedInHiddenFolderInfoMessage();
    static QString isCloudStoredFileInfoMessage();
    static QString viewMoreBiggestFilesButtonTitle();
    static QString goToBiggestButtonTitle();
    static QString selectItemToReview();
    static QString emptyFolderLabel();
    // A folder the walk could not read: the text of its empty column, and of its row's size.
    static QString inaccessibleFolderLabel();
    static QString inaccessibleFolderSize();
    static QString scanningFolderLabel();
    static QString scanningFolderLabelString() { return scanningFolderLabel(); }
};
