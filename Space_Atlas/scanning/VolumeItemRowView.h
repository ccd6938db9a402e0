#pragma once

#include <QStyledItemDelegate>

// How every row of the volume list is drawn: not at all. The rows' cells are widgets, and
// the table's sliding selection layer shows the selection, so no row draws a highlight or
// a focus frame of its own. Row heights come from the model's size hints.
class VolumeItemRowView : public QStyledItemDelegate {
public:
    explicit VolumeItemRowView(QObject* parent = nullptr);

    static const QString& identifier();

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A row's cell covers the whole row.
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
