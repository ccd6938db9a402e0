/*
 * Paints a title as a styled link and sizes itself to that text. The style is applied when the
 * title is set, so configure has to come before setTitle for it to show.
 */
#include "VLCommonCocoaControls/VLCustomLinkButton.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/FontSmoothing.h"

#include <QPainter>

#include <cmath>

VLCustomLinkButton::VLCustomLinkButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void VLCustomLinkButton::configure(std::shared_ptr<const AttributedStringGenerator> style,
    std::optional<QColor> color, std::optional<QUrl> url)
{
    m_style = std::move(style);
    m_color = std::move(color);
    m_url = std::move(url);
}

void VLCustomLinkButton::setTitle(const QString& title)
{
    setText(title);
    m_attributedTitle = m_style ? m_style->attributedString(title) : AttributedString(title);
    // The size hint depends on the title, so a surrounding layout must ask for it again.
    updateGeometry();
    update();
}

QSize VLCustomLinkButton::sizeHint() const
{
    const QSizeF size = AttributedTextDrawing::size(m_attributedTitle);
    // Rounded up so that a fraction is not cut off: 40.2 wide asks for 41.
    return { int(std::ceil(size.width())), int(std::ceil(size.height())) };
}

void VLCustomLinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GraphicsContext::drawWithDisabledFontSmoothing(
        &painter, [&] { AttributedTextDrawing::draw(painter, m_attributedTitle, QRectF(rect())); });
}
