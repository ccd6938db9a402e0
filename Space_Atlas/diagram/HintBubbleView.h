#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

// The hint's bubble: a rounded dark frame around a content view with an arrow on its left
// that points at an anchor, drawn over the parent window. It never takes the mouse: the
// pointer keeps reaching the diagram below it.
class HintBubbleView : public QWidget {

public:
    static constexpr int margin = 2;
    static constexpr double borderWidth = 0.5;
    static constexpr double cornerRadius = 8.0;
    static constexpr int arrowBase = 12;
    static constexpr int arrowHeight = 6;

    // `content` becomes the bubble's child; the bubble lies over `parent`.
    HintBubbleView(QWidget* content, QWidget* parent);

    // Places the bubble to the right of `anchor` (parent coordinates), vertically centred on
    // it, its arrow's tip `distance` points away from it.
    void setPoint(QPoint anchor, float distance);
    // The content view changed size: the bubble's frame follows.
    void needUpdateSize();
    QPoint anchor() const { return m_anchor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeFrame();

    QWidget* m_content;
    QPoint m_anchor;
    float m_distance = 0.0f;
    QColor m_background;
    QColor m_border;
};
