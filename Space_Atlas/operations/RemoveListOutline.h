#pragma once

#include <QMenu>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class ObservableBoolean;
class OperationItemDelegate;
class OperationsGroup;
class OperationsListItem;
class OperationsListViewRepresentation;
class OperationsOutlineModel;
class QWidget;

// The review sheet's outline of the command's items: flat, or grouped after a mixed run with
// the groups keeping the expansion the user gave them, and its row menu (Show in File
// Manager, Get Information, Quick Look) on the right-clicked row. Rows are painted by the
// delegate from the model, so a row costs bytes, not widgets. Main thread only.
class RemoveListOutline : public QObject {
public:
    enum class ContextMenuType { getInfo, quickLook, showInFinder, none };
    enum class SelectionType { selected, clicked };

    // The view and the menu become children of `sheet`; the checkboxes follow `processing`.
    RemoveListOutline(QWidget* sheet, std::shared_ptr<ObservableBoolean> processing);

    QTreeView* view() const { return m_view; }
    OperationsOutlineModel* model() const { return m_model; }
    OperationItemDelegate* delegate() const { return m_delegate; }
    QMenu* contextMenu() const { return m_contextMenu; }
    // What a chosen row menu item does with the right-clicked row.
    void setContextActionHandler(std::function<void(ContextMenuType)> handler)
    {
        m_contextActionHandler = std::move(handler);
    }

    // Shows the representation's rows again.
    void reload(const std::shared_ptr<OperationsListViewRepresentation>& representation);
    // The item of a row; null for no row.
    std::shared_ptr<OperationsListItem> itemForRow(const QModelIndex& row) const;
    // The current location of the item in the selected or last right-clicked row.
    std::optional<QUrl> itemUrl(SelectionType selection) const;
    // Marks the row whose menu is shown (the menu acts on it).
    void setClickedRow(const QModelIndex& row) { m_clickedRow = row; }

private:
    void setUpView();
    void setUpContextMenu();
    void groupCellDidPressExpandButton(const std::shared_ptr<OperationsGroup>& group);
    void onItemExpansionChanged(const QModelIndex& row, bool expanded);
    void showContextMenu(const QPoint& position);

    QPointer<QTreeView> m_view;
    OperationsOutlineModel* m_model = nullptr;
    OperationItemDelegate* m_delegate = nullptr;
    QPointer<QMenu> m_contextMenu;
    std::function<void(ContextMenuType)> m_contextActionHandler;
    QPersistentModelIndex m_clickedRow;
    bool m_reloading = false;
};
