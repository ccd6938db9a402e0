#pragma once

#include <QWidget>

// Swallows every mouse, keyboard, wheel and tablet event that reaches it: nothing below
// it is clicked and nothing is passed up to its parent. Laid over a window's content
// as a click shield.
class NotEventTransparentView : public QWidget {
    Q_OBJECT
public:
    explicit NotEventTransparentView(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
};
