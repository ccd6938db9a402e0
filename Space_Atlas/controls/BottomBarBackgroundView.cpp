/*
 * Fills one shape twice, so the second colour blends over the first. paintEvent() takes the shape
 * from backgroundPath(), which follows the widget's current size.
 */
#include "Space_Atlas/controls/BottomBarBackgroundView.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/RoundedRectPath.h"

#include <QPainter>

BottomBarBackgroundView::BottomBarBackgroundView(QWidget* parent)
    : QWidget(parent)
{
}

QPainterPath BottomBarBackgroundView::backgroundPath() const
{
    QPainterPath path = roundedRectPath(QRectF(0, 0, width() - 0.5, height() - 0.5), 0, 0, cornerRadius, 0);
    path.closeSubpath();
    return path;
}

void BottomBarBackgroundView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = backgroundPath();
    // Painter opacity multiplies the colour's own alpha, so it is set back to 1.0 before the
    // second layer.
    painter.setOpacity(0.5);
    painter.fillPath(path, FigmaColor(FigmaColor::other_4_bg__50percents_).color());
    painter.setOpacity(1.0);
    painter.fillPath(path, FigmaColor(FigmaColor::dark_3__24percents_).color());
}
