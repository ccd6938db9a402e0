#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArray>

#include <optional>
#include <vector>

// Where the user was in one scan result: the folder the diagram showed, the deepest folder
// opened in the column browser, the items selected there and the one with the focus.
class VolumeStateObject {
public:
    virtual ~VolumeStateObject() = default;

    virtual QByteArray rootPath() const = 0;
    virtual void setRootPath(const QByteArray& path) = 0;
    virtual std::optional<QByteArray> longestPath() const = 0;
    virtual void setLongestPath(const std::optional<QByteArray>& path) = 0;
    // Items whose tree is gone are left out.
    virtual std::vector<ItemRef> selectedFiles() const = 0;
    virtual void setSelectedFiles(const std::vector<ItemRef>& items) = 0;
    // Null when none, or when its tree is gone.
    virtual ItemRef activeItem() const = 0;
    virtual void setActiveItem(const ItemRef& item) = 0;
    // The longest path, then the selection; the active item stays.
    virtual void saveWithLongestPath(const std::optional<QByteArray>& path, const std::vector<ItemRef>& items)
        = 0;
};
