#pragma once

#include <QStyledItemDelegate>

// The look of a skip-list row: white with a light grey line along its bottom edge, and a
// pale blue fill when selected.
class SkipListPathRowView : public QStyledItemDelegate {
public:
    static constexpr int rowHeight = 30;

    using QStyledItemDelegate::QStyledItemDelegate;

    static void drawBackground(QPainter& painter, const QRect& rect);
    static void drawSelection(QPainter& painter, const QRect& rect);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
