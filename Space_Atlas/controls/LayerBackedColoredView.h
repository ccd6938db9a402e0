#pragma once

#include <QColor>
#include <QWidget>

// Its whole bounds in one colour, or nothing while it has none.
class LayerBackedColoredView : public QWidget {
public:
    explicit LayerBackedColoredView(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // An invalid colour clears the background.
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};
