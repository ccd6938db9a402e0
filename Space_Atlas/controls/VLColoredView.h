#pragma once

#include <QColor>
#include <QMarginsF>
#include <QWidget>

// Fills its bounds, less the inset, as a rounded rectangle in a colour at an opacity.
// Without a colour it draws nothing. Changing the inset alone waits for the next redraw.
class VLColoredView : public QWidget {
public:
    explicit VLColoredView(QWidget* parent = nullptr);

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    QColor color() const { return m_color; }
    // An invalid colour is no colour.
    void setColor(const QColor& color);
    QMarginsF inset() const { return m_inset; }
    void setInset(const QMarginsF& inset) { m_inset = inset; }

    // The filled rectangle, in the view's coordinates.
    QRectF fillRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius = 0.0;
    double m_opacity = 1.0;
    QColor m_color;
    QMarginsF m_inset;
};
