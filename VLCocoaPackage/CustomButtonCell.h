#pragma once

#include "VLCocoaPackage/CustomButtonStyle.h"
#include "VLCocoaPackage/Image.h"
#include "foundation/gui/AttributedString.h"

#include <QRectF>
#include <QSize>

class QPainter;

// What a kit button draws and how: its styled title and the alternate title shown while it
// is pressed, its image and alternate image and where the image sits beside the title, its
// opacity and its background style.
class CustomButtonCell {
public:
    // Where the image sits beside the title; the numbers are the platform's.
    enum class ImagePosition {
        NoImage = 0,
        ImageOnly = 1,
        ImageLeft = 2,
        ImageRight = 3,
        ImageBelow = 4,
        ImageAbove = 5,
        ImageOverlaps = 6,
        ImageLeading = 7,
        ImageTrailing = 8,
    };

    const ImagePtr& image() const { return m_image; }
    void setImage(ImagePtr image) { m_image = std::move(image); }
    const ImagePtr& alternateImage() const { return m_alternateImage; }
    void setAlternateImage(ImagePtr image) { m_alternateImage = std::move(image); }
    ImagePosition imagePosition() const { return m_imagePosition; }
    void setImagePosition(ImagePosition position) { m_imagePosition = position; }
    const AttributedString& title() const { return m_title; }
    const AttributedString& alternateTitle() const { return m_alternateTitle; }
    void setTitles(AttributedString title, AttributedString alternateTitle);
    qreal alphaValue() const { return m_alphaValue; }
    void setAlphaValue(qreal alpha) { m_alphaValue = alpha; }
    CellBackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(CellBackgroundStyle style) { m_backgroundStyle = style; }

    // Title width + 4 + indents, combined with the image by the image position, widened by
    // the style's increase and minimum, rounded up.
    QSize contentSize(const AttributedString& title, const CustomButtonStyle& style) const;
    // The image at its own size (scaled down to fit) and the title in `bounds`; the
    // alternates while `pressed`. Leading and trailing follow the layout direction.
    void draw(QPainter& painter, const QRectF& bounds, bool pressed, bool rightToLeft) const;

private:
    ImagePosition effectiveImagePosition(bool rightToLeft) const;

    ImagePtr m_image;
    ImagePtr m_alternateImage;
    ImagePosition m_imagePosition = ImagePosition::ImageLeft;
    AttributedString m_title;
    AttributedString m_alternateTitle;
    qreal m_alphaValue = 1.0;
    CellBackgroundStyle m_backgroundStyle = CellBackgroundStyle::Normal;
};
