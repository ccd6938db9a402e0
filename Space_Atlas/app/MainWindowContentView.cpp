/*
 * Paints the background picture over the whole widget and cuts the widget to rounded corners,
 * building the mask anew at each resize.
 */
#include "Space_Atlas/app/MainWindowContentView.h"

#include "VLCommonCocoaControls/VCGDrawer.h"

#include <QPainter>
#include <QPainterPath>

MainWindowContentView::MainWindowContentView(QWidget* parent)
    : NSViewWindowDraggable(parent)
{
}

void MainWindowContentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VCGDrawer::drawImageWithBorder(&painter, backgroundImageName, QRectF(rect()));
}

void MainWindowContentView::resizeEvent(QResizeEvent* event)
{
    NSViewWindowDraggable::resizeEvent(event);
    // Children are cut to the rounded corners too.
    QPainterPath corners;
    corners.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // A region built from a polygon needs whole-pixel points, so the curve is flattened and
    // rounded; the mask's edge gets no antialiasing.
    setMask(QRegion(corners.toFillPolygon().toPolygon()));
}
