#pragma once

#include <QWidget>

// The system's background material behind popups and panels. Linux has no such material;
// this view stands in for it with the window background colour of the current palette.
class VisualEffectView : public QWidget {
    Q_OBJECT
public:
    explicit VisualEffectView(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};
