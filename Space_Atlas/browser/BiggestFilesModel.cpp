#include "Space_Atlas/browser/BiggestFilesModel.h"

#include "Space_Atlas/browser/FileCellDelegate.h"

void BiggestFilesModel::setFiles(std::shared_ptr<BiggestFilesArray> files)
{
    beginResetModel();
    m_files = std::move(files);
    endResetModel();
}

void BiggestFilesModel::reset()
{
    beginResetModel();
    endResetModel();
}

ItemRef BiggestFilesModel::itemAt(int row) const
{
    if (!m_files || row < 0 || std::size_t(row) >= m_files->size())
        return nullptr;
    return (*m_files)[std::size_t(row)];
}

int BiggestFilesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_files ? 0 : int(m_files->size());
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
    if (!itemAt(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
