#pragma once

#include <QColor>
#include <QWidget>

// A view that draws one shape: its bounds inset by half the border width, rounded by the
// corner radius, filled with the background colour and outlined with the border colour.
// An invalid colour is no colour. Every setter schedules a redraw, even with the value
// already held.
class ColoredView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth)
public:
    explicit ColoredView(QWidget* parent = nullptr);

    virtual QColor backgroundColor() const { return m_backgroundColor; }
    virtual void setBackgroundColor(const QColor& color);
    virtual QColor borderColor() const { return m_borderColor; }
    virtual void setBorderColor(const QColor& color);
    virtual double cornerRadius() const { return m_cornerRadius; }
    virtual void setCornerRadius(double radius);
    virtual double borderWidth() const { return m_borderWidth; }
    virtual void setBorderWidth(double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor;
    QColor m_borderColor;
    double m_cornerRadius = 0.0;
    double m_borderWidth = 0.0;
};
