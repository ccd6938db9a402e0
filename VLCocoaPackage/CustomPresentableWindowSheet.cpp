/*
 * Takes one window through a single life as a sheet request: presented or withdrawn, then ended
 * once. A CustomSheetController does the showing, and this class reaches it only through weak
 * pointers. A close notification, the sheet hiding itself or the parent's destruction ends the
 * controller's sheet, and its completion calls finish(), the one exit for every path.
 */
#include "VLCocoaPackage/CustomPresentableWindowSheet.h"

#include "VLCocoaPackage/CustomSheetController.h"
#include "VLCocoaPackage/Tabs.h"
#include "platform/MainQueue.h"

CustomPresentableWindowSheet::CustomPresentableWindowSheet(QWidget* window, std::function<void()> completion)
    : m_completion(std::move(completion))
    , m_window(window)
{
}

CustomPresentableWindowSheet::~CustomPresentableWindowSheet()
{
    // Token 0 means no observation was made, as for a request withdrawn before its turn.
    if (m_closeObservation)
        platform::NotificationCenter::defaultCenter().removeObserver(m_closeObservation);
}

void CustomPresentableWindowSheet::presentOnWindow(QWidget* parentWindow)
{
    // m_ended also covers a request withdrawn while it waited, which must not appear later.
    if (m_presented || m_ended)
        return;
    m_presented = true;
    m_parentWindow = parentWindow;
    if (!m_window) {
        // The window went before its turn came: end at once so the queue moves on.
        finish();
        return;
    }

    // A strong capture would keep this request alive for as long as the controller holds its
    // completion.
    std::weak_ptr<CustomPresentableWindowSheet> weakSelf = weak_from_this();
    std::shared_ptr<CustomSheetController> controller
        = CustomSheetController::create(parentWindow, [weakSelf] {
              if (const auto self = weakSelf.lock())
                  self->finish();
          });
    // Only the local pointer owns the controller until beginSheetWithWindow() makes it hold
    // itself.
    m_controller = controller;

    std::weak_ptr<CustomSheetController> weakController = controller;
    m_closeObservation = platform::NotificationCenter::defaultCenter().addObserver(
        Tabs::shouldBeClosedNotification, std::weak_ptr<void>(weak_from_this()),
        [weakController](const platform::Notification&) {
            auto close = [weakController] {
                if (const auto controller = weakController.lock())
                    controller->endSheet();
            };
            // Widgets belong to the main thread. A queued close locks the weak pointer again when
            // it runs, since the sheet may have ended meanwhile.
            if (platform::MainQueue::isMainThread())
                close();
            else
                platform::MainQueue::async(close);
        },
        m_window.data());

    controller->beginSheetWithWindow(m_window);
}

void CustomPresentableWindowSheet::withdraw()
{
    if (m_presented)
        return;
    finish();
}

void CustomPresentableWindowSheet::parentWindowDestroyed()
{
    if (m_ended)
        return;
    // Cleared first, so listeners told during this end get null and not a window under
    // destruction.
    m_parentWindow.clear();
    if (const auto controller = m_controller.lock())
        controller->rootWindowDestroyed(); // its completion finishes this request
    else
        finish();
}

void CustomPresentableWindowSheet::finish()
{
    if (m_ended)
        return;
    // Set before the callbacks, so a nested call returns at the check above.
    m_ended = true;
    // Kept alive through the listeners' calls, which may drop the last reference.
    const std::shared_ptr<CustomPresentableWindowSheet> self = shared_from_this();
    if (m_completion)
        std::exchange(m_completion, {})();
    m_listeners.forEach(
        [this](PresentableSheetListener& listener) { listener.presentableSheetDidEnd(*this); });
    // Cleared last, so listeners can still ask which parent the sheet was on.
    m_parentWindow.clear();
}
