#pragma once

#include "VLCommonCocoaControls/PopupWindowBackgroundStyle.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// The drawing steps of the application's dark panels: fill images, panels with rounded
// upper corners and borders whose brightness fades from the upper-left corner. Every
// operation draws into the given painter in the view's own (top-down) coordinates and
// does nothing without a painter, or with one that has ended. Horizontal positions of the
// panel operations are measured from 0, not from the rectangle's left edge.
class VCGDrawer {
public:
    VCGDrawer() = delete;

    struct EdgeInsets {
        qreal top = 0;
        qreal left = 0;
        qreal bottom = 0;
        qreal right = 0;
    };

    // The style's fill image scaled into `rect`; nothing when the image is missing.
    static void drawPopupFill(QPainter* painter, PopupWindowBackgroundStyle style, const QRectF& rect);
    // Fills `rect` with the backdrop, then fills and strokes (1 point) a panel inset by
    // the insets and half a point, rounded by `radius` at its two upper corners.
    static void drawTopRoundedPanel(QPainter* painter, const QColor& backdropColor, const QColor& fillColor,
        const QColor& strokeColor, const QRectF& rect, const EdgeInsets& insets, qreal radius);
    // The named image scaled into `rect`, then the standard faded border (0.5 point,
    // radius 32).
    static void drawImageWithBorder(QPainter* painter, const QString& imageName, const QRectF& rect);
    static void drawGradientBorder(QPainter* painter, const QColor& firstColor, const QColor& secondColor,
        const QRectF& rect, qreal lineWidth = 0.5, qreal cornerRadius = 32.0);
    // A panel inset by the insets and a quarter point, rounded at its two upper corners,
    // filled and then stroked with the three-stop linear gradient.
    static void fillRoundedPanel(QPainter* painter, const QRectF& rect, const EdgeInsets& insets,
        qreal radius, const QColor& fillColor);
    // Strokes the rounded rectangle (w/2, w/2, width - w, height - w) with a radial
    // gradient centred at the upper-left corner: `firstColor` there, `secondColor` at the
    // distance of the far corner, nothing beyond it.
    static void strokeRoundedRectWithRadialGradient(QPainter* painter, const QColor& firstColor,
        const QColor& secondColor, qreal width, qreal height, qreal lineWidth, qreal cornerRadius);
    // Strokes `path` (0.5 point) with the three-stop gradient from (0, 0) to (width, height).
    static void strokePathWithLinearGradient(
        QPainter* painter, const QPainterPath& path, qreal width, qreal height);
    // The path rebuilt element by element: moves, lines and cubic curves, untransformed.
    static QPainterPath cgPathFromBezierPath(const QPainterPath& path);
};
