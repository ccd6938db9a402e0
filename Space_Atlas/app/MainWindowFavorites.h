#pragma once

#include "Space_Atlas/diagram/DiagramFavorites.h"

#include <memory>

class CSTreeController;

// The diagram's view of the favourite folders: the scan controller's list in the volume list.
class MainWindowFavorites : public DiagramFavorites {
public:
    explicit MainWindowFavorites(std::weak_ptr<CSTreeController> controller);

    bool isFolderItemFavorite(const FolderSystemItem& folder) const override;
    void addFolderToFavorites(const FolderSystemItem& folder) override;
    void removeFolderFromFavorites(const FolderSystemItem& folder) override;

private:
    std::weak_ptr<CSTreeController> m_controller;
};
