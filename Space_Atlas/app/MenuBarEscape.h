#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QMenuBar;

// Escape in a menu opened from the menu bar closes it and gives the keyboard focus back to the
// widget that had it (the list the user works in), instead of leaving the bar in its keyboard
// mode with the focus on it.
class MenuBarEscape : public QObject {
public:
    // Watches the bar's menus as they are now; the filter lives as long as the bar.
    static void install(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuBarEscape(QMenuBar& bar);
    void watch(QMenu& menu);

    QMenuBar& m_bar;
    QPointer<QWidget> m_focusBeforeMenu;
};
