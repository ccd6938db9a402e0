/*
 * Opens a menu of the bar from a click on a window blocked by its sheet. The watcher reports where
 * the button went down and came up, both points are mapped from the window to the bar, and the
 * menu of the title found there pops up. The native window can change, so the filter renews the
 * watch.
 */
#include "Space_Atlas/app/MainMenuOverSheet.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainMenuController.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/MainWindowCloseGuard.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

MainMenuOverSheet::MainMenuOverSheet(QWidget* window, QMenuBar* bar, std::optional<X11Codes> codes)
    : QObject(window)
    , m_window(window)
    , m_bar(bar)
    , m_blockedInput({ {}, [this](QPointF pressed, QPointF released) { openMenuAt(pressed, released); } }, codes)
{
    window->installEventFilter(this);
    // A widget has no window handle before its native window exists, so this may pass null; the
    // filter passes the handle again on Show and WinIdChange.
    m_blockedInput.watch(window->windowHandle());
}

MainMenuOverSheet* MainMenuOverSheet::install(MainWindowAssembly& assembly, std::optional<X11Codes> codes)
{
    MainMenuController* menu = assembly.mainMenu();
    return new MainMenuOverSheet(assembly.window(), menu ? menu->mainMenu() : nullptr, codes);
}

bool MainMenuOverSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
        m_blockedInput.watch(m_window->windowHandle());
    return QObject::eventFilter(watched, event);
}

void MainMenuOverSheet::openMenuAt(QPointF pressed, QPointF released)
{
    if (!m_window || !m_bar || !m_bar->isVisible() || !MainWindowCloseGuard::hasSheet(m_window))
        return;
    QAction* title = m_bar->actionAt(m_bar->mapFrom(m_window, pressed.toPoint()));
    // Pressing on one title and letting go on another opens nothing.
    if (!title || !title->menu() || title != m_bar->actionAt(m_bar->mapFrom(m_window, released.toPoint())))
        return;
    // Out of the window system's event.
    QMetaObject::invokeMethod(
        m_bar,
        [bar = m_bar, menu = QPointer<QMenu>(title->menu()), title = QPointer<QAction>(title)] {
            // The call runs on a later pass of the event loop, when the bar, menu or title may be
            // gone.
            if (bar && menu && title)
                menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
        },
        Qt::QueuedConnection);
}
