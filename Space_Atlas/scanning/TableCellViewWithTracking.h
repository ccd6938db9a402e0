#pragma once

#include <QWidget>

// A table cell that knows whether the pointer is over it: the hover flag follows the
// widget's own enter, leave and move events while its window is active, and is recomputed
// when the cell is shown, so a cell under a resting pointer starts hovered.
class TableCellViewWithTracking : public QWidget {
public:
    explicit TableCellViewWithTracking(QWidget* parent = nullptr);

    virtual bool isHovered() const { return m_isHovered; }
    virtual void setIsHovered(bool hovered) { m_isHovered = hovered; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool pointerHovers() const;

    bool m_isHovered = false;
};
