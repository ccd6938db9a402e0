#pragma once

#include "Space_Atlas/app/BlockedWindowInput.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class MainWindowAssembly;
class QWidget;

// Closing the main window quits the program: the guard asks first, as Quit does, and keeps
// the window open when the answer is no (a run the user does not want to stop). The window's
// close button and the window manager's close request work while a sheet hangs on the window
// too, where Qt would drop them: they close the window the same way, which puts the same
// question.
class MainWindowCloseGuard : public QObject {
public:
    using X11Codes = BlockedWindowInput::X11Codes;

    MainWindowCloseGuard(QWidget* window, std::function<bool()> mayClose,
        std::optional<X11Codes> codes = BlockedWindowInput::connectionCodes());

    // The guard of the program's window, asking its collection as Quit does.
    static MainWindowCloseGuard* install(MainWindowAssembly& assembly,
        std::optional<X11Codes> codes = BlockedWindowInput::connectionCodes());
    // Whether the modal window that blocks `window` is a sheet of it (not an alert or a
    // folder chooser).
    static bool hasSheet(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOnCloseButton(QPointF point) const;
    void closeOverTheSheet();

    QPointer<QWidget> m_window;
    std::function<bool()> m_mayClose;
    BlockedWindowInput m_blockedInput;
    bool m_asking = false;
};
