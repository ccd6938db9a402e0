/*
 * Covers its rectangle with one tint colour, and repaints after each setter.
 */
#include "VLCocoaPackage/VLBlurredView.h"

#include <QPainter>

VLBlurredView::VLBlurredView(QWidget* parent)
    : QWidget(parent)
{
    // A virtual call in a constructor runs this class's version, so a subclass's override is not
    // reached here.
    configureLayer();
}

void VLBlurredView::configureLayer()
{
    // The view paints only its tint; what lies behind shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    applyBlurFilter();
}

void VLBlurredView::applyBlurFilter()
{
    // Painting does not read the radius; this is only a repaint request.
    update();
}

void VLBlurredView::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void VLBlurredView::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    applyBlurFilter();
}

void VLBlurredView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}
