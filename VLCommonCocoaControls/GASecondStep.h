#pragma once

#include <QWidget>

// The second step in its lens: the lock and its hint, magnified.
class GASecondStep : public QWidget {
public:
    static constexpr qreal designWidth = 120.0;

    explicit GASecondStep(QWidget* parent = nullptr);
    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
