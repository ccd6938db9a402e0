/*
 * Runs one list view over a model of the current root's children and passes its events outward: a
 * changed selection goes to the list proxy, a double click on a folder to the block the owner has
 * set. Both are looked up at the moment of the event, so they may be set later or be absent.
 * setWithRoot() keeps the root that reload() later gives to the model again.
 */
#include "Space_Atlas/app/RootFolderColumn.h"

#include "Space_Atlas/browser/FolderContentModel.h"
#include "Space_Atlas/browser/FolderContentStructureImpl.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/OutlineListCellDelegate.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <QItemSelectionModel>

RootFolderColumn::RootFolderColumn()
    : m_view(new FolderOutlineView)
    , m_model(new FolderContentModel(std::make_shared<FolderContentStructureImpl>(), m_view))
{
    m_view->setModel(m_model);
    m_view->setItemDelegate(new OutlineListCellDelegate(m_view));
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view is the context of both connections, so the lambdas, which use this object, are
    // disconnected when the destructor deletes the view.
    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, m_view, [this] {
        if (const auto proxy = m_proxy.lock())
            proxy->tableViewSelectionDidChange();
    });
    // A double click on a folder proposes it as the diagram's root.
    QObject::connect(m_view, &QAbstractItemView::doubleClicked, m_view, [this](const QModelIndex& index) {
        const auto row = m_model->rowItem(index.row());
        FileSystemItem* item = row ? row->systemItem().get() : nullptr;
        if (item && item->asFolder() && m_proposeRoot)
            m_proposeRoot(item);
    });
}

RootFolderColumn::~RootFolderColumn()
{
    // The pointer is null if a parent widget has already deleted the view, and deleting null does
    // nothing.
    delete m_view.data();
}

QWidget* RootFolderColumn::view()
{
    return m_view;
}

void RootFolderColumn::setWithRoot(FolderSystemItem* root, const std::shared_ptr<VolumeStateObject>&)
{
    m_root = root ? root->ref() : nullptr;
    m_model->update(root);
    // The proxy is told directly, because a model reset clears a selection without emitting
    // selectionChanged.
    if (const auto proxy = m_proxy.lock())
        proxy->tableViewSelectionDidChange();
}

void RootFolderColumn::restoreActiveColumnWithMakeActive(bool makeActive)
{
    if (makeActive && m_view)
        m_view->setFocus(Qt::OtherFocusReason);
}

bool RootFolderColumn::isFirstResponder() const
{
    return m_view && m_view->hasFocus();
}

void RootFolderColumn::setProposeRootBlock(std::function<void(FileSystemItem* item)> block)
{
    m_proposeRoot = std::move(block);
}

void RootFolderColumn::setListProxyController(const std::weak_ptr<ListProxyController>& proxy)
{
    m_proxy = proxy;
}

void RootFolderColumn::reload(bool)
{
    m_model->update(m_root.get());
    if (const auto proxy = m_proxy.lock())
        proxy->tableViewSelectionDidChange();
}

std::optional<std::vector<ItemRef>> RootFolderColumn::activeColumnSelectedItemsForCollection() const
{
    // Without keyboard focus this is not the active column, so even a selection in it gives no
    // answer.
    if (!m_view || !m_view->hasFocus())
        return std::nullopt;
    std::vector<ItemRef> items;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes()) {
        const auto row = m_model->rowItem(index.row());
        FileSystemItem* item = row ? row->systemItem().get() : nullptr;
        // With three rows selected, one of them not selectable as an item, two references are
        // returned; if none is left, the result is nullopt, not an empty vector.
        if (item && item->isItemSelectable())
            items.push_back(item->ref());
    }
    if (items.empty())
        return std::nullopt;
    return items;
}

bool RootFolderColumn::rootHasRows() const
{
    return m_model->rowCount() > 0;
}

bool RootFolderColumn::firstColumnHasSelection() const
{
    return m_view && m_view->selectionModel()->hasSelection();
}
