/*
 * Measures and paints a button's image and title. contentSize() and draw() each branch on the
 * image position, but they take different inputs: the first measures the title it is given with
 * the normal image at full size, the second picks title and image by the pressed state and shrinks
 * the image to the bounds. Leading and trailing become a side only for drawing, since the side
 * does not change the measured size. Neither method changes the cell.
 */
#include "VLCocoaPackage/CustomButtonCell.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void CustomButtonCell::setTitles(AttributedString title, AttributedString alternateTitle)
{
    m_title = std::move(title);
    m_alternateTitle = std::move(alternateTitle);
}

QSize CustomButtonCell::contentSize(const AttributedString& title, const CustomButtonStyle& style) const
{
    const QSizeF drawn = title.isEmpty() ? QSizeF(0, 0) : AttributedTextDrawing::size(title);
    // An empty title still counts the 4 and both indents: with indents 6 and 8 it measures 18 wide
    // before the image is added.
    const qreal titleWidth = drawn.width() + 4.0 + style.text().headIndent() + style.text().tailIndent();
    const qreal titleHeight = drawn.height();

    qreal width = titleWidth;
    qreal height = titleHeight;
    if (m_image) {
        // Only the normal image is measured, so the size does not depend on whether the button is
        // pressed.
        const QSizeF image = m_image->size();
        switch (m_imagePosition) {
        case ImagePosition::NoImage:
            break;
        case ImagePosition::ImageOnly:
            width = image.width();
            height = image.height();
            break;
        case ImagePosition::ImageLeft:
        case ImagePosition::ImageRight:
        case ImagePosition::ImageLeading:
        case ImagePosition::ImageTrailing:
            // A title measuring 60 by 16 beside a 20 by 20 image gives 80 by 20; with the image
            // above or below it gives 60 by 36.
            width = titleWidth + image.width();
            height = std::max(titleHeight, image.height());
            break;
        case ImagePosition::ImageBelow:
        case ImagePosition::ImageAbove:
            width = std::max(titleWidth, image.width());
            height = titleHeight + image.height();
            break;
        case ImagePosition::ImageOverlaps:
            width = std::max(titleWidth, image.width());
            height = std::max(titleHeight, image.height());
            break;
        default:
            width = 0;
            height = 0;
            break;
        }
    }
    // The increase comes before the minimum, so the minimum bounds the widened total: 70 plus 10
    // with a minimum of 100 gives 100, not 110.
    width += style.horizontalContentSizeIncrease();
    if (const auto minimum = style.minContentWidth(); minimum && width < *minimum)
        width = *minimum;
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

// Turns the two layout-dependent positions into a fixed side. The switch in draw() has no cases
// for them, so an unresolved one would leave the image unpainted.
CustomButtonCell::ImagePosition CustomButtonCell::effectiveImagePosition(bool rightToLeft) const
{
    switch (m_imagePosition) {
    case ImagePosition::ImageLeading:
        return rightToLeft ? ImagePosition::ImageRight : ImagePosition::ImageLeft;
    case ImagePosition::ImageTrailing:
        return rightToLeft ? ImagePosition::ImageLeft : ImagePosition::ImageRight;
    default:
        return m_imagePosition;
    }
}

void CustomButtonCell::draw(QPainter& painter, const QRectF& bounds, bool pressed, bool rightToLeft) const
{
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(m_alphaValue);

    // Title and image fall back separately: a button with only an alternate title keeps its normal
    // image while pressed.
    const AttributedString& title = pressed && !m_alternateTitle.isEmpty() ? m_alternateTitle : m_title;
    const ImagePtr& image = pressed && m_alternateImage ? m_alternateImage : m_image;
    // Without an image even ImageOnly becomes NoImage, so the title gets the whole bounds, as
    // contentSize() measures it.
    ImagePosition position = image ? effectiveImagePosition(rightToLeft) : ImagePosition::NoImage;

    // The image at its own size, scaled down proportionally when the button is smaller.
    QSizeF imageSize;
    if (image && position != ImagePosition::NoImage) {
        imageSize = image->size();
        // A 40 by 20 image in bounds of 20 by 20 becomes 20 by 10.
        if (imageSize.width() > bounds.width() || imageSize.height() > bounds.height())
            imageSize = imageSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    }
    const qreal titleHeight = title.isEmpty() ? 0 : AttributedTextDrawing::size(title).height();
    // These offsets matter only in the cases that place an image; without one imageSize is an
    // invalid size and they go unused.
    const qreal centreX = (bounds.width() - imageSize.width()) / 2;
    const qreal centreY = (bounds.height() - imageSize.height()) / 2;
    // Centres image and title as one stack: in a height of 60, an image 20 high and a title 16
    // high start at 12, which puts the title at 32, or the image at 28 when it is below.
    const qreal columnTop = (bounds.height() - imageSize.height() - titleHeight) / 2;

    QRectF imageRect;
    QRectF titleRect = bounds;
    switch (position) {
    case ImagePosition::ImageOnly:
        imageRect = QRectF(QPointF(centreX, centreY), imageSize);
        // The empty rectangle is what keeps the title from being drawn at the end.
        titleRect = QRectF();
        break;
    case ImagePosition::ImageLeft:
        imageRect = QRectF(QPointF(0, centreY), imageSize);
        titleRect = bounds.adjusted(imageSize.width(), 0, 0, 0);
        break;
    case ImagePosition::ImageRight:
        imageRect = QRectF(QPointF(bounds.width() - imageSize.width(), centreY), imageSize);
        titleRect = bounds.adjusted(0, 0, -imageSize.width(), 0);
        break;
    case ImagePosition::ImageAbove:
        imageRect = QRectF(QPointF(centreX, columnTop), imageSize);
        titleRect = QRectF(0, columnTop + imageSize.height(), bounds.width(), titleHeight);
        break;
    case ImagePosition::ImageBelow:
        titleRect = QRectF(0, columnTop, bounds.width(), titleHeight);
        imageRect = QRectF(QPointF(centreX, columnTop + titleHeight), imageSize);
        break;
    case ImagePosition::ImageOverlaps:
        imageRect = QRectF(QPointF(centreX, centreY), imageSize);
        break;
    default:
        break;
    }
    // The image goes first so that an overlapping title, which keeps the whole bounds, lies on top
    // of it.
    if (image && !imageRect.isEmpty())
        image->draw(painter, imageRect);
    if (!titleRect.isEmpty())
        AttributedTextDrawing::draw(painter, title, titleRect);
}
