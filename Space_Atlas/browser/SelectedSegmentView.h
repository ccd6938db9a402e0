#pragma once

#include <QWidget>

// The marker under the selected segment: a rounded box filled with the design's background
// gradient along its diagonal.
class SelectedSegmentView : public QWidget {
public:
    static constexpr double cornerRadius = 12.0;

    explicit SelectedSegmentView(QWidget* parent = nullptr);

    // Fills `rect` with the gradient at the angle of its diagonal; nothing for no height.
    static void drawAlongDiagonal(QPainter& painter, const QRectF& rect, double radius);

protected:
    void paintEvent(QPaintEvent* event) override;
};
