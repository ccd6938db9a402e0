#pragma once

#include <QWidget>

// A clear content view for transparent windows: it paints nothing and its children are
// clipped to its bounds.
class TransparentWindowContentView : public QWidget {
public:
    explicit TransparentWindowContentView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
