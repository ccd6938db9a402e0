#pragma once

#include "Space_Atlas/browser/FolderContentStructure.h"

#include <QAbstractListModel>

#include <memory>

Q_DECLARE_METATYPE(std::shared_ptr<OutlineListItem>)

// The rows of a folder content structure as a flat list model for a column's list view.
// The display role is the row's title; rowItemRole holds the row item itself.
class FolderContentModel : public QAbstractListModel {
public:
    static constexpr int rowItemRole = Qt::UserRole + 1;

    explicit FolderContentModel(std::shared_ptr<FolderContentStructure> structure, QObject* parent = nullptr);

    FolderContentStructure& structure() const { return *m_structure; }
    // Rebuilds the rows for the folder (null: none) and resets the list.
    void update(FileSystemItem* item);
    // The row item of a row, null outside the rows.
    std::shared_ptr<OutlineListItem> rowItem(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<FolderContentStructure> m_structure;
};
