#include "Space_Atlas/controls/TopBarBackgroundView.h"

#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCocoaPackage/RoundedRectPath.h"

#include <QPainter>
#include <QRegion>

TopBarBackgroundView::TopBarBackgroundView(QWidget* parent)
    : QWidget(parent)
{
}

QPainterPath TopBarBackgroundView::backgroundPath() const
{
    // Half a point short of the right and top edges, as the bar is drawn on the window's
    // lower-left pixel grid.
    QPainterPath path = roundedRectPath(QRectF(0, 0.5, width() - 0.5, height() - 0.5), 0, cornerRadius, 0, 0);
    path.closeSubpath();
    return path;
}

void TopBarBackgroundView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QPainterPath corner = roundedRectPath(QRectF(rect()), 0, cornerRadius, 0, 0);
    corner.closeSubpath();
    setMask(QRegion(corner.toFillPolygon().toPolygon()));
}

void TopBarBackgroundView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.64);
    painter.fillPath(backgroundPath(), FigmaColor(FigmaColor::dark_4__32percents_).color());
}
