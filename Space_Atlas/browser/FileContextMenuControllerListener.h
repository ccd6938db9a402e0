#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The list that owns a file context menu: it tells the menu which rows the user clicked.
class FileContextMenuControllerListener {
public:
    virtual ~FileContextMenuControllerListener() = default;

    // The tree items the menu acts on: the clicked row, or the whole selection when the
    // clicked row is selected.
    virtual std::optional<std::vector<ItemRef>> fileContextMenuControllerGetSelectedItems() = 0;
    // The one item for the previewer.
    virtual ItemRef fileContextMenuControllerGetLastSelectedItem() = 0;
    // The full paths of the rows the menu acts on; a row not scanned yet has a path but no item.
    virtual std::optional<QByteArrayList> fileContextMenuControllerGetSelectedItemsPaths() = 0;
    // Whether there are such paths (the answer above has a value), without making them.
    virtual bool fileContextMenuControllerHasSelectedItemsPaths()
    {
        return fileContextMenuControllerGetSelectedItemsPaths().has_value();
    }
    virtual std::optional<QByteArray> fileContextMenuControllerGetPathForLastSelectedItem() = 0;
    virtual void fileContextMenuControllerWantsToOpenFolder() = 0;
    virtual void fileContextMenuControllerWillOpenMenu() = 0;
    // Whether the menu may have items at all.
    virtual bool fileContextMenuControllerCanOpenMenu() = 0;

protected:
    FileContextMenuControllerListener() = default;
};
