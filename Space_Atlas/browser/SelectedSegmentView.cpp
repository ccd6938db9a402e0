/*
 * Paints the marker as one gradient-filled rounded rectangle: paintEvent hands the widget's
 * rectangle to the static drawAlongDiagonal, which uses no state of the view.
 */
#include "Space_Atlas/browser/SelectedSegmentView.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

SelectedSegmentView::SelectedSegmentView(QWidget* parent)
    : QWidget(parent)
{
    // Presses on the marker's area go to the widget beneath it instead of stopping here.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectedSegmentView::drawAlongDiagonal(QPainter& painter, const QRectF& rect, double radius)
{
    if (rect.height() <= 0)
        return;
    // From the bottom-left corner to the top-right one: the angle of the diagonal.
    QLinearGradient gradient(rect.bottomLeft(), rect.topRight());
    gradient.setColorAt(0.0, FigmaColor(FigmaColor::other_bg1_gradientcomponent0).color());
    gradient.setColorAt(1.0, FigmaColor(FigmaColor::other_bg1_gradientcomponent1).color());
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, gradient);
}

void SelectedSegmentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the 24 pixels of height SegmentController gives the marker, the radius of 12 makes both
    // ends half circles.
    drawAlongDiagonal(painter, QRectF(rect()), cornerRadius);
}
