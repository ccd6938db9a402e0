/*
 * Draws one replaceable picture across the widget's full rectangle; pointer events go to the
 * widgets beneath it, and a null picture leaves the widget unpainted.
 */
#include "Space_Atlas/diagram/DiagramBackgroundView.h"

#include <QPainter>

DiagramBackgroundView::DiagramBackgroundView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
}

void DiagramBackgroundView::setImage(ImagePtr image)
{
    m_image = std::move(image);
    update();
}

void DiagramBackgroundView::paintEvent(QPaintEvent*)
{
    if (!m_image)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_image->draw(painter, QRectF(rect()));
}
