#pragma once

#include <QScrollArea>

// A scroll view the wheel and the trackpad do not scroll; code and its scroll bars still
// move the content. The wheel is swallowed, so no scroll view around it moves either.
class NSScrollViewNotScrollable : public QScrollArea {
public:
    explicit NSScrollViewNotScrollable(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};
