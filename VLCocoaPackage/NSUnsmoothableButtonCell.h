#pragma once

#include "VLCocoaPackage/Image.h"
#include "foundation/gui/AttributedString.h"

#include <QRectF>

class QPainter;
class QWidget;

// The drawing of a button's title and image, with the title drawn without font
// smoothing; views that paint buttons themselves use it.
class NSUnsmoothableButtonCell {
public:
    virtual ~NSUnsmoothableButtonCell() = default;

    // Draws the title centred vertically in `frame` and returns the rectangle it took;
    // without a painter, draws nothing and returns the empty rectangle.
    virtual QRectF drawTitle(
        QPainter* painter, const AttributedString& title, const QRectF& frame, QWidget* controlView);
    // Draws the image scaled into `frame`, as any button would.
    virtual void drawImage(
        QPainter* painter, const ImagePtr& image, const QRectF& frame, QWidget* controlView);
};
