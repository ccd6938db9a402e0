/*
 * Watches the application's raw X11 events and picks out close requests and primary clicks meant
 * for the watched window while a modal window blocks it. nativeEventFilter sorts each event by
 * type, isBlockedWindow and blockedPart decide whether its target counts, and pointer pairs a
 * press with its release through m_pressed. The atoms and the opcode that identify the events come
 * from connectionCodes by default; without codes the filter is not installed.
 */
#include "Space_Atlas/app/BlockedWindowInput.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The 1 asks for an existing atom only, so a name that nobody has interned gives XCB_ATOM_NONE and
// thus no value. The reply is allocated by xcb and has to be freed here.
std::optional<xcb_atom_t> internedAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    return atom;
}

// The server assigns extension opcodes at run time, so it has to be asked. A result of 0 makes
// nativeEventFilter skip the extension's events.
quint8 inputExtensionOpcode(xcb_connection_t* connection)
{
    constexpr char name[] = "XInputExtension";
    const xcb_query_extension_cookie_t cookie
        = xcb_query_extension(connection, uint16_t(std::strlen(name)), name);
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    if (!reply)
        return 0;
    const quint8 opcode = reply->present ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
}

// Whether Qt holds input to `window` back because of `modal`.
bool blocks(QWindow* modal, QWindow* window)
{
    if (modal == window)
        return false;
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    // Climbs from the modal window through its owners, a transient parent taking precedence over a
    // parent. A sheet on a dialog on the main window therefore blocks both.
    for (QWindow* above = modal->transientParent() ? modal->transientParent() : modal->parent(); above;
         above = above->transientParent() ? above->transientParent() : above->parent()) {
        if (above == window)
            return true;
    }
    return false;
}

double fixedPoint(xcb_input_fp1616_t value)
{
    // The value is 16.16 fixed point: 98304 is 1.5.
    return double(value) / 65536.0;
}

constexpr quint32 primaryButton = 1;

} // namespace

std::optional<BlockedWindowInput::X11Codes> BlockedWindowInput::connectionCodes()
{
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const std::optional<xcb_atom_t> protocols = internedAtom(connection, "WM_PROTOCOLS");
    const std::optional<xcb_atom_t> deleteWindow = internedAtom(connection, "WM_DELETE_WINDOW");
    if (!protocols || !deleteWindow)
        return std::nullopt;
    return X11Codes { *protocols, *deleteWindow, inputExtensionOpcode(connection) };
}

BlockedWindowInput::BlockedWindowInput(Handlers handlers, std::optional<X11Codes> codes)
    : m_handlers(std::move(handlers))
    , m_codes(codes)
{
    if (m_codes)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

BlockedWindowInput::~BlockedWindowInput()
{
    if (m_codes && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool BlockedWindowInput::isBlockedWindow(quint32 window) const
{
    // handle() is tested before winId(), which would create a native window where there is none
    // yet.
    if (!m_window || !m_window->handle() || window != xcb_window_t(m_window->winId()))
        return false;
    QWindow* modal = QGuiApplication::modalWindow();
    return modal && blocks(modal, m_window);
}

QWindow* BlockedWindowInput::blockedPart(quint32 window) const
{
    if (!m_window)
        return nullptr;
    const QWindowList windows = QGuiApplication::allWindows();
    const auto part = std::find_if(windows.begin(), windows.end(), [window](QWindow* candidate) {
        return candidate->handle() && xcb_window_t(candidate->winId()) == window;
    });
    if (part == windows.end())
        return nullptr;
    // A click may land in a native child, so the comparison is made with its topmost parent.
    QWindow* top = *part;
    while (top->parent())
        top = top->parent();
    return top == m_window && isBlockedWindow(quint32(m_window->winId())) ? *part : nullptr;
}

bool BlockedWindowInput::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_codes || !m_window || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, as a window manager's close request
    // is: 161 becomes 33, which is XCB_CLIENT_MESSAGE.
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->format == 32 && request->type == m_codes->protocols
            && request->data.data32[0] == m_codes->deleteWindow && isBlockedWindow(request->window)
            && m_handlers.closeRequested)
            m_handlers.closeRequested();
        break;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
        // Press and release share one layout in xcb, so one cast serves both.
        const auto* button = static_cast<const xcb_button_press_event_t*>(message);
        if (QWindow* part = blockedPart(button->event))
            pointer((event->response_type & 0x7f) == XCB_BUTTON_PRESS, button->detail, part,
                QPointF(button->event_x, button->event_y));
        break;
    }
    case XCB_GE_GENERIC: {
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
        // Extension events share one response type. The opcode is compared first, because the
        // event type numbers have a meaning only within their own extension.
        if (m_codes->inputExtension == 0 || generic->extension != m_codes->inputExtension
            || (generic->event_type != XCB_INPUT_BUTTON_PRESS
                && generic->event_type != XCB_INPUT_BUTTON_RELEASE))
            break;
        const auto* button = static_cast<const xcb_input_button_press_event_t*>(message);
        if (QWindow* part = blockedPart(button->event))
            pointer(generic->event_type == XCB_INPUT_BUTTON_PRESS, button->detail, part,
                QPointF(fixedPoint(button->event_x), fixedPoint(button->event_y)));
        break;
    }
    default:
        break;
    }
    // Qt drops what a blocked window receives; everything goes on to it all the same.
    return false;
}

// X11 gives device pixels relative to the part that was clicked: at a ratio of 2, (300, 80)
// becomes (150, 40). A child's point then goes through global coordinates into the watched window.
void BlockedWindowInput::pointer(bool press, quint32 button, QWindow* part, QPointF devicePoint)
{
    if (button != primaryButton)
        return;
    // The point in the watched window, whichever native part of it took the click.
    const QPointF local = devicePoint / part->devicePixelRatio();
    const QPointF point = part == m_window ? local : m_window->mapFromGlobal(part->mapToGlobal(local));
    if (press) {
        m_pressed = point;
        return;
    }
    // Taking the press out leaves nothing for a later release, so a release without its own press
    // reports no click.
    const std::optional<QPointF> pressed = std::exchange(m_pressed, std::nullopt);
    if (pressed && m_handlers.clicked)
        m_handlers.clicked(*pressed, point);
}
