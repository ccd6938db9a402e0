/*
 * Paints a row in layers: the white background with its line, the selection fill over it, then the
 * base delegate's content on top.
 */
#include "Space_Atlas/app/SkipListPathRowView.h"

#include <QPainter>

void SkipListPathRowView::drawBackground(QPainter& painter, const QRect& rect)
{
    // With a top of 0 and a height of 30, bottom() is 29: the line takes y 29 and the white 0 to
    // 28.
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), QColor(246, 246, 246));
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), rect.height() - 1), Qt::white);
}

void SkipListPathRowView::drawSelection(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, QColor(231, 243, 255));
}

void SkipListPathRowView::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    drawBackground(*painter, option.rect);
    if (option.state & QStyle::State_Selected)
        drawSelection(*painter, option.rect);
    QStyleOptionViewItem text = option;
    // Without this the style would paint its own highlight over the pale blue.
    text.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, text, index);
}

QSize SkipListPathRowView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return { QStyledItemDelegate::sizeHint(option, index).width(), rowHeight };
}
