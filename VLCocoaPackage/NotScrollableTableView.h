#pragma once

#include <QTableView>

// A table that takes scroll-wheel events and does nothing with them, so neither it nor a
// scroll area around it scrolls.
class NotScrollableTableView : public QTableView {
public:
    explicit NotScrollableTableView(QWidget* parent = nullptr)
        : QTableView(parent)
    {
    }

protected:
    void wheelEvent(QWheelEvent* event) override;
};
