/*
 * Draws a checkbox as a box on the left, centred vertically, with a styled title directly to its
 * right. The ticked state lives in QAbstractButton, and both the size hint and the painting read
 * it to choose the image. The setters store their value, then ask for a new layout and a repaint.
 */
#include "VLCommonCocoaControls/ImageCheckBox.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// Side of the square reserved for the box when there is no image to take a size from.
constexpr qreal defaultBoxSide = 14;

} // namespace

ImageCheckBox::ImageCheckBox(QWidget* parent)
    : QAbstractButton(parent)
{
    // Without this a click would not toggle the button and isChecked() would stay false.
    setCheckable(true);
}

void ImageCheckBox::setAttributedTitle(const AttributedString& title)
{
    m_attributedTitle = title;
    setText(title.string());
    updateGeometry();
    update();
}

void ImageCheckBox::setImage(ImagePtr image)
{
    m_image = std::move(image);
    updateGeometry();
    update();
}

void ImageCheckBox::setAlternateImage(ImagePtr image)
{
    m_alternateImage = std::move(image);
    updateGeometry();
    update();
}

QSizeF ImageCheckBox::boxSize() const
{
    // A ticked box without an alternate image falls back to the normal one. paintEvent() makes the
    // same choice, and the two must agree or the image is stretched.
    const ImagePtr& shown = isChecked() && m_alternateImage ? m_alternateImage : m_image;
    return shown ? shown->size() : QSizeF(defaultBoxSide, defaultBoxSide);
}

QSize ImageCheckBox::sizeHint() const
{
    const QSizeF box = boxSize();
    const QSizeF title
        = m_attributedTitle.isEmpty() ? QSizeF() : AttributedTextDrawing::size(m_attributedTitle);
    // Rounded up so that fractional text is not cut: a 14 x 14 box with a 60.3 x 16.2 title gives
    // 75 x 17.
    return { int(std::ceil(box.width() + title.width())),
        int(std::ceil(qMax(box.height(), title.height()))) };
}

void ImageCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QSizeF box = boxSize();
    const QRectF boxRect(QPointF(0, (height() - box.height()) / 2), box);
    const ImagePtr& shown = isChecked() && m_alternateImage ? m_alternateImage : m_image;
    if (shown) {
        shown->draw(painter, boxRect);
    } else {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = boxRect.toRect();
        // initFrom() copies the general widget state but not the tick, so it is added here.
        option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
    }
    if (!m_attributedTitle.isEmpty())
        AttributedTextDrawing::draw(
            painter, m_attributedTitle, QRectF(box.width(), 0, width() - box.width(), height()));
}
