#pragma once

#include "Space_Atlas/scan/TopLevelItem.h"

// A favourite or recent folder in the volume list. Folder rows have size, free size and node
// count 0.
class FolderItem : public TopLevelItem {
public:
    FolderItem(const QByteArray& path, const QString& name, std::int64_t size = 0, std::int64_t nfreesize = 0,
        std::int64_t nodes = 0);

    bool isFolder() const override { return true; }
    // A row holds no children of its own: its scan result is the scanned root's.
    bool isNotScannedFolder() const override { return true; }
};
