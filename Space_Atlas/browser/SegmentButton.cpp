/*
 * Paints a text-only button whose look depends on one flag; a click does not change that flag
 * here, the owner does. The font set in the constructor serves both the size hint and the
 * painting, so the two agree.
 */
#include "Space_Atlas/browser/SegmentButton.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"

#include <QFontMetrics>
#include <QPainter>

SegmentButton::SegmentButton(const QString& title, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(title);
    setFont(FigmaTextStyle(FigmaTextStyle::style24).data().font());
    setCursor(Qt::PointingHandCursor);
}

void SegmentButton::setIsSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

QSize SegmentButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Leaves 16 pixels on either side of the centred title: a title 60 wide asks for 92 by 24.
    return QSize(metrics.horizontalAdvance(text()) + 32, 24);
}

void SegmentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(FigmaColor(
        m_isSelected ? FigmaColor::text_caption1__92percents_ : FigmaColor::text_caption2__78percents_)
                       .color());
    painter.setOpacity(m_isSelected ? 1.0 : 0.7);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
