/*
 * Shows the rows of a shared FolderContentStructure to a list view without copying them. Counts
 * and data are read from the structure on each request, so its rows should change only through
 * update(), which wraps the change in a model reset.
 */
#include "Space_Atlas/browser/FolderContentModel.h"

FolderContentModel::FolderContentModel(std::shared_ptr<FolderContentStructure> structure, QObject* parent)
    : QAbstractListModel(parent)
    , m_structure(std::move(structure))
{
}

void FolderContentModel::update(FileSystemItem* item)
{
    beginResetModel();
    m_structure->update(item);
    endResetModel();
}

std::shared_ptr<OutlineListItem> FolderContentModel::rowItem(int row) const
{
    // The negative test comes first because the cast would turn -1, the row of an invalid index,
    // into a huge number.
    if (row < 0 || std::size_t(row) >= m_structure->numberOfChildren())
        return nullptr;
    return m_structure->child(std::size_t(row));
}

int FolderContentModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_structure->numberOfChildren());
}

QVariant FolderContentModel::data(const QModelIndex& index, int role) const
{
    const auto item = rowItem(index.row());
    if (!item || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return item->title();
    case rowItemRole:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}
