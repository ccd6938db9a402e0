#pragma once

#include <QWidget>

// A panel's plain background: it draws nothing itself, so only its children show.
class PanelBackgroundView : public QWidget {
public:
    explicit PanelBackgroundView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
