#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

class FolderOutlineView;
class OutlineListCommands;
class OutlineListRows;
class OutlineListSelection;
class QWidget;

// What a browser column's file context menu acts on, for a menu opened over a row (-1:
// outside the rows): the selection when the clicked row is part of it, else that row alone.
// A right click on the list asks the presenter to open the menu.
class OutlineListMenuSource : public QObject {
public:
    // Opens the rows' context menu for a press at `globalPosition` over `clickedRow`.
    using ContextMenuPresenter = std::function<void(int clickedRow, QPoint globalPosition)>;

    OutlineListMenuSource(QWidget& column, FolderOutlineView& view, OutlineListRows& rows,
        OutlineListSelection& selection, OutlineListCommands& commands, QObject* parent = nullptr);

    void setContextMenuPresenter(ContextMenuPresenter presenter) { m_presenter = std::move(presenter); }
    void openContextMenu(QPoint viewportPosition);
    // Whether the menu may act on the rows (only in an available column).
    bool isContextMenuSourceEnabled() const;

    QList<int> menuRows(int clickedRow) const;
    std::vector<ItemRef> fileContextMenuControllerGetSelectedItems(int clickedRow) const;
    QByteArrayList fileContextMenuControllerGetSelectedItemsPaths(int clickedRow) const;
    ItemRef fileContextMenuControllerGetLastSelectedItem(int clickedRow) const;
    std::optional<QByteArray> fileContextMenuControllerGetPathForLastSelectedItem(int clickedRow) const;
    void fileContextMenuControllerWantsToOpenFolder(int clickedRow);
    void fileContextMenuControllerWillOpenMenu();
    bool fileContextMenuControllerCanOpenMenu() const;

private:
    // The row the menu's single-item commands act on.
    int lastSelectedRow(int clickedRow) const;

    QWidget& m_column;
    FolderOutlineView& m_view;
    OutlineListRows& m_rows;
    OutlineListSelection& m_selection;
    OutlineListCommands& m_commands;
    ContextMenuPresenter m_presenter;
};
