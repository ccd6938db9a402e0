/*
 * Answers a right click on the list with a menu and tells the menu controller which files it acts
 * on. A click stores its row, then the menu controller updates the menu; the items and paths are
 * worked out from that row and the pane's current selection each time they are asked for.
 */
#include "Space_Atlas/browser/BiggestFilesContextMenu.h"

#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/browser/BiggestFilesPane.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileContextMenuController.h"

#include <QMenu>

BiggestFilesContextMenu::BiggestFilesContextMenu(
    const BiggestFilesList& list, BiggestFilesPane& pane, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_pane(pane)
    , m_menuController(std::make_unique<FileContextMenuController>())
{
    m_menuController->setListener(WeakReference<FileContextMenuControllerListener>(this));
    BiggestTableView* table = pane.tableView();
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](QPoint position) {
        if (QMenu* menu = contextMenuForRow(table->rowAt(position.y())))
            menu->popup(table->viewport()->mapToGlobal(position));
    });
}

BiggestFilesContextMenu::~BiggestFilesContextMenu() = default;

QMenu* BiggestFilesContextMenu::contextMenuForRow(int row)
{
    // Stored before the menu controller runs, because the item answers below start from this row.
    m_clickedRow = row;
    return m_menuController->menuNeedsUpdate() ? m_menuController->menu() : nullptr;
}

std::vector<ItemRef> BiggestFilesContextMenu::clickedItems() const
{
    const QList<int> selected = m_pane.selectedRows();
    // With rows 2, 5 and 7 selected, a click on 5 gives all three rows and a click on 4 gives row
    // 4 alone.
    const QList<int> rows = selected.contains(m_clickedRow) ? selected : QList<int> { m_clickedRow };
    std::vector<ItemRef> items;
    for (const int row : rows) {
        if (const ItemRef item = m_list.itemAt(row))
            items.push_back(item);
    }
    return items;
}

bool BiggestFilesContextMenu::fileContextMenuControllerCanOpenMenu()
{
    const QWidget* view = m_pane.view();
    // Row -1, which rowAt() gives below the last row, fails isInList() and so opens no menu.
    return m_list.isInList(m_clickedRow) && view && view->window() && view->isVisible();
}

void BiggestFilesContextMenu::fileContextMenuControllerWillOpenMenu()
{
    m_pane.tableView()->clearHilite();
}

std::optional<std::vector<ItemRef>> BiggestFilesContextMenu::fileContextMenuControllerGetSelectedItems()
{
    return clickedItems();
}

std::optional<QByteArrayList> BiggestFilesContextMenu::fileContextMenuControllerGetSelectedItemsPaths()
{
    QByteArrayList paths;
    for (const ItemRef& item : clickedItems())
        paths.append(item->getFullPath());
    return paths;
}

ItemRef BiggestFilesContextMenu::fileContextMenuControllerGetLastSelectedItem()
{
    const QList<int> selected = m_pane.selectedRows();
    // selectedRows() is sorted, so a click on row 5 of the selection 2, 5, 7 answers with the item
    // of row 2.
    if (selected.contains(m_clickedRow))
        return m_list.itemAt(selected.first());
    return m_list.itemAt(m_clickedRow);
}

std::optional<QByteArray> BiggestFilesContextMenu::fileContextMenuControllerGetPathForLastSelectedItem()
{
    if (const ItemRef item = fileContextMenuControllerGetLastSelectedItem())
        return item->getFullPath();
    return std::nullopt;
}
