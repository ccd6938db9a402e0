/*
 * Paints a single rounded rectangle over the whole widget; a radius of 0 gives square corners.
 */
#include "VLCommonCocoaControls/RightPanelBackgroundView.h"

#include "Space_Atlas/textkit/FigmaColor.h"

#include <QPainter>
#include <QPainterPath>

RightPanelBackgroundView::RightPanelBackgroundView(QWidget* parent)
    : QWidget(parent)
{
}

void RightPanelBackgroundView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void RightPanelBackgroundView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The right edge stops half a pixel short, at 199.5 for a width of 200, so antialiasing
    // softens it.
    path.addRoundedRect(QRectF(0, 0, width() - 0.5, height()), m_cornerRadius, m_cornerRadius);
    // Multiplies with the fill colour's own alpha.
    painter.setOpacity(0.5);
    painter.fillPath(path, FigmaColor(FigmaColor::other_4_bg__50percents_).color());
}
