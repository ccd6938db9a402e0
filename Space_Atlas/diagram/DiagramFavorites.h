#pragma once

class FolderSystemItem;

// The favourite folders of the volume list, as the diagram's context menu uses them. The
// scan controller implements it; the diagram holds it weakly.
class DiagramFavorites {
public:
    virtual ~DiagramFavorites() = default;

    virtual bool isFolderItemFavorite(const FolderSystemItem& folder) const = 0;
    virtual void addFolderToFavorites(const FolderSystemItem& folder) = 0;
    virtual void removeFolderFromFavorites(const FolderSystemItem& folder) = 0;

protected:
    DiagramFavorites() = default;
};
