/*
 * Connects a tree view, its model, its delegate and a row menu, and keeps the view's expansion and
 * each group's own flag in agreement. A press on a group's arrow changes only the view; the view's
 * signal then writes the flag. During a reload the direction is reversed: the flags are applied to
 * the view and its signals are ignored. The menu works on a remembered row, separate from the
 * selection.
 */
#include "Space_Atlas/operations/RemoveListOutline.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationItemDelegate.h"
#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsOutlineModel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

RemoveListOutline::RemoveListOutline(QWidget* sheet, std::shared_ptr<ObservableBoolean> processing)
    : QObject(sheet)
    , m_view(new QTreeView(sheet))
    , m_model(new OperationsOutlineModel(sheet))
    , m_delegate(new OperationItemDelegate(*m_model, sheet))
    , m_contextMenu(new QMenu(sheet))
{
    m_delegate->setProcessing(std::move(processing));
    setUpView();
    setUpContextMenu();
}

void RemoveListOutline::setUpView()
{
    m_view->setObjectName(QStringLiteral("outlineView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_delegate->setGroupArrowHandler(
        [this](const std::shared_ptr<OperationsGroup>& group) { groupCellDidPressExpandButton(group); });
    m_view->setHeaderHidden(true);
    // The group rows carry their own arrow.
    m_view->setRootIsDecorated(false);
    m_view->setIndentation(0);
    // Turns off the view's own ways for the user to expand a row, leaving the arrow drawn by the
    // delegate; setExpanded from code still works.
    m_view->setItemsExpandable(false);
    m_view->setExpandsOnDoubleClick(false);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setMinimumSize(560, 280);
    // Rows draw their own background and selection over the sheet's.
    QPalette palette = m_view->palette();
    for (const QPalette::ColorRole role : { QPalette::Base, QPalette::AlternateBase, QPalette::Highlight })
        palette.setColor(role, Qt::transparent);
    m_view->setPalette(palette);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setAttribute(Qt::WA_Hover, false);
    m_view->setFocusPolicy(Qt::NoFocus);
    // These signals are the one place where a change in the view reaches the group's flag.
    connect(m_view, &QTreeView::expanded, this,
        [this](const QModelIndex& row) { onItemExpansionChanged(row, true); });
    connect(m_view, &QTreeView::collapsed, this,
        [this](const QModelIndex& row) { onItemExpansionChanged(row, false); });
    connect(m_view, &QTreeView::customContextMenuRequested, this,
        [this](const QPoint& position) { showContextMenu(position); });
}

void RemoveListOutline::setUpContextMenu()
{
    // The handler is looked up when an entry is chosen, so it can be set or replaced after the
    // menu is built.
    const auto addMenuItem = [this](const QString& title, ContextMenuType type) {
        QAction* action = m_contextMenu->addAction(title);
        connect(action, &QAction::triggered, this, [this, type] {
            if (m_contextActionHandler)
                m_contextActionHandler(type);
        });
    };
    addMenuItem(QCoreApplication::translate("RemoveListViewController", "Show in File Manager"),
        ContextMenuType::showInFinder);
    addMenuItem(
        QCoreApplication::translate("RemoveListViewController", "Get Information"), ContextMenuType::getInfo);
    addMenuItem(
        QCoreApplication::translate("RemoveListViewController", "Quick Look"), ContextMenuType::quickLook);
}

void RemoveListOutline::reload(const std::shared_ptr<OperationsListViewRepresentation>& representation)
{
    // From here to the end of the method, expansion signals do not write to the groups; otherwise
    // changes caused by filling the view could overwrite the flags that are about to be read.
    m_reloading = true;
    // The remembered row belonged to the old contents.
    m_clickedRow = QPersistentModelIndex();
    m_model->setRepresentation(representation);
    // Equal rows (a flat list) let the view skip asking every row for its height.
    const int topRows = m_model->rowCount();
    bool grouped = false;
    // One top row with children is enough to count as grouped, and the search stops there. Group
    // and item rows may differ in height, so uniform heights are used only for a flat list.
    for (int row = 0; row < topRows && !grouped; ++row)
        grouped = m_model->rowCount(m_model->index(row, 0)) > 0;
    m_view->setUniformRowHeights(!grouped);
    // The groups keep the expansion the user gave them.
    for (int row = 0; row < topRows && grouped; ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (const auto group = std::dynamic_pointer_cast<OperationsGroup>(itemForRow(index)))
            m_view->setExpanded(index, group->isExpanded());
    }
    m_reloading = false;
}

std::shared_ptr<OperationsListItem> RemoveListOutline::itemForRow(const QModelIndex& row) const
{
    return m_model->itemAt(row);
}

void RemoveListOutline::groupCellDidPressExpandButton(const std::shared_ptr<OperationsGroup>& group)
{
    // A group that is no longer in the model has no valid row, and the press is ignored.
    const QModelIndex row = m_model->indexOf(group.get());
    // The group's flag follows when the outline reports the change.
    if (row.isValid())
        m_view->setExpanded(row, !group->isExpanded());
}

void RemoveListOutline::onItemExpansionChanged(const QModelIndex& row, bool expanded)
{
    if (m_reloading)
        return;
    if (const auto group = std::dynamic_pointer_cast<OperationsGroup>(itemForRow(row)))
        group->setExpanded(expanded);
}

std::optional<QUrl> RemoveListOutline::itemUrl(SelectionType selection) const
{
    // The clicked row is a persistent index, so it follows its item if the model moves rows while
    // the menu is open.
    QModelIndex row
        = selection == SelectionType::clicked ? QModelIndex(m_clickedRow) : m_view->currentIndex();
    // The current row can outlive its selection in Qt, so a row that is current but not selected
    // counts as none.
    if (selection == SelectionType::selected && row.isValid() && !m_view->selectionModel()->isSelected(row))
        row = QModelIndex();
    // Groups are not operation items, so they give no location, just like an invalid row.
    const auto item = std::dynamic_pointer_cast<OperationItem>(itemForRow(row));
    return item ? item->currentUrl() : std::nullopt;
}

void RemoveListOutline::showContextMenu(const QPoint& position)
{
    // A click below the last row gives an invalid index, which replaces the earlier row and leaves
    // the menu with every entry disabled. It must be stored before itemUrl is asked, since that
    // reads it.
    m_clickedRow = m_view->indexAt(position);
    const bool enabled = itemUrl(SelectionType::clicked).has_value();
    for (QAction* action : m_contextMenu->actions())
        action->setEnabled(enabled);
    // The position is in viewport coordinates. popup returns at once, so the chosen entry acts
    // later, on the row stored above.
    m_contextMenu->popup(m_view->viewport()->mapToGlobal(position));
}
