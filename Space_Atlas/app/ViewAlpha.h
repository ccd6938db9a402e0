#pragma once

class QGraphicsOpacityEffect;
class QWidget;

// The alpha of a view, kept in an opacity effect that animations can drive.
class ViewAlpha {
public:
    // The view's opacity effect, made on first use.
    static QGraphicsOpacityEffect* effectOf(QWidget* view);
    // A view at alpha 0 is hidden, so that it takes no clicks. A fully opaque view drops
    // its effect: an effect paints the whole view (lists included) through an offscreen
    // copy on every repaint, and one around another view's own effect makes the two fight
    // over the painter.
    static void set(QWidget* view, double alpha);
};
