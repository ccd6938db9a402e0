#include "Space_Atlas/app/MainWindowCloseGuard.h"

#include <QEvent>
#include <QWidget>

MainWindowCloseGuard::MainWindowCloseGuard(QWidget* window, std::function<bool()> mayClose)
    : QObject(window)
    , m_mayClose(std::move(mayClose))
{
    window->installEventFilter(this);
}

bool MainWindowCloseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && m_mayClose && !m_mayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
