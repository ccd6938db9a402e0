#pragma once

#include "Space_Atlas/scan/FileSystemItem.h"

#include <QAbstractListModel>

#include <memory>

// The rows of the biggest-files list: row r is entry r of the list shown. The list object
// is the controller's (during a walk, the walk's own list, which grows between reloads):
// the row count is the one taken at the last reset(), so that the view never sees the
// list change without being told.
class BiggestFilesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setFiles(std::shared_ptr<BiggestFilesArray> files);
    const std::shared_ptr<BiggestFilesArray>& files() const { return m_files; }
    // The list changed: the view reads it again.
    void reset();
    // The item of a row, null outside the list.
    ItemRef itemAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::shared_ptr<BiggestFilesArray> m_files;
    int m_rowCount = 0;
};
