#pragma once

#include <QColor>
#include <QWidget>

// A view that paints a background over its whole bounds, then a rounded inner shape
// (inset by half the border width) filled with the fill colour and outlined with the
// border colour; the background shows in the corners outside the rounding. An invalid
// colour is no colour; every setter schedules a redraw.
class BorderedView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
public:
    explicit BorderedView(QWidget* parent = nullptr);

    virtual QColor backgroundColor() const { return m_backgroundColor; }
    virtual void setBackgroundColor(const QColor& color);
    virtual double cornerRadius() const { return m_cornerRadius; }
    virtual void setCornerRadius(double radius);
    virtual QColor borderColor() const { return m_borderColor; }
    virtual void setBorderColor(const QColor& color);
    virtual double borderWidth() const { return m_borderWidth; }
    virtual void setBorderWidth(double width);
    virtual QColor fillColor() const { return m_fillColor; }
    virtual void setFillColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor;
    double m_cornerRadius = 0.0;
    QColor m_borderColor;
    double m_borderWidth = 0.0;
    QColor m_fillColor;
};
