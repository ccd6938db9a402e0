/*
 * Paints a popup's background in layers, imitating a layer-backed view with ordinary widget
 * painting. The setters store values and schedule a repaint. paintEvent() then clips to the
 * rounded bounds, lets drawBackground() paint the content and strokes the layer border last. Two
 * radii are kept in step: one shapes the header and faded border, the other the clip and layer
 * border.
 */
#include "VLCommonCocoaControls/PopupWindowMainView.h"

#include "Space_Atlas/textkit/ColorExtra.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "VLCommonCocoaControls/VCGDrawer.h"
#include "VLCommonCocoaControls/VCGUIConstants.h"

#include <QPainter>
#include <QPainterPath>

PopupWindowMainView::PopupWindowMainView(const QRect& frame, QWidget* parent)
    : NSViewWindowDraggable(parent)
    , m_headerHeight(VCGUIConstants::popupHeaderHeight)
    , m_solidBaseColor(ColorExtra::colorWithHexString(QStringLiteral("1E3047")))
    , m_headerColor(FigmaColor(FigmaColor::dark_3__24percents_).color())
    , m_cornerRadius(VCGUIConstants::popupWindowCornerRadius)
    , m_solidBorder(FigmaColor(FigmaColor::vcg_stroke_gradientcomponent0).color())
{
    // A default QRect is invalid, so omitting the frame leaves the widget's geometry untouched.
    if (frame.isValid())
        setGeometry(frame);
    // Copies the radius and border colour into the layer values, so it must run after those
    // members are initialised.
    configureLayer();
}

void PopupWindowMainView::configureLayer()
{
    m_layerMasksToBounds = true;
    m_layerCornerRadius = m_cornerRadius;
    // Without a solid border the layer colour keeps its present value, which is transparent at
    // construction.
    if (m_solidBorder)
        m_layerBorderColor = *m_solidBorder;
    m_layerBorderWidth = 1.0;
}

void PopupWindowMainView::setHeaderHeight(qreal height)
{
    m_headerHeight = height;
    update();
}

void PopupWindowMainView::setDrawHeader(bool draw)
{
    m_drawHeader = draw;
    update();
}

void PopupWindowMainView::setBgStyleType(PopupWindowBackgroundStyle style)
{
    m_bgStyleType = style;
    update();
}

void PopupWindowMainView::setDrawSolidBase(bool draw)
{
    m_drawSolidBase = draw;
    update();
}

void PopupWindowMainView::setSolidBaseColor(const QColor& color)
{
    m_solidBaseColor = color;
    update();
}

void PopupWindowMainView::setHeaderColor(const QColor& color)
{
    m_headerColor = color;
    update();
}

void PopupWindowMainView::setDrawPopupBackground(bool draw)
{
    m_drawPopupBackground = draw;
    update();
}

void PopupWindowMainView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    // Both copies must change together, or the header's corners would no longer match the clip.
    m_layerCornerRadius = radius;
    update();
}

// This leaves the solid border alone. One is set by default and is stroked over the faded border,
// so call setSolidBorder() with no value to show the faded one by itself.
void PopupWindowMainView::setGradientBorderConfig(std::optional<PopupGradientBorderConfig> config)
{
    m_gradientBorderConfig = std::move(config);
    update();
}

void PopupWindowMainView::setSolidBorder(std::optional<QColor> color)
{
    m_solidBorder = std::move(color);
    // Transparent has zero alpha, which makes paintEvent() skip the border although its width
    // stays 1.
    m_layerBorderColor = m_solidBorder ? *m_solidBorder : QColor(Qt::transparent);
    // Only the layer border changes; the view's own drawing stays as it is.
    update();
}

void PopupWindowMainView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath outline;
    outline.addRoundedRect(bounds, m_layerCornerRadius, m_layerCornerRadius);
    // Set before any drawing, so the square fills and the image made by drawBackground() are cut
    // to the rounded shape.
    if (m_layerMasksToBounds)
        painter.setClipPath(outline);

    drawBackground(painter);

    if (m_layerBorderWidth > 0 && m_layerBorderColor.alpha() > 0) {
        // A stroke straddles its path, so half the width is taken off each side to keep the line
        // inside the clip. With width 1 and radius 10 the path moves in by 0.5 and its radius
        // becomes 9.5, which keeps the curves concentric. The lower limit of 0 covers radii
        // smaller than the inset.
        const qreal inset = m_layerBorderWidth / 2;
        QPainterPath border;
        border.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset),
            qMax<qreal>(0, m_layerCornerRadius - inset), qMax<qreal>(0, m_layerCornerRadius - inset));
        painter.strokePath(border, QPen(m_layerBorderColor, m_layerBorderWidth));
    }
}

// Later steps paint over earlier ones, so the order matters. An override replaces the content but
// still gets the clip and the layer border from paintEvent().
void PopupWindowMainView::drawBackground(QPainter& painter)
{
    const QRectF bounds = rect();
    if (m_drawSolidBase)
        painter.fillRect(bounds, m_solidBaseColor);
    if (m_drawPopupBackground)
        VCGDrawer::drawPopupFill(&painter, m_bgStyleType, bounds);
    if (m_drawHeader) {
        // The band spans the full width from the top edge down to the header height. Its middle
        // colour is the only visible one, as the others are transparent.
        VCGDrawer::drawTopRoundedPanel(&painter, Qt::transparent, m_headerColor, Qt::transparent,
            QRectF(0, 0, bounds.width(), m_headerHeight), {}, m_cornerRadius);
    }
    // Drawn after the header so that the band does not cover the border's upper part.
    if (m_gradientBorderConfig) {
        VCGDrawer::drawGradientBorder(&painter, m_gradientBorderConfig->firstColor,
            m_gradientBorderConfig->secondColor, bounds, m_gradientBorderConfig->lineWidth, m_cornerRadius);
    }
}
