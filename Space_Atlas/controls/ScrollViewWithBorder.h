#pragma once

#include <QColor>
#include <QScrollArea>

// A scroll view framed by a one-point grey line along the inside of its bounds.
class ScrollViewWithBorder : public QScrollArea {
public:
    static inline const QColor borderColor = QColor(219, 221, 229);

    explicit ScrollViewWithBorder(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
