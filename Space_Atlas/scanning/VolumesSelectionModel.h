#pragma once

#include <QItemSelectionModel>
#include <QPointer>

class VolumesTableView;

// Sends every selection request of the volume list (clicks, arrow keys, programmatic
// selection) through the table's sliding selection, which decides whether it applies.
class VolumesSelectionModel : public QItemSelectionModel {
public:
    VolumesSelectionModel(QAbstractItemModel* model, VolumesTableView* table);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

    // The request as it stands, past the table.
    void applySelection(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command);

private:
    QPointer<VolumesTableView> m_table;
};
