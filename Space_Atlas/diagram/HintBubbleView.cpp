#include "Space_Atlas/diagram/HintBubbleView.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

HintBubbleView::HintBubbleView(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_background(FigmaColor(FigmaColor::dark_1__88percents_).color())
    , m_border(FigmaColor(FigmaColor::stroke_5).color())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    m_content->setParent(this);
    m_content->move(arrowHeight + margin, margin);
    m_content->show();
    needUpdateSize();
}

void HintBubbleView::setPoint(QPoint anchor, float distance)
{
    m_anchor = anchor;
    m_distance = std::isfinite(distance) && distance > 0.0f ? distance : 0.0f;
    placeFrame();
}

void HintBubbleView::needUpdateSize()
{
    resize(m_content->width() + arrowHeight + 2 * margin, m_content->height() + 2 * margin);
    placeFrame();
}

void HintBubbleView::placeFrame()
{
    move(m_anchor.x() + int(std::lround(m_distance)), m_anchor.y() - height() / 2);
    raise();
    update();
}

void HintBubbleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body
        = QRectF(rect()).adjusted(arrowHeight + borderWidth, borderWidth, -borderWidth, -borderWidth);
    QPainterPath bubble;
    bubble.addRoundedRect(body, cornerRadius, cornerRadius);
    const double middle = body.center().y();
    QPainterPath arrow;
    arrow.moveTo(body.left() + 1.0, middle - arrowBase / 2.0);
    arrow.cubicTo(body.left() - arrowHeight / 2.0, middle - arrowBase / 4.0, borderWidth, middle - 1.0,
        borderWidth, middle);
    arrow.cubicTo(borderWidth, middle + 1.0, body.left() - arrowHeight / 2.0, middle + arrowBase / 4.0,
        body.left() + 1.0, middle + arrowBase / 2.0);
    arrow.closeSubpath();
    const QPainterPath outline = bubble.united(arrow);
    painter.setPen(QPen(m_border, borderWidth));
    painter.setBrush(m_background);
    painter.drawPath(outline);
}
