/*
 * Puts a question before the window closes and makes closing possible while a sheet blocks the
 * window. Each path ends in the window's Close event: an ordinary close arrives there directly,
 * while a close request or a click on the close button during a sheet queues a call to close().
 * The event filter then asks the callback and swallows the event when the answer is no. A flag
 * keeps a second question from opening over the first.
 */
#include "Space_Atlas/app/MainWindowCloseGuard.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "VLCocoaPackage/WindowWithCustomControls.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

MainWindowCloseGuard::MainWindowCloseGuard(
    QWidget* window, std::function<bool()> mayClose, std::optional<X11Codes> codes)
    : QObject(window)
    , m_window(window)
    , m_mayClose(std::move(mayClose))
    , m_blockedInput({ [this] { closeOverTheSheet(); },
                         [this](QPointF pressed, QPointF released) {
                             // Both ends of the click must lie on the button, so dragging off it
                             // before letting go cancels the close.
                             if (isOnCloseButton(pressed) && isOnCloseButton(released))
                                 closeOverTheSheet();
                         } },
          codes)
{
    window->installEventFilter(this);
    m_blockedInput.watch(window->windowHandle());
}

MainWindowCloseGuard* MainWindowCloseGuard::install(
    MainWindowAssembly& assembly, std::optional<X11Codes> codes)
{
    return new MainWindowCloseGuard(
        assembly.window(),
        [collection = std::weak_ptr<DoCollectionController>(assembly.collection())] {
            const auto alive = collection.lock();
            // With the collection gone there is nothing to ask, and the window may close.
            return !alive || alive->commands().applicationShouldTerminate();
        },
        codes);
}

bool MainWindowCloseGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange))
        m_blockedInput.watch(m_window->windowHandle());
    if (event->type() == QEvent::Close && m_mayClose) {
        // A close asked for while the question is open waits for its answer.
        if (m_asking) {
            // Returning true alone would stop the event but leave it accepted, and Qt would still
            // close the window; ignoring it is what keeps the window open.
            event->ignore();
            return true;
        }
        m_asking = true;
        const bool mayClose = m_mayClose();
        m_asking = false;
        if (!mayClose) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool MainWindowCloseGuard::isOnCloseButton(QPointF point) const
{
    const auto* controls = dynamic_cast<const WindowWithCustomControls*>(m_window.data());
    // A window of another class has no such button, so no point counts as a hit.
    const CustomControlButton* button
        = controls ? controls->button(WindowWithCustomControls::WindowButton::Close) : nullptr;
    if (!button || !button->isVisible())
        return false;
    // The button's rectangle is taken in window coordinates, like the point. A 20 by 20 button at
    // (8, 6) is hit by (15, 10) but not by (40, 10).
    return QRectF(button->mapTo(m_window.data(), QPoint(0, 0)), QSizeF(button->size())).contains(point);
}

bool MainWindowCloseGuard::hasSheet(const QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    // The parent's top-level window is compared, so a sheet parented to a widget inside the window
    // counts too.
    return window && modal && modal->windowModality() == Qt::WindowModal && modal->parentWidget()
        && modal->parentWidget()->window() == window;
}

void MainWindowCloseGuard::closeOverTheSheet()
{
    // Only a sheet of this window; another modal window (an alert, a folder chooser) keeps
    // the button off, as Qt has it.
    if (!hasSheet(m_window))
        return;
    // Out of the window system's event: the answer may take a question of its own.
    QMetaObject::invokeMethod(
        m_window,
        [window = m_window] {
            if (window)
                window->close();
        },
        Qt::QueuedConnection);
}
