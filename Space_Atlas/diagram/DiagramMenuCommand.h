#pragma once

// The main-menu commands the diagram controller validates and performs.
enum class DiagramMenuCommand {
    removeSelectedFile,
    moveToFolder,
    copyToFolder,
    revealInFinder,
    getInformation,
    openQuickLook,
    showDiskStructure,
    moveUpToParentFolder,
    addToFavorite,
    selectDeselectCurrentPointedSector,
    copy,
};
