#include "Space_Atlas/promotion/GearloftDialogWC.h"

#include "Space_Atlas/promotion/VLCocoaPlainWindow.h"

GearloftDialogWC& GearloftDialogWC::sharedController()
{
    static GearloftDialogWC* controller = new GearloftDialogWC; // lives for the rest of the run
    return *controller;
}

QWidget* GearloftDialogWC::window()
{
    if (!m_window) {
        m_window = new VLCocoaPlainWindow(QObject::tr("Tools"));
        m_window->setAttribute(Qt::WA_QuitOnClose, false);
        m_window->setWillCloseHandler([this] {
            if (auto delegate = m_delegate.lock())
                delegate->toolsDialogWCWillClose(*this);
        });
    }
    return m_window;
}

void GearloftDialogWC::pleaseShowWindow()
{
    QWidget* shown = window();
    shown->show();
    shown->raise();
    shown->activateWindow();
    if (auto delegate = m_delegate.lock())
        delegate->toolsDialogWCWasPreseted(*this);
}

void GearloftDialogWC::hideItself()
{
    if (m_window && m_window->isVisible())
        m_window->close();
}
