/*
 * Keeps a styled title and paints just that. Both setTitle and setSelfColor end in
 * setAttributedTitle, which stores the title, copies its plain text into the base button and
 * requests new layout and painting.
 */
#include "Space_Atlas/controls/UnderlineTitleButton.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/TextAttributes.h"

#include <QPainter>

UnderlineTitleButton::UnderlineTitleButton(const QColor& classColor, QWidget* parent)
    : QAbstractButton(parent)
    , m_classColor(classColor)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void UnderlineTitleButton::setAttributedTitle(const AttributedString& title)
{
    m_attributedTitle = title;
    QAbstractButton::setText(title.string());
    updateGeometry();
    update();
}

void UnderlineTitleButton::setTitle(const QString& title)
{
    // The title must go in first: setSelfColor styles the title already stored.
    setAttributedTitle(AttributedString(title));
    setSelfColor(m_classColor);
}

void UnderlineTitleButton::setSelfColor(const QColor& color)
{
    AttributedString title = m_attributedTitle;
    QTextCharFormat format;
    format.setForeground(color);
    TextAttributes::setUnderlineStyleMask(format, TextAttributes::UnderlineStyle::Single);
    title.addAttributes(format, 0, title.length());
    setAttributedTitle(title);
}

QSize UnderlineTitleButton::sizeHint() const
{
    const QSizeF size = AttributedTextDrawing::size(m_attributedTitle);
    // Rounding up keeps fractional sizes from being cut: a width of 40.2 gives 41 + 2 = 43. The
    // font's height is the minimum, so an empty title still has a line's height.
    return QSize(qCeil(size.width()) + 2, std::max(qCeil(size.height()), fontMetrics().height()));
}

void UnderlineTitleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    AttributedTextDrawing::draw(painter, m_attributedTitle, rect());
}
