/*
 * Shows the list to the table with a row count that stays fixed between resets. The entries
 * themselves are read live from the shared list object, so in a walk a row may give another file
 * than when it was last painted; setFiles() and reset() take the count anew.
 */
#include "Space_Atlas/browser/BiggestFilesModel.h"

#include "Space_Atlas/browser/FileCellDelegate.h"

void BiggestFilesModel::setFiles(std::shared_ptr<BiggestFilesArray> files)
{
    beginResetModel();
    m_files = std::move(files);
    m_rowCount = m_files ? int(m_files->size()) : 0;
    endResetModel();
}

void BiggestFilesModel::reset()
{
    beginResetModel();
    m_rowCount = m_files ? int(m_files->size()) : 0;
    endResetModel();
}

ItemRef BiggestFilesModel::itemAt(int row) const
{
    // Both limits are needed: if 10 rows were counted and the list has been emptied since, row 3
    // passes the first check and is stopped by the second.
    if (!m_files || row < 0 || row >= m_rowCount || std::size_t(row) >= m_files->size())
        return nullptr;
    return (*m_files)[std::size_t(row)];
}

int BiggestFilesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant BiggestFilesModel::data(const QModelIndex& index, int role) const
{
    const ItemRef item = itemAt(index.row());
    if (!item)
        return {};
    if (role == FileCellDelegate::itemRole)
        return QVariant::fromValue(item);
    if (role == Qt::DisplayRole)
        return item->displayNameAccordingToStorageType();
    return {};
}

Qt::ItemFlags BiggestFilesModel::flags(const QModelIndex& index) const
{
    // By the row count the view knows, even when the list has changed since.
    if (index.parent().isValid() || index.row() < 0 || index.row() >= m_rowCount)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
