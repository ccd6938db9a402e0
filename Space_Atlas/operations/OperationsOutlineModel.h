#pragma once

#include <QAbstractItemModel>

#include <memory>

class OperationsListItem;
class OperationsListViewRepresentation;

// The review sheet's rows as an item model over the command's list model: the top level
// holds its groups or items, a group its items. Rows are the list model's own objects, so
// a row costs the view a few bytes, never a widget. Reset whenever the list model is
// rebuilt. Main thread only.
class OperationsOutlineModel : public QAbstractItemModel {
public:
    explicit OperationsOutlineModel(QObject* parent = nullptr);

    void setRepresentation(std::shared_ptr<OperationsListViewRepresentation> representation);
    // Takes the list model's rows anew.
    void reload();

    // The row's object; null for an invalid index.
    std::shared_ptr<OperationsListItem> itemAt(const QModelIndex& index) const;
    // The index of a group or item of the list model; invalid when it shows no row.
    QModelIndex indexOf(const OperationsListItem* item) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The group that holds the row, or null at the top level.
    static const OperationsListItem* groupOf(const QModelIndex& index)
    {
        return static_cast<const OperationsListItem*>(index.internalPointer());
    }

    std::shared_ptr<OperationsListViewRepresentation> m_representation;
};
