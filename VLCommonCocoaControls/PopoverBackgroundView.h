#pragma once

#include <QColor>
#include <QWidget>

// Fills its whole bounds (rounded by its corner radius) with its colour, or with the window
// colour without one.
class PopoverBackgroundView : public QWidget {
public:
    explicit PopoverBackgroundView(QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    // Rounds the filled shape; 0 fills the bounds square.
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor;
    double m_cornerRadius = 0.0;
};
