#pragma once

#include "Space_Atlas/browser/FileContextMenuControllerListener.h"

#include <QObject>

#include <memory>

class BiggestFilesList;
class BiggestFilesPane;
class FileContextMenuController;
class QMenu;

// The context menu of the biggest-files rows: a right click on a selected row acts on the
// whole selection, on any other row on that row alone, and below the rows opens no menu.
// Main thread only.
class BiggestFilesContextMenu : public QObject, public FileContextMenuControllerListener {
public:
    // `list` and `pane` outlive the menu.
    BiggestFilesContextMenu(const BiggestFilesList& list, BiggestFilesPane& pane, QObject* parent = nullptr);
    ~BiggestFilesContextMenu() override;

    FileContextMenuController& menuController() const { return *m_menuController; }
    // The menu for a right click on a row (-1: below the rows); null when none opens.
    QMenu* contextMenuForRow(int row);

    // FileContextMenuControllerListener.
    std::optional<std::vector<ItemRef>> fileContextMenuControllerGetSelectedItems() override;
    ItemRef fileContextMenuControllerGetLastSelectedItem() override;
    std::optional<QByteArrayList> fileContextMenuControllerGetSelectedItemsPaths() override;
    std::optional<QByteArray> fileContextMenuControllerGetPathForLastSelectedItem() override;
    // The list holds files only: no folder to open.
    void fileContextMenuControllerWantsToOpenFolder() override { }
    void fileContextMenuControllerWillOpenMenu() override;
    bool fileContextMenuControllerCanOpenMenu() override;

private:
    std::vector<ItemRef> clickedItems() const;

    const BiggestFilesList& m_list;
    BiggestFilesPane& m_pane;
    std::unique_ptr<FileContextMenuController> m_menuController;
    int m_clickedRow = -1;
};
