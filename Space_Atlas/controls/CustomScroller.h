#pragma once

#include <QScrollBar>

class QAbstractScrollArea;

// A thin scroll bar: no track, and a 6-point rounded knob bar in the design's scroll colour,
// centred across the knob's place.
class CustomScroller : public QScrollBar {
public:
    static constexpr double knobWidth = 6.0;

    explicit CustomScroller(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Gives `area` thin scroll bars in both directions in place of the style's.
    static void installOn(QAbstractScrollArea& area);

    // The bar drawn for a knob rectangle: vertical when it is narrower than tall, otherwise
    // horizontal (a square one too).
    static QRectF knobBar(const QRectF& knobRect);
    // The knob's place in the scroll bar now.
    QRectF knobRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
