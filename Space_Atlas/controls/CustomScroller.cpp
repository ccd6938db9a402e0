/*
 * Replaces the style's scroll bar drawing with a single rounded bar. The style still decides where
 * the knob lies, through knobRect(); knobBar() then narrows that rectangle around its centre line,
 * and paintEvent() fills it.
 */
#include "Space_Atlas/controls/CustomScroller.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

CustomScroller::CustomScroller(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    // The knob covers just part of the widget, so Qt must paint what lies behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CustomScroller::installOn(QAbstractScrollArea& area)
{
    // The scroll area takes ownership of the new bars and deletes the ones they replace.
    area.setVerticalScrollBar(new CustomScroller(Qt::Vertical));
    area.setHorizontalScrollBar(new CustomScroller(Qt::Horizontal));
}

QSize CustomScroller::sizeHint() const
{
    const QSize hint = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(int(knobWidth), hint.height())
                                         : QSize(hint.width(), int(knobWidth));
}

QRectF CustomScroller::knobBar(const QRectF& knobRect)
{
    // A knob 12 wide and 80 tall at x = 0 gives a bar from x = 3 to 9 at full height.
    if (knobRect.width() < knobRect.height())
        return { knobRect.x() + knobRect.width() / 2 - knobWidth / 2, knobRect.y(), knobWidth,
            knobRect.height() };
    return { knobRect.x(), knobRect.y() + knobRect.height() / 2 - knobWidth / 2, knobRect.width(),
        knobWidth };
}

QRectF CustomScroller::knobRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void CustomScroller::paintEvent(QPaintEvent*)
{
    // No track: only the knob is drawn.
    if (minimum() == maximum())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(knobBar(knobRect()), knobWidth / 2, knobWidth / 2);
    painter.fillPath(path, FigmaColor(FigmaColor::other_scroll).color());
}
