#pragma once

#include "Space_Atlas/app/BlockedWindowInput.h"

#include <QObject>
#include <QPointer>

#include <optional>

class MainWindowAssembly;
class QMenuBar;
class QWidget;

// The menu bar of the main window while a sheet hangs on it: Qt drops every click on the
// blocked window, menu bar included, so a click on a menu's title opens that menu here. Menus
// are never blocked, and each item decides as usual whether it acts while the sheet is shown.
class MainMenuOverSheet : public QObject {
public:
    using X11Codes = BlockedWindowInput::X11Codes;

    MainMenuOverSheet(QWidget* window, QMenuBar* bar,
        std::optional<X11Codes> codes = BlockedWindowInput::connectionCodes());

    // For the program's window and its menu bar.
    static MainMenuOverSheet* install(MainWindowAssembly& assembly,
        std::optional<X11Codes> codes = BlockedWindowInput::connectionCodes());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenuAt(QPointF pressed, QPointF released);

    QPointer<QWidget> m_window;
    QPointer<QMenuBar> m_bar;
    BlockedWindowInput m_blockedInput;
};
