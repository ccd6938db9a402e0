#include "Space_Atlas/promotion/NewsDialogWC.h"

#include "Space_Atlas/promotion/VLCocoaPlainWindow.h"

NewsDialogWC& NewsDialogWC::sharedController()
{
    static NewsDialogWC* controller = new NewsDialogWC; // lives for the rest of the run
    return *controller;
}

QWidget* NewsDialogWC::window()
{
    if (!m_window) {
        m_window = new VLCocoaPlainWindow(QObject::tr("News"));
        m_window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return m_window;
}

void NewsDialogWC::showWindow()
{
    QWidget* shown = window();
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void NewsDialogWC::hideItself()
{
    if (m_window && m_window->isVisible())
        m_window->close();
}
