#pragma once

#include <QPainterPath>
#include <QWidget>

// The top bar's background: a dark band whose upper-right corner follows the window's
// 32-point corner. The corner also clips what the bar holds.
class TopBarBackgroundView : public QWidget {
public:
    static constexpr double cornerRadius = 32.0;

    explicit TopBarBackgroundView(QWidget* parent = nullptr);

    // The drawn shape, in the view's coordinates.
    QPainterPath backgroundPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
