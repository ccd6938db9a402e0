/*
 * Fills its rectangle with a tint colour on each repaint.
 */
#include "VLCocoaPackage/VLBluredView.h"

#include <QPainter>

VLBluredView::VLBluredView(QWidget* parent)
    : QWidget(parent)
{
    configureLayer();
}

void VLBluredView::configureLayer()
{
    // The view paints only its tint; what lies behind shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    applyBlurFilter();
}

void VLBluredView::applyBlurFilter()
{
    update();
}

void VLBluredView::setColor(const QColor& color)
{
    m_color = color;
    update();
}

// The radius is only stored and a repaint asked for; painting reads the colour alone, so a new
// radius leaves the picture as it was.
void VLBluredView::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    applyBlurFilter();
}

void VLBluredView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}
