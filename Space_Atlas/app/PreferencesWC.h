#pragma once

#include "Space_Atlas/app/PreferencesMainViewTab.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>

class PreferencesMainView;
class PreferencesWindow;
class QKeyEvent;

// The one preferences window of the process, made on first use and kept until the process
// ends; closing it only hides it. A window already on screen is brought to the front and
// keeps the tab it shows. Ctrl+1 and Ctrl+2 switch to the General and Disk Access tabs;
// Escape and Ctrl+W close it.
// Main thread only.
class PreferencesWC : public QObject {
public:
    // Wide enough for the Disk Access page: its picture and text block side by side.
    static constexpr QSize windowSize { 728, 440 };

    static PreferencesWC& shared();
    // On the General tab.
    static void showPreferences();
    static void showPreferencesWindow() { showPreferences(); }
    static void showPreferencesFullDiskAccess();
    // Whether the shared window is on screen; asking loads it without showing it.
    static bool isVisible();

    // A controller of its own (the shared one is made with this).
    PreferencesWC();
    ~PreferencesWC() override;

    // Loads the window on first use.
    PreferencesWindow* window();
    PreferencesMainView* mainView();
    void showWithTab(PreferencesMainViewTab tab);
    bool isWindowVisible();

    // True when the key was taken: Ctrl+1 or Ctrl+2.
    bool keyDown(const QKeyEvent& event);
    // Sheets on this window hang from the lower edge of the title area.
    QRect windowWillPositionSheet(const QRect& rect) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowDidLoad();
    // The window to centre on the first time: the program's main window when it is shown.
    QWidget* mainWindow();

    std::unique_ptr<PreferencesWindow> m_window;
    QPointer<PreferencesMainView> m_mainView;
    bool m_placed = false;
};
