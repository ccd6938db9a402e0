#pragma once

#include "Space_Atlas/scanning/ScanCollection.h"

#include <memory>

class DoCollectionController;

// What the scan controller asks of the collection in the main window: its footer follows the
// scan state, its paths are kept across a rescan, and a replaced tree leaves it.
class MainWindowScanCollection : public ScanCollection {
public:
    explicit MainWindowScanCollection(std::weak_ptr<DoCollectionController> collection);

    void updateState() override;
    bool getPathsArray(QByteArrayList& paths) const override;
    void removeChildrenOfFolderItem(FolderSystemItem& folder) override;
    bool isReviewWindowVisible() const override;

private:
    std::weak_ptr<DoCollectionController> m_collection;
};
