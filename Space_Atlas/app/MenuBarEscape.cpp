/*
 * Filters the key events of the bar's menus, and on Escape closes the menu and returns the focus
 * to the widget noted when a menu was about to show.
 */
#include "Space_Atlas/app/MenuBarEscape.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

void MenuBarEscape::install(QMenuBar& bar)
{
    // Parented to the bar, which deletes it; no one else keeps a pointer.
    auto* escape = new MenuBarEscape(bar);
    for (QAction* action : bar.actions()) {
        if (QMenu* menu = action->menu())
            escape->watch(*menu);
    }
}

MenuBarEscape::MenuBarEscape(QMenuBar& bar)
    : QObject(&bar)
    , m_bar(bar)
{
}

void MenuBarEscape::watch(QMenu& menu)
{
    menu.installEventFilter(this);
    connect(&menu, &QMenu::aboutToShow, this, [this] {
        // A second menu opened from the bar while one is open keeps the first one's widget.
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused != &m_bar && !qobject_cast<QMenu*>(focused))
            m_focusBeforeMenu = focused;
    });
}

bool MenuBarEscape::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu)
        return QObject::eventFilter(watched, event);
    menu->close();
    // Closing the menu alone can leave its title active in the bar.
    m_bar.setActiveAction(nullptr);
    if (m_focusBeforeMenu)
        m_focusBeforeMenu->setFocus(Qt::PopupFocusReason);
    // The event ends here, so QMenu's own Escape handling does not run after the focus has moved.
    return true;
}
