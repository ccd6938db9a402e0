/*
 * Creates the preferences window lazily, puts it on screen and routes its keys. The static
 * functions go through the shared controller to showWithTab, which loads the window, centres it
 * once and then selects the tab. Loading happens in window(), so members that need the window call
 * it first, while keyDown and the event filter work with what is already loaded.
 */
#include "Space_Atlas/app/PreferencesWC.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/PreferencesMainView.h"
#include "Space_Atlas/app/PreferencesWindow.h"
#include "Space_Atlas/texts/PreferencesLocalizable.h"
#include "VLCocoaPackage/DisableTitledFor10_14.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

// A plain static object would be destroyed at exit, when the QApplication its widgets depend on
// may be gone already.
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

// Defined here because unique_ptr needs the complete PreferencesWindow to delete it, and the
// header only declares that class.
PreferencesWC::~PreferencesWC() = default;

PreferencesWindow* PreferencesWC::window()
{
    if (!m_window) {
        // Both members must be set before windowDidLoad, which uses them. The position 0, 0 is
        // provisional until showWithTab centres the window.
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
    // Stays false when there is no window to centre on, so the next opening tries again.
    if (!m_placed) {
        // The first time over the main window; later where the user left it. Opened from an
        // alert's button no window may be active at that moment: the main window is still there.
        if (QWidget* host = mainWindow()) {
            WindowCentring::placeInTheCenterOfTheWindow(shown, host);
            m_placed = true;
        }
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
    m_mainView->selectTab(tab);
}

QWidget* PreferencesWC::mainWindow()
{
    // A visible main window wins even when another window is active; the active window is only the
    // fallback, and never this one.
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (qobject_cast<AppMainWindow*>(candidate) && candidate->isVisible())
            return candidate;
    }
    QWidget* active = QApplication::activeWindow();
    return active && active != m_window.get() ? active : nullptr;
}

bool PreferencesWC::isWindowVisible()
{
    return window()->isVisible();
}

bool PreferencesWC::keyDown(const QKeyEvent& event)
{
    // Only the Ctrl bit is tested, so holding Alt as well does not prevent a match. Before the
    // window is loaded no key is taken, and none causes it to load.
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
    // Only the top edge is replaced: a rect at 0, 400 becomes one at 0, 89 with its width and
    // height unchanged.
    return QRect(rect.x(), int(PreferencesMainView::titleBarHeight), rect.width(), rect.height());
}

bool PreferencesWC::eventFilter(QObject* watched, QEvent* event)
{
    // The type test makes the cast valid. Returning true keeps the key from the window; a key that
    // a focused child accepts does not get this far.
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
    // Escape and Ctrl+W close the window, as they close any panel of the program.
    for (const QKeySequence& keys : { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W) }) {
        // Owned by the window, the shortcut works while that window is active and is freed with
        // it.
        auto* shortcut = new QShortcut(keys, m_window.get());
        QObject::connect(shortcut, &QShortcut::activated, m_window.get(), &QWidget::close);
    }
}
