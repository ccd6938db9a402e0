/*
 * Places and paints a bubble beside an anchor point. A new anchor or content size runs placeFrame,
 * which picks the side, clamps the frame to the bounds and shifts the content clear of the arrow.
 * paintEvent later reads the side and anchor stored by that step, so both must agree on which edge
 * holds the arrow strip.
 */
#include "Space_Atlas/diagram/HintBubbleView.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to whole points: 14.4 gives 14. NaN, infinite, zero and negative distances give 0, so
// they never reach the integer conversion.
int distanceInPoints(float distance)
{
    return std::isfinite(distance) && distance > 0.0f ? int(std::lround(distance)) : 0;
}

} // namespace

HintBubbleView::HintBubbleView(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_background(FigmaColor(FigmaColor::dark_1__88percents_).color())
    , m_border(FigmaColor(FigmaColor::stroke_5).color())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_content->setParent(this);
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
    // setParent hides a widget, so the content is shown explicitly; it still appears only together
    // with the bubble.
    m_content->show();
    needUpdateSize();
}

void HintBubbleView::setPoint(QPoint anchor, float distance, QRect bounds)
{
    m_anchor = anchor;
    m_distance = std::isfinite(distance) && distance > 0.0f ? distance : 0.0f;
    m_bounds = bounds;
    placeFrame();
}

void HintBubbleView::needUpdateSize()
{
    resize(m_content->width() + chromeWidth, m_content->height() + chromeHeight);
    placeFrame();
}

// QRect::right() is the last column inside, hence the + 1. With bounds 0 to 399, anchor x 100 and
// distance 14, the right has 286 and the left 86, so the result is 286 - 10 = 276.
int HintBubbleView::widestContent(QPoint anchor, float distance, QRect bounds)
{
    const int away = distanceInPoints(distance);
    const int right = bounds.right() + 1 - (anchor.x() + away);
    const int left = anchor.x() - away - bounds.left();
    return std::max(right, left) - chromeWidth;
}

QRect HintBubbleView::bounds() const
{
    if (m_bounds.isValid())
        return m_bounds;
    return parentWidget() ? parentWidget()->rect() : QRect(QPoint(0, 0), size());
}

void HintBubbleView::placeFrame()
{
    const QRect area = bounds();
    const int away = distanceInPoints(m_distance);
    const int rightOf = m_anchor.x() + away;
    const int leftOf = m_anchor.x() - away - width();
    // Right of the anchor unless only the left side has room.
    m_leftOfAnchor = rightOf + width() > area.right() + 1 && leftOf >= area.left();
    int x = m_leftOfAnchor ? leftOf : rightOf;
    // The left bound is applied last, so a bubble wider than the area starts at its left edge and
    // overflows on the right.
    x = std::max(std::min(x, area.right() + 1 - width()), area.left());
    int y = m_anchor.y() - height() / 2;
    y = std::max(std::min(y, area.bottom() + 1 - height()), area.top());
    move(x, y);
    m_content->move(m_leftOfAnchor ? margin : arrowHeight + margin, margin);
    raise();
    update();
}

void HintBubbleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn with the arrow on the left; a bubble left of its anchor is the mirror image.
    if (m_leftOfAnchor) {
        // Together these map x to width() - x, which moves the arrow to the right edge without a
        // second set of coordinates.
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const QRectF body
        = QRectF(rect()).adjusted(arrowHeight + borderWidth, borderWidth, -borderWidth, -borderWidth);
    QPainterPath bubble;
    bubble.addRoundedRect(body, cornerRadius, cornerRadius);
    // The arrow points at the anchor's height, as far as the bubble's frame lets it.
    const double highest = body.top() + cornerRadius + arrowBase / 2.0;
    const double lowest = body.bottom() - cornerRadius - arrowBase / 2.0;
    // std::clamp needs its lower limit below the upper one; a bubble too short for corners and
    // arrow puts the arrow at mid-height instead.
    const double middle = highest < lowest
        ? std::clamp(double(mapFromParent(m_anchor).y()), highest, lowest)
        : body.center().y();
    QPainterPath arrow;
    // The arrow's base reaches 1 point into the body so that the union forms one outline without a
    // border line between them.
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
