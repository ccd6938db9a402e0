/*
 * Keeps one styled text and leaves both measuring and painting to AttributedTextDrawing; setting a
 * different text asks for a new layout and a repaint.
 */
#include "Space_Atlas/scanning/AttributedTextField.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"

#include <QPainter>

#include <cmath>

AttributedTextField::AttributedTextField(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void AttributedTextField::setAttributedStringValue(const AttributedString& value)
{
    // An equal text stops here and costs no layout or repaint.
    if (value == m_value)
        return;
    m_value = value;
    updateGeometry();
    update();
}

QSize AttributedTextField::sizeHint() const
{
    const QSizeF size = AttributedTextDrawing::size(m_value);
    // Rounded up: 40.2 becomes 41, where truncation would clip the text.
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void AttributedTextField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    AttributedTextDrawing::draw(painter, m_value, QRectF(rect()));
}
