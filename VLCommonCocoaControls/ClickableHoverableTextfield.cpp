/*
 * Turns pointer events into a hovered flag, then rebuilds the styled text from the plain string
 * and moves the widget to match. Enter and leave events and the recheck after a resize all end in
 * mouseEntered() or mouseExited(). They count only once awakeFromNib() has run; the tracking
 * switch further gates entering, but not leaving.
 */
#include "VLCommonCocoaControls/ClickableHoverableTextfield.h"

#include <QCursor>
#include <QMouseEvent>

ClickableHoverableTextfield::ClickableHoverableTextfield(QWidget* parent)
    : AttributedTextLabel(parent)
{
    setMouseTracking(true);
}

void ClickableHoverableTextfield::awakeFromNib()
{
    m_tracking = true;
    refreshTrackingArea();
}

void ClickableHoverableTextfield::setUseCursor(std::optional<QCursor> cursor)
{
    m_useCursor = std::move(cursor);
    if (m_useCursor)
        setCursor(*m_useCursor);
    else
        unsetCursor();
}

void ClickableHoverableTextfield::applyCurrentStyle()
{
    const std::shared_ptr<AttributedStringGenerator>& style = m_hovered ? m_hoveredStyle : m_mainStyle;
    // With no style for the present state, the text keeps its last look.
    if (!style)
        return;
    setAttributedStringValue(style->attributedString(stringValue()));
}

void ClickableHoverableTextfield::moveToOrigin(qreal offset)
{
    // Widget y grows downwards: raising the field by a point takes one off its y.
    const float y = static_cast<float>(*m_originYNumber) - static_cast<float>(offset);
    // The target is computed from the resting position, not the current one, so repeated enters do
    // not add up: a resting y of 20 gives 19 on every enter and 20 again on exit.
    move(x(), qRound(y));
}

void ClickableHoverableTextfield::mouseEntered()
{
    if (!m_trackingEnabled)
        return;
    m_hovered = true;
    applyCurrentStyle();
    if (m_originYNumber)
        moveToOrigin(1);
}

void ClickableHoverableTextfield::mouseExited()
{
    // This runs even with tracking switched off, so a field that was hovered at that moment can
    // still return to rest.
    m_hovered = false;
    applyCurrentStyle();
    if (m_originYNumber)
        moveToOrigin(0);
}

void ClickableHoverableTextfield::enterEvent(QEnterEvent* event)
{
    AttributedTextLabel::enterEvent(event);
    if (m_tracking)
        mouseEntered();
}

void ClickableHoverableTextfield::leaveEvent(QEvent* event)
{
    AttributedTextLabel::leaveEvent(event);
    if (m_tracking)
        mouseExited();
}

void ClickableHoverableTextfield::mouseMoveEvent(QMouseEvent* event)
{
    // A drag does nothing: nothing is selected.
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        applyCurrentStyle();
}

void ClickableHoverableTextfield::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_disabled)
        return;
    // Directly connected handlers run before the restyle, so a text they set is the one that gets
    // styled.
    Q_EMIT action();
    applyCurrentStyle();
}

void ClickableHoverableTextfield::resizeEvent(QResizeEvent* event)
{
    AttributedTextLabel::resizeEvent(event);
    refreshTrackingArea();
}

void ClickableHoverableTextfield::refreshTrackingArea()
{
    if (!m_tracking || !window()->isVisible())
        return;
    const QPoint local = mapFromGlobal(QCursor::pos(screen()));
    if (rect().contains(local))
        mouseEntered();
    else
        mouseExited();
}

void ClickableHoverableTextfield::setVisible(bool visible)
{
    AttributedTextLabel::setVisible(visible);
    if (!visible) {
        // Left set, the flag would pick the hovered style at the next restyle after the field is
        // hidden.
        m_hovered = false;
        applyCurrentStyle();
    }
}
