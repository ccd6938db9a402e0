#pragma once

#include <QPainterPath>
#include <QWidget>

// The bottom bar's background: two dark layers whose lower-right corner follows the
// window's 32-point corner.
class BottomBarBackgroundView : public QWidget {
public:
    static constexpr double cornerRadius = 32.0;

    explicit BottomBarBackgroundView(QWidget* parent = nullptr);

    // The drawn shape, in the view's coordinates: half a point short of the lower edge.
    QPainterPath backgroundPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
