#pragma once

#include <QAbstractButton>

// A segment of the lists' switch: its title, bright when selected and dimmed otherwise.
// The selection marker under it is drawn by the switch.
class SegmentButton : public QAbstractButton {
public:
    explicit SegmentButton(const QString& title, QWidget* parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isSelected = false;
};
