#pragma once

#include <QStyledItemDelegate>

// Draws the path items of a view (a path per row) without font smoothing.
class NSUnsmoothablePathCell : public QStyledItemDelegate {
public:
    explicit NSUnsmoothablePathCell(QObject* parent = nullptr)
        : QStyledItemDelegate(parent)
    {
    }

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
