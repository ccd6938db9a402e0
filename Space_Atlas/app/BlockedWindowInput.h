#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointF>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <optional>

// What the user does to a window that a modal window blocks (a sheet hanging on it): Qt drops
// the window manager's close request and every click, so the window's close button would do
// nothing. This filter reads both off the X11 connection before Qt sees them and reports them
// for the one window it watches, while a modal window blocks it; unblocked, nothing is
// reported. It takes nothing away from Qt. Without an X11 connection (Wayland, offscreen) it
// reports nothing. Main thread only.
class BlockedWindowInput : public QAbstractNativeEventFilter {
public:
    // The numbers of the connection the events carry: the close request's two atoms
    // (WM_PROTOCOLS carrying WM_DELETE_WINDOW) and the input extension's opcode (0: none).
    struct X11Codes {
        quint32 protocols = 0;
        quint32 deleteWindow = 0;
        quint8 inputExtension = 0;
    };
    // The codes of the application's X11 connection, or none off X11.
    static std::optional<X11Codes> connectionCodes();

    struct Handlers {
        std::function<void()> closeRequested;
        // A click of the primary button, pressed and released at these points of the window.
        std::function<void(QPointF pressed, QPointF released)> clicked;
    };

    // Installs itself on the application; the handlers run inside the event's dispatch, so
    // they should post what they do.
    explicit BlockedWindowInput(Handlers handlers, std::optional<X11Codes> codes = connectionCodes());
    ~BlockedWindowInput() override;
    BlockedWindowInput(const BlockedWindowInput&) = delete;
    BlockedWindowInput& operator=(const BlockedWindowInput&) = delete;

    void watch(QWindow* window) { m_window = window; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool isBlockedWindow(quint32 window) const;
    // The watched window or the native child of it that is `window`, while blocked; else null.
    QWindow* blockedPart(quint32 window) const;
    void pointer(bool press, quint32 button, QWindow* part, QPointF devicePoint);

    Handlers m_handlers;
    std::optional<X11Codes> m_codes;
    QPointer<QWindow> m_window;
    std::optional<QPointF> m_pressed;
};
