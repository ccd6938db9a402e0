#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

// The hint's bubble: a rounded dark frame around a content view with an arrow that points at
// an anchor, drawn over the parent window. It lies right of the anchor, or left of it when
// only that side has room, and always inside its bounds. It never takes the mouse: the
// pointer keeps reaching the views below it, which therefore never lose the pointer to it.
class HintBubbleView : public QWidget {

public:
    static constexpr int margin = 2;
    static constexpr double borderWidth = 0.5;
    static constexpr double cornerRadius = 8.0;
    static constexpr int arrowBase = 12;
    static constexpr int arrowHeight = 6;
    // The bubble's width and height around its content.
    static constexpr int chromeWidth = arrowHeight + 2 * margin;
    static constexpr int chromeHeight = 2 * margin;

    // `content` becomes the bubble's child; the bubble lies over `parent`, hidden until shown.
    HintBubbleView(QWidget* content, QWidget* parent);

    // Places the bubble beside `anchor` (parent coordinates), vertically centred on it, its
    // arrow's tip `distance` points away from it, inside `bounds` (the parent's rectangle
    // when empty).
    void setPoint(QPoint anchor, float distance, QRect bounds = QRect());
    // The content view changed size: the bubble's frame follows.
    void needUpdateSize();
    QPoint anchor() const { return m_anchor; }
    // Whether the bubble lies left of its anchor, its arrow on its right.
    bool isLeftOfAnchor() const { return m_leftOfAnchor; }
    // The widest content that fits beside `anchor` within `bounds` on the roomier side.
    static int widestContent(QPoint anchor, float distance, QRect bounds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeFrame();
    QRect bounds() const;

    QWidget* m_content;
    QPoint m_anchor;
    float m_distance = 0.0f;
    QRect m_bounds;
    bool m_leftOfAnchor = false;
    QColor m_background;
    QColor m_border;
};
