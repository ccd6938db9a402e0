/*
 * Paints a button's title with font smoothing off and its image as it is, doing nothing without a
 * painter.
 */
#include "VLCocoaPackage/NSUnsmoothableButtonCell.h"

#include "VLCocoaPackage/AttributedTextDrawing.h"
#include "VLCocoaPackage/FontSmoothing.h"

#include <QPainter>

QRectF NSUnsmoothableButtonCell::drawTitle(
    QPainter* painter, const AttributedString& title, const QRectF& frame, QWidget*)
{
    if (!painter)
        return {};
    QRectF drawn;
    GraphicsContext::drawWithDisabledFontSmoothing(painter, [&] {
        AttributedTextDrawing::draw(*painter, title, frame);
        // The height is capped at the frame's: a title 20 high in a frame 30 high is reported 5
        // below the top, a taller one fills the frame.
        const qreal height = std::min(frame.height(), AttributedTextDrawing::size(title).height());
        drawn = QRectF(frame.x(), frame.y() + (frame.height() - height) / 2, frame.width(), height);
    });
    return drawn;
}

void NSUnsmoothableButtonCell::drawImage(
    QPainter* painter, const ImagePtr& image, const QRectF& frame, QWidget*)
{
    if (painter && image)
        image->draw(*painter, frame);
}
