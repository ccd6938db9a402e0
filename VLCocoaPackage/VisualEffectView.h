#pragma once

#include <QColor>
#include <QWidget>

// The background material behind popups and panels. Linux offers no such material, so the
// view paints the kit's dark material colour, translucent: whatever lies under a popup
// shows dimly through, and the popup stays dark whatever the desktop theme.
class VisualEffectView : public QWidget {
    Q_OBJECT
public:
    explicit VisualEffectView(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    // The design palette's "dark_1" at 88 %.
    static QColor materialColor();

protected:
    void paintEvent(QPaintEvent* event) override;
};
