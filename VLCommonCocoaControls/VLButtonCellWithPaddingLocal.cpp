/*
 * Shifts the frame by the paddings without resizing it before the base cell draws: with paddings
 * of 4 and 2, a frame at (10, 5) is drawn at (14, 7), its size unchanged.
 */
#include "VLCommonCocoaControls/VLButtonCellWithPaddingLocal.h"

QRectF VLButtonCellWithPaddingLocal::drawTitle(
    QPainter* painter, const AttributedString& title, const QRectF& frame, QWidget* controlView)
{
    const QRectF padded = frame.translated(m_textPaddingLeft, m_textPaddingTop);
    if (painter)
        NSUnsmoothableButtonCell::drawTitle(painter, title, padded, controlView);
    return padded;
}

void VLButtonCellWithPaddingLocal::drawImage(
    QPainter* painter, const ImagePtr& image, const QRectF& frame, QWidget* controlView)
{
    NSUnsmoothableButtonCell::drawImage(
        painter, image, frame.translated(m_imagePaddingLeft, m_imagePaddingTop), controlView);
}
