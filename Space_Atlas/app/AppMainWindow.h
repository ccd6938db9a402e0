#pragma once

#include "VLCocoaPackage/WindowWithCustomControls.h"

#include <memory>

class AppMainWindowListener;
class QAction;

// The main window: the kit's window with its own title-bar buttons, titled with the
// application's name. Key presses go to its listener first; the path control of the
// overview never takes the keyboard focus.
class AppMainWindow : public WindowWithCustomControls {
    Q_OBJECT
public:
    // The object name of the menu item whose action is customToggleFullScreen.
    static inline const QString fullScreenActionName = QStringLiteral("customToggleFullScreen:");
    static inline const QString enterFullScreenTitle = QStringLiteral("Enter Full Screen");
    static inline const QString exitFullScreenTitle = QStringLiteral("Exit Full Screen");

    explicit AppMainWindow(QWidget* parent = nullptr);
    ~AppMainWindow() override;

    // The set-up after the window's views exist: the title.
    void awakeFromNib();

    std::shared_ptr<AppMainWindowListener> listener() const { return m_listener.lock(); }
    void setListener(std::weak_ptr<AppMainWindowListener> listener) { m_listener = std::move(listener); }

    bool canBecomeMainWindow() const { return true; }
    // The full-screen item is titled by the window's state; every item is enabled.
    bool validateMenuItem(QAction* item) const;
    void customToggleFullScreen();
    // Gives `responder` the keyboard focus, except to a path control: no.
    bool makeFirstResponder(QWidget* responder);
    static bool isPathControl(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::weak_ptr<AppMainWindowListener> m_listener;
};
