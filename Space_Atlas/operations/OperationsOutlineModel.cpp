/*
 * Maps the list model's two-level tree onto Qt indexes without storing anything per row. An index
 * carries its row number and, as internal pointer, the group it lies in, or null at the top level;
 * itemAt turns that back into an object, and indexOf does the reverse by searching. Those pointers
 * own nothing, so a rebuilt list model needs setRepresentation or reload, whose reset makes views
 * drop the indexes they hold.
 */
#include "Space_Atlas/operations/OperationsOutlineModel.h"

#include "Space_Atlas/operations/OperationItem.h"
#include "Space_Atlas/operations/OperationsGroup.h"
#include "Space_Atlas/operations/OperationsListViewRepresentation.h"

OperationsOutlineModel::OperationsOutlineModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

void OperationsOutlineModel::setRepresentation(std::shared_ptr<OperationsListViewRepresentation> representation)
{
    beginResetModel();
    m_representation = std::move(representation);
    endResetModel();
}

void OperationsOutlineModel::reload()
{
    // Nothing changes between the two calls, because rows are read live from the list model on
    // every query.
    beginResetModel();
    endResetModel();
}

std::shared_ptr<OperationsListItem> OperationsOutlineModel::itemAt(const QModelIndex& index) const
{
    // The internal pointer of another model's index would mean something else, so such an index is
    // turned away before groupOf reads it.
    if (!m_representation || !index.isValid() || index.model() != this)
        return nullptr;
    const OperationsListItem* group = groupOf(index);
    if (std::size_t(index.row()) >= m_representation->numberOfChildren(group))
        return nullptr;
    return m_representation->child(std::size_t(index.row()), group);
}

QModelIndex OperationsOutlineModel::indexOf(const OperationsListItem* item) const
{
    if (!m_representation || !item)
        return {};
    const auto& top = m_representation->displayItems();
    for (std::size_t row = 0; row < top.size(); ++row) {
        if (top[row].get() == item)
            return createIndex(int(row), 0);
        // The cast gives null for an ungrouped top-level item, so the search goes one level down
        // only inside groups.
        if (const auto* group = dynamic_cast<const OperationsGroup*>(top[row].get())) {
            const auto& items = group->items();
            for (std::size_t index = 0; index < items.size(); ++index) {
                if (items[index].get() == item)
                    return createIndex(int(index), 0, group);
            }
        }
    }
    return {};
}

QModelIndex OperationsOutlineModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_representation || row < 0 || column != 0)
        return {};
    if (!parent.isValid())
        return std::size_t(row) < m_representation->numberOfChildren(nullptr) ? createIndex(row, 0) : QModelIndex();
    // Only top-level groups have rows below them.
    if (groupOf(parent))
        return {};
    // For row 3 under the group at top-level row 1, itemAt finds that group and the new index
    // stores row 3 with the group's address; parent() later searches for the address and answers
    // row 1.
    const std::shared_ptr<OperationsListItem> group = itemAt(parent);
    if (!group || std::size_t(row) >= m_representation->numberOfChildren(group.get()))
        return {};
    return createIndex(row, 0, group.get());
}

QModelIndex OperationsOutlineModel::parent(const QModelIndex& child) const
{
    const OperationsListItem* group = child.isValid() ? groupOf(child) : nullptr;
    return group ? indexOf(group) : QModelIndex();
}

int OperationsOutlineModel::rowCount(const QModelIndex& parent) const
{
    if (!m_representation)
        return 0;
    if (!parent.isValid())
        return int(m_representation->numberOfChildren(nullptr));
    if (groupOf(parent))
        return 0;
    const std::shared_ptr<OperationsListItem> item = itemAt(parent);
    return item ? int(m_representation->numberOfChildren(item.get())) : 0;
}

int OperationsOutlineModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant OperationsOutlineModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const std::shared_ptr<OperationsListItem> item = itemAt(index);
    // A null item fails both casts and ends at the empty answer; a group gives no tooltip.
    if (const auto* group = dynamic_cast<const OperationsGroup*>(item.get()))
        return role == Qt::DisplayRole ? QVariant(group->name()) : QVariant();
    if (const auto* display = dynamic_cast<const OperationDisplayItem*>(item.get()))
        return role == Qt::DisplayRole ? display->name() : display->displayPath();
    return {};
}
