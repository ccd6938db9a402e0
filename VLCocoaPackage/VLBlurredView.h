#pragma once

#include <QColor>
#include <QWidget>

// A translucent panel that tints whatever lies behind it. Qt widgets cannot filter what
// lies behind them, so the blur is approximated: the view fills itself with its tint
// colour (translucent by default) and keeps the blur radius for when a backdrop filter
// is available; nothing is blurred.
class VLBlurredView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius)
public:
    explicit VLBlurredView(QWidget* parent = nullptr);

    virtual QColor color() const { return m_color; }
    virtual void setColor(const QColor& color);
    virtual double blurRadius() const { return m_blurRadius; }
    virtual void setBlurRadius(double radius);

protected:
    // Prepares the view to be drawn as a tinted panel; run once on creation.
    virtual void configureLayer();
    // Takes the blur radius into use.
    virtual void applyBlurFilter();
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = QColor::fromRgbF(0.4588235294117647f, 0.5411764705882353f, 0.7450980392156863f, 0.17f);
    double m_blurRadius = 1.0;
};
