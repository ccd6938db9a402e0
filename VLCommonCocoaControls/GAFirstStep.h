#pragma once

#include <QWidget>

// The first step in its lens: the settings pane's "Privacy" tab, magnified.
class GAFirstStep : public QWidget {
public:
    static constexpr qreal designWidth = 74.0;

    explicit GAFirstStep(QWidget* parent = nullptr);
    QString title() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
