#pragma once

#include <QWidget>

// A plain rounded panel, half see-through, behind an information panel.
class RightPanelBackgroundView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius)
public:
    explicit RightPanelBackgroundView(QWidget* parent = nullptr);

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius = 0;
};
