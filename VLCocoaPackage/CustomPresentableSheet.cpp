/*
 * Presents a sheet inside a temporary host window and reports its end at most once. The dialog's
 * response reaches presentationDidEnd(), which closes the host after a delay and then calls
 * finish(); withdraw() and parentWindowDestroyed() call finish() directly. The flags for
 * presented, presentation ended and ended are only ever raised here, and they keep late or
 * repeated calls from running a step twice.
 */
#include "VLCocoaPackage/CustomPresentableSheet.h"

#include "VLCocoaPackage/ChildWindows.h"
#include "VLCocoaPackage/CustomSheetController.h"
#include "VLCocoaPackage/WindowSheets.h"
#include "platform/MainQueue.h"

CustomPresentableSheet::CustomPresentableSheet(
    std::shared_ptr<SimplePresentableSheet> presentationSheet, CompletionHandler completionHandler)
    : m_completionHandler(std::move(completionHandler))
    , m_presentationSheet(std::move(presentationSheet))
{
}

CustomPresentableSheet::~CustomPresentableSheet() = default;

void CustomPresentableSheet::presentOnWindow(QWidget* parentWindow)
{
    // An object presents once: a second call, or one after withdraw(), does nothing.
    if (m_presented || m_ended)
        return;
    m_presented = true;
    m_parentWindow = parentWindow;
    TransparentWindow* host = m_tmpWindow.window();
    Q_ASSERT(host);
    if (parentWindow)
        host->resize(parentWindow->frameGeometry().size());
    m_controller = CustomSheetController::create(parentWindow);
    m_controller->beginSheetWithWindow(host);

    std::weak_ptr<CustomPresentableSheet> weakSelf = weak_from_this();
    if (!m_presentationSheet) {
        // With nothing to show, the cancel takes the usual delayed route, so the host is still
        // closed through the controller.
        presentationDidEnd(WindowSheets::CancelResponse);
        return;
    }
    // A strong pointer in this callback could keep the object and the sheet it owns alive through
    // each other.
    m_presentationSheet->baseBeginCustomSheetModalFor(host, [weakSelf](int response) {
        if (const auto self = weakSelf.lock())
            self->presentationDidEnd(response);
    });
}

void CustomPresentableSheet::presentationDidEnd(int response)
{
    if (m_presentationEnded || m_ended)
        return;
    m_presentationEnded = true;
    m_response = response;
    ChildWindows::removeChildWindow(m_parentWindow, m_tmpWindow.window());
    std::weak_ptr<CustomPresentableSheet> weakSelf = weak_from_this();
    // The controller is captured strongly so that its sheet ends even if this object has gone by
    // then; only finish() needs the object.
    platform::MainQueue::asyncAfter(closeDelayMs, [controller = m_controller, weakSelf, response] {
        controller->endSheet();
        if (const auto self = weakSelf.lock())
            self->finish(response);
    });
}

QWidget* CustomPresentableSheet::sheetWindow() const
{
    return m_presentationSheet ? m_presentationSheet->window() : nullptr;
}

void CustomPresentableSheet::withdraw()
{
    if (m_presented)
        return;
    finish(WindowSheets::CancelResponse);
}

void CustomPresentableSheet::parentWindowDestroyed()
{
    if (m_ended)
        return;
    m_parentWindow.clear();
    if (m_presented) {
        if (!m_presentationEnded) {
            // The dialog is not waited for: it ends now, with its parent.
            m_presentationEnded = true;
            // The flag raised above makes presentationDidEnd() ignore any response these calls
            // cause, so no delayed close is scheduled.
            for (QWidget* sheet : WindowSheets::attachedSheets(m_tmpWindow.window()))
                WindowSheets::end(sheet, WindowSheets::CancelResponse);
        }
        if (m_controller)
            m_controller->rootWindowDestroyed();
    }
    // If the dialog had already answered and the delayed close was pending, its response is
    // reported now, and the later finish() returns at once.
    finish(m_response);
}

void CustomPresentableSheet::finish(int response)
{
    if (m_ended)
        return;
    // Raised before the handler and listeners run, so a call back into this object cannot finish
    // it again.
    m_ended = true;
    // Keeps the object alive to the end of this method, even if the handler or a listener drops
    // the last other reference.
    const std::shared_ptr<CustomPresentableSheet> self = shared_from_this();
    if (m_completionHandler)
        std::exchange(m_completionHandler, {})(response);
    m_listeners.forEach(
        [this](PresentableSheetListener& listener) { listener.presentableSheetDidEnd(*this); });
    m_parentWindow.clear();
}
