#pragma once

#include <QWidget>

// A panel's plain background: it draws nothing itself, so only its children show.
class PanelBackgroudView : public QWidget {
public:
    explicit PanelBackgroudView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
