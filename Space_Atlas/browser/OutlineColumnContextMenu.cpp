/*
 * Opens one shared menu and answers its questions through the menu source of the column last
 * presented, passing along the row of that press. The column is held by a guarded pointer: once it
 * is destroyed, the answers become none, null or false and the requests do nothing. The stored
 * column and row are replaced only by the next present.
 */
#include "Space_Atlas/browser/OutlineColumnContextMenu.h"

#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/browser/OutlineListMenuSource.h"

#include <QMenu>

OutlineColumnContextMenu::OutlineColumnContextMenu(QObject* parent)
    : QObject(parent)
    , m_menuController(std::make_unique<FileContextMenuController>())
{
    m_menuController->setListener(WeakReference<FileContextMenuControllerListener>(this));
}

// Defined here because deleting through the unique_ptr needs the complete controller type, which
// the header only declares.
OutlineColumnContextMenu::~OutlineColumnContextMenu() = default;

bool OutlineColumnContextMenu::present(OutlineListController& column, int clickedRow, QPoint globalPosition)
{
    // Column and row are stored before the menu is updated, so any callback made during the update
    // already refers to this press. They stay stored even when the menu does not open.
    m_column = &column;
    m_clickedRow = clickedRow;
    m_menuController->setIsSourceEnable(column.menuSource().isContextMenuSourceEnabled());
    if (!m_menuController->menuNeedsUpdate())
        return false;
    // popup returns at once, so true means the menu was opened, not that an action was chosen. The
    // actions run later and still need the stored column and row.
    m_menuController->menu()->popup(globalPosition);
    return true;
}

std::optional<std::vector<ItemRef>> OutlineColumnContextMenu::fileContextMenuControllerGetSelectedItems()
{
    if (!m_column)
        return std::nullopt;
    // The row is passed on unchanged, -1 included; the column's menu source decides what it stands
    // for.
    return m_column->menuSource().fileContextMenuControllerGetSelectedItems(m_clickedRow);
}

ItemRef OutlineColumnContextMenu::fileContextMenuControllerGetLastSelectedItem()
{
    return m_column ? m_column->menuSource().fileContextMenuControllerGetLastSelectedItem(m_clickedRow)
                    : nullptr;
}

std::optional<QByteArrayList> OutlineColumnContextMenu::fileContextMenuControllerGetSelectedItemsPaths()
{
    if (!m_column)
        return std::nullopt;
    return m_column->menuSource().fileContextMenuControllerGetSelectedItemsPaths(m_clickedRow);
}

std::optional<QByteArray> OutlineColumnContextMenu::fileContextMenuControllerGetPathForLastSelectedItem()
{
    if (!m_column)
        return std::nullopt;
    return m_column->menuSource().fileContextMenuControllerGetPathForLastSelectedItem(m_clickedRow);
}

void OutlineColumnContextMenu::fileContextMenuControllerWantsToOpenFolder()
{
    if (m_column)
        m_column->menuSource().fileContextMenuControllerWantsToOpenFolder(m_clickedRow);
}

// Unlike the opening of a folder, this notice and the check below concern the column alone, so no
// row is passed.
void OutlineColumnContextMenu::fileContextMenuControllerWillOpenMenu()
{
    if (m_column)
        m_column->menuSource().fileContextMenuControllerWillOpenMenu();
}

bool OutlineColumnContextMenu::fileContextMenuControllerCanOpenMenu()
{
    return m_column && m_column->menuSource().fileContextMenuControllerCanOpenMenu();
}
