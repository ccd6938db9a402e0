/*
 * Keeps one shared image and fits it to the widget's current size at every paint.
 */
#include "VLCommonCocoaControls/ScaledImageView.h"

#include <QPainter>

ScaledImageView::ScaledImageView(QWidget* parent)
    : QWidget(parent)
{
}

void ScaledImageView::setImage(ImagePtr image)
{
    m_image = std::move(image);
    update();
}

void ScaledImageView::paintEvent(QPaintEvent*)
{
    // Without an image, or with an empty one, nothing is drawn.
    if (!m_image || m_image->size().isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Small images are enlarged too. A 200 by 100 image in a 100 by 100 view becomes 100 by 50,
    // drawn at (0, 25).
    const QSizeF fitted = m_image->size().scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF origin((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
    m_image->draw(painter, QRectF(origin, fitted));
}
