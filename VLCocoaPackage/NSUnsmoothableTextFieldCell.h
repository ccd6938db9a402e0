#pragma once

#include <QStyledItemDelegate>

// Draws the text items of a view without font smoothing.
class NSUnsmoothableTextFieldCell : public QStyledItemDelegate {
public:
    explicit NSUnsmoothableTextFieldCell(QObject* parent = nullptr)
        : QStyledItemDelegate(parent)
    {
    }

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
