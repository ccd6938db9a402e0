#include "Space_Atlas/app/PreferencesWC.h"

#include "Space_Atlas/app/PreferencesMainView.h"
#include "Space_Atlas/app/PreferencesWindow.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "VLCocoaPackage/DisableTitledFor10_14.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QApplication>
#include <QKeyEvent>

PreferencesWC& PreferencesWC::shared()
{
    // Never released: the window lives as long as the process.
    static PreferencesWC* controller = new PreferencesWC;
    return *controller;
}

void PreferencesWC::showPreferences()
{
    shared().showWithTab(PreferencesMainViewTab::general);
}

void PreferencesWC::showPreferencesFullDiskAccess()
{
    shared().showWithTab(PreferencesMainViewTab::grantAccess);
}

bool PreferencesWC::isVisible()
{
    return shared().isWindowVisible();
}

PreferencesWC::PreferencesWC() = default;

PreferencesWC::~PreferencesWC() = default;

PreferencesWindow* PreferencesWC::window()
{
    if (!m_window) {
        m_window = std::make_unique<PreferencesWindow>(QRect(QPoint(0, 0), windowSize));
        m_mainView = new PreferencesMainView;
        m_window->setContentView(m_mainView);
        windowDidLoad();
    }
    return m_window.get();
}

PreferencesMainView* PreferencesWC::mainView()
{
    window();
    return m_mainView;
}

void PreferencesWC::showWithTab(PreferencesMainViewTab tab)
{
    PreferencesWindow* shown = window();
    if (shown->isVisible()) {
        shown->raise();
        shown->activateWindow();
        return;
    }
    if (!m_placed) {
        // The first time over the window the user works in; later where the user left it.
        m_placed = true;
        if (QWidget* active = QApplication::activeWindow(); active && active != shown)
            WindowCentring::placeInTheCenterOfTheWindow(shown, active);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
    m_mainView->selectTab(tab);
}

bool PreferencesWC::isWindowVisible()
{
    return window()->isVisible();
}

bool PreferencesWC::keyDown(const QKeyEvent& event)
{
    if (!(event.modifiers() & Qt::ControlModifier) || !m_mainView)
        return false;
    switch (event.key()) {
    case Qt::Key_1:
        m_mainView->selectTab(PreferencesMainViewTab::general);
        return true;
    case Qt::Key_2:
        m_mainView->selectTab(PreferencesMainViewTab::grantAccess);
        return true;
    default:
        return false;
    }
}

QRect PreferencesWC::windowWillPositionSheet(const QRect& rect) const
{
    return QRect(rect.x(), int(PreferencesMainView::titleBarHeight), rect.width(), rect.height());
}

bool PreferencesWC::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == m_window.get())
        return keyDown(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

void PreferencesWC::windowDidLoad()
{
    Tabs::disableTitledFor10_14(m_window.get());
    m_mainView->loadDefaultInformationForAllTabs();
    m_window->setControlsTop(18);
    m_window->setControlsLeading(24);
    // The drawn title hides it; the window list shows it.
    m_window->setWindowTitle(PreferencesLocalizable::preferencesWindowTitle());
    m_window->installEventFilter(this);
}
