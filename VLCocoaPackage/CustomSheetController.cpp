#include "VLCocoaPackage/CustomSheetController.h"

#include "VLCocoaPackage/BlurTintView.h"
#include "VLCocoaPackage/ChildWindows.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCocoaPackage/NotEventTransparentView.h"
#include "VLCocoaPackage/WindowCentring.h"

#include <QEvent>

std::shared_ptr<CustomSheetController> CustomSheetController::create(
    QWidget* rootWindow, std::function<void()> completion)
{
    return std::shared_ptr<CustomSheetController>(
        new CustomSheetController(rootWindow, std::move(completion)));
}

CustomSheetController::CustomSheetController(QWidget* rootWindow, std::function<void()> completion)
    : m_rootWindow(rootWindow)
    , m_completion(std::move(completion))
{
}

CustomSheetController::~CustomSheetController() = default;

void CustomSheetController::beginSheetWithWindow(QWidget* window)
{
    if (m_closeEvent || m_sheet || !window)
        return;
    m_sheet = window;

    if (m_rootWindow) {
        auto* shield = new NotEventTransparentView;
        IsMouseOver::addToContainer(shield, m_rootWindow);
        auto* veil = new BlurTintView;
        // The veil only shows; clicks fall through it onto the shield.
        veil->setAttribute(Qt::WA_TransparentForMouseEvents);
        IsMouseOver::addToContainer(veil, m_rootWindow);
        m_shield = shield;
        m_veil = veil;
    }

    if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
        window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    window->setWindowModality(Qt::WindowModal);
    ChildWindows::addChildWindow(m_rootWindow, window);
    centreSheet();
    window->show();
    window->raise();
    window->activateWindow();
    centreSheet(); // the platform may have placed the window on showing it

    if (m_rootWindow) {
        m_rootWindow->installEventFilter(this);
        m_rootDestroyed = connect(m_rootWindow, &QObject::destroyed, this, [this] { rootWindowDestroyed(); });
    }
    window->installEventFilter(this);
    m_sheetDestroyed = connect(window, &QObject::destroyed, this, [this] {
        // Nothing of a window being destroyed may be used.
        m_sheet.clear();
        endSheet();
    });
    m_closeEvent = [self = shared_from_this()] { self->runCloseSteps(); };
}

void CustomSheetController::endSheet()
{
    if (!m_closeEvent)
        return;
    // Taken first, so an end asked for while closing finds nothing more to close; the
    // step keeps this controller alive until it is done.
    const std::function<void()> closeEvent = std::exchange(m_closeEvent, {});
    closeEvent();
    m_sheet.clear();
}

void CustomSheetController::rootWindowDestroyed()
{
    // Its shield and veil go with it.
    m_rootWindow.clear();
    m_shield.clear();
    m_veil.clear();
    endSheet();
}

void CustomSheetController::runCloseSteps()
{
    disconnect(m_rootDestroyed);
    disconnect(m_sheetDestroyed);
    if (m_rootWindow)
        m_rootWindow->removeEventFilter(this);
    if (m_sheet)
        m_sheet->removeEventFilter(this);
    if (m_rootWindow)
        m_rootWindow->activateWindow();
    delete m_shield.data();
    delete m_veil.data();
    if (m_completion)
        std::exchange(m_completion, {})();
    if (m_sheet) {
        ChildWindows::removeChildWindow(m_rootWindow, m_sheet);
        m_sheet->close();
    }
}

void CustomSheetController::centreSheet()
{
    if (!m_sheet || !m_rootWindow)
        return;
    const QPoint origin
        = WindowCentring::centredOrigin(m_rootWindow->frameGeometry(), m_sheet->frameGeometry().size());
    if (origin != m_sheet->frameGeometry().topLeft())
        m_sheet->move(origin);
}

void CustomSheetController::parentWindowSizeDidChange()
{
    centreSheet();
}

void CustomSheetController::presentedWindowDidResize()
{
    centreSheet();
}

void CustomSheetController::parentWindowDidBecomeKey()
{
    if (m_sheet) {
        m_sheet->raise();
        m_sheet->activateWindow();
    }
}

bool CustomSheetController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rootWindow) {
        // A child window travels with its parent, so a move re-centres it too.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            parentWindowSizeDidChange();
        else if (event->type() == QEvent::WindowActivate)
            parentWindowDidBecomeKey();
    } else if (watched == m_sheet) {
        if (event->type() == QEvent::Resize)
            presentedWindowDidResize();
        // A dialog that closes itself (its buttons, Escape) ends the sheet too, so the
        // root is never left under a shield without a sheet.
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            endSheet();
    }
    return false;
}
