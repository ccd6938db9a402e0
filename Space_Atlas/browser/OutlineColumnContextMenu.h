#pragma once

#include "Space_Atlas/browser/FileContextMenuControllerListener.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class FileContextMenuController;
class OutlineListController;

// The rows' context menu of the column browser: one menu for every column, opened for the
// column and the row the user right-clicked. It tells the menu what that column reports as
// clicked (the clicked row alone when it is not selected, else the selection).
class OutlineColumnContextMenu : public QObject, public FileContextMenuControllerListener {
public:
    explicit OutlineColumnContextMenu(QObject* parent = nullptr);
    ~OutlineColumnContextMenu() override;

    // The menu's collaborators are set on it.
    FileContextMenuController& menuController() const { return *m_menuController; }

    // Opens the menu at `globalPosition` for `clickedRow` of `column` (-1: outside the
    // rows); answers whether it opened.
    bool present(OutlineListController& column, int clickedRow, QPoint globalPosition);

    // FileContextMenuControllerListener, for the column and row of the last presentation.
    std::optional<std::vector<ItemRef>> fileContextMenuControllerGetSelectedItems() override;
    ItemRef fileContextMenuControllerGetLastSelectedItem() override;
    std::optional<QByteArrayList> fileContextMenuControllerGetSelectedItemsPaths() override;
    bool fileContextMenuControllerHasSelectedItemsPaths() override { return !m_column.isNull(); }
    std::optional<QByteArray> fileContextMenuControllerGetPathForLastSelectedItem() override;
    void fileContextMenuControllerWantsToOpenFolder() override;
    void fileContextMenuControllerWillOpenMenu() override;
    bool fileContextMenuControllerCanOpenMenu() override;

private:
    std::unique_ptr<FileContextMenuController> m_menuController;
    QPointer<OutlineListController> m_column;
    int m_clickedRow = -1;
};
