/*
 * Keeps the texts, titles and options of a question to the user and runs it through an alert
 * window, as a sheet or in a modal loop. Option setters pass their value on at once, while texts
 * and titles wait until prepareWindow at the start of a run. A sheet can end by an answer, by the
 * loss of its parent or from code, and m_sheetState lets just the first of these count. A run that
 * had a window finishes by clearing the window's completion and leaving VLAlertsManager.
 */
#include "VLCommonCocoaControls/VLAlert.h"

#include "VLCocoaPackage/Tabs.h"
#include "VLCocoaPackage/WindowBackgroundMover.h"
#include "VLCocoaPackage/WindowCentring.h"
#include "VLCommonCocoaControls/VLAlertsManager.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowImpl.h"
#include "VLCommonCocoaControls/VLCustomAlertWindowLocalizable.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

namespace {

// Qt places a dialog itself only while it has no position of its own, and the alert
// window has one from its making: centre it over the window the user works in, or on
// its screen when no window of the application is active.
void placeForModalRun(QDialog* alertWindow)
{
    QWidget* mainWindow = QApplication::activeWindow();
    // The alert itself can be the active window; centring it over itself would leave it where it
    // is, so that case goes on to the screen.
    if (mainWindow && mainWindow != alertWindow) {
        WindowCentring::placeInTheCenterOfTheWindow(alertWindow, mainWindow);
        return;
    }
    if (const QScreen* screen = alertWindow->screen()) {
        alertWindow->move(
            WindowCentring::centredOrigin(screen->availableGeometry(), alertWindow->frameGeometry().size()));
    }
}

} // namespace

std::shared_ptr<VLAlert> VLAlert::create()
{
    return create(VLCustomAlertWindowImpl::create());
}

std::shared_ptr<VLAlert> VLAlert::create(std::shared_ptr<VLCustomAlertWindow> window)
{
    // The constructor is protected, which rules out make_shared. The shared_ptr must exist before
    // a run starts, since shared_from_this needs an owner.
    return registered(std::shared_ptr<VLAlert>(new VLAlert(std::move(window))));
}

VLAlert::VLAlert(std::shared_ptr<VLCustomAlertWindow> window)
    : m_customAlertWindow(std::move(window))
{
}

VLAlert::~VLAlert()
{
    // The window's completion may still refer to this alert's last owner.
    if (m_customAlertWindow)
        m_customAlertWindow->setCompletion({});
}

std::shared_ptr<VLAlert> VLAlert::registered(std::shared_ptr<VLAlert> alert)
{
    VLAlertsManager& manager = VLAlertsManager::shared();
    manager.add(alert);
    // The caller may have passed a null window; such an alert is still registered and ends with
    // noWindowResult when run.
    if (const auto& window = alert->m_customAlertWindow) {
        if (manager.styles())
            window->applyConfig(*manager.styles());
        window->setShowsSuppressionButton(false);
    }
    return alert;
}

void VLAlert::unregister()
{
    VLAlertsManager::shared().remove(this);
}

void VLAlert::setAttributedMessageText(std::optional<AttributedString> text)
{
    m_attributedMessageText = std::move(text);
}

void VLAlert::setAttributedInformativeText(std::optional<AttributedString> text)
{
    m_attributedInformativeText = std::move(text);
}

void VLAlert::addButtonWithTitle(const QString& title)
{
    m_buttons << title;
}

void VLAlert::addButtonsWithTitles(const QStringList& titles)
{
    m_buttons << titles;
}

void VLAlert::setShowsSuppressionButton(bool shows)
{
    m_showsSuppressionButton = shows;
    if (m_customAlertWindow)
        m_customAlertWindow->setShowsSuppressionButton(shows);
}

QAbstractButton* VLAlert::suppressionButton() const
{
    return m_customAlertWindow ? m_customAlertWindow->suppressionButton() : nullptr;
}

void VLAlert::setLinkButtonTitle(std::optional<QString> title)
{
    m_linkButtonTitle = std::move(title);
    if (m_customAlertWindow)
        m_customAlertWindow->setLinkButtonTitle(m_linkButtonTitle);
}

void VLAlert::setLinkButtonAction(std::function<void()> action)
{
    m_linkButtonAction = std::move(action);
    if (m_customAlertWindow)
        m_customAlertWindow->setLinkButtonAction(m_linkButtonAction);
}

QDialog* VLAlert::window() const
{
    return m_customAlertWindow ? m_customAlertWindow->window() : nullptr;
}

void VLAlert::setIcon(ImagePtr icon)
{
    m_icon = std::move(icon);
    if (m_customAlertWindow)
        m_customAlertWindow->setIcon(m_icon);
}

void VLAlert::prepareWindow()
{
    if (!m_customAlertWindow)
        return;
    // Works on a copy, so the fallback title does not appear in buttons().
    QStringList titles = m_buttons;
    if (titles.isEmpty())
        titles << VLCustomAlertWindowLocalizable::okButtonTitle();
    m_customAlertWindow->setTexts(
        m_messageText, m_informativeText, titles, VLAlertButtonType::Response::first);
}

void VLAlert::beginSheetModalForWindow(QWidget* window, CompletionHandler completionHandler)
{
    const std::shared_ptr<VLAlert> self = shared_from_this();
    prepareWindow();
    QDialog* alertWindow = this->window();
    if (!alertWindow) {
        unregister();
        if (completionHandler)
            completionHandler(noWindowResult);
        return;
    }
    WindowBackgroundMover::setMovableByWindowBackground(alertWindow, false);
    // Set before the sheet is handed over, because both endings ignore an alert that is not
    // queued, even if the sheet ends at once.
    m_sheetState = SheetState::queued;
    // Holding self makes a cycle: alert, window, completion, alert. It keeps the alert alive while
    // the sheet waits or shows, and lasts until an ending clears the completion.
    m_customAlertWindow->setCompletion([self, completionHandler](VLAlertButtonType::Response response) {
        self->finishWithButton(response, completionHandler);
    });
    // The sheet may also end without an answer: its parent went away before or while it
    // showed. The caller then learns 0, "no button pressed", and the alert is released.
    const std::weak_ptr<VLAlert> weakSelf = self;
    // Sheets queue per window: a view given as the parent stands for its window.
    QWidget* parentWindow = window ? window->window() : nullptr;
    Tabs::vl_beginSheet(parentWindow, alertWindow, std::function<void()>([weakSelf, completionHandler] {
        if (const std::shared_ptr<VLAlert> alert = weakSelf.lock())
            alert->sheetDidEnd(completionHandler);
    }));
}

void VLAlert::finishWithButton(
    VLAlertButtonType::Response response, const CompletionHandler& completionHandler)
{
    if (m_sheetState != SheetState::queued)
        return;
    // Clearing the completion and unregistering can each release an owner of this alert; the local
    // pointer keeps it alive to the end of the method.
    const std::shared_ptr<VLAlert> self = shared_from_this();
    // Must come before vl_endSheet: if that call runs the sheet's callback, sheetDidEnd finds the
    // state ended and does not report a second result of 0.
    m_sheetState = SheetState::ended;
    m_customAlertWindow->setCompletion({});
    Tabs::vl_endSheet(window());
    unregister();
    // Called after the sheet is told to end and the alert is unregistered. The second button
    // reports 1 + 1000 = 1001.
    if (completionHandler)
        completionHandler(VLAlertButtonType::rawValue(response) + firstButtonReturn);
}

void VLAlert::sheetDidEnd(const CompletionHandler& completionHandler)
{
    // After an answer or endSheetModal the state is ended and this callback does nothing; it
    // reports 0 only for a sheet that closed with neither.
    if (m_sheetState != SheetState::queued)
        return;
    const std::shared_ptr<VLAlert> self = shared_from_this();
    m_sheetState = SheetState::ended;
    if (m_customAlertWindow)
        m_customAlertWindow->setCompletion({});
    unregister();
    if (completionHandler)
        completionHandler(noWindowResult);
}

int VLAlert::runModal()
{
    const std::shared_ptr<VLAlert> self = shared_from_this();
    prepareWindow();
    QDialog* alertWindow = window();
    if (!alertWindow) {
        unregister();
        return noWindowResult;
    }
    WindowBackgroundMover::setMovableByWindowBackground(alertWindow, true);
    const QPointer<QDialog> dialog = alertWindow;
    // Captures the dialog and not the alert, so no cycle arises, and the QPointer turns null if
    // the dialog is destroyed. The third button makes exec return 2 + 1000 = 1002.
    m_customAlertWindow->setCompletion([dialog](VLAlertButtonType::Response response) {
        // Closes the window and ends the modal loop with the code.
        if (dialog)
            dialog->done(VLAlertButtonType::rawValue(response) + firstButtonReturn);
    });
    alertWindow->setWindowModality(Qt::ApplicationModal);
    placeForModalRun(alertWindow);
    alertWindow->setResult(noWindowResult);
    const int result = alertWindow->exec();
    m_customAlertWindow->setCompletion({});
    unregister();
    return result;
}

void VLAlert::endSheetModal()
{
    QDialog* alertWindow = window();
    if (!alertWindow)
        return;
    const std::shared_ptr<VLAlert> self = shared_from_this();
    if (m_sheetState == SheetState::queued) {
        // Marking the end here keeps sheetDidEnd from calling the caller's handler when the sheet
        // closes below.
        m_sheetState = SheetState::ended;
        m_customAlertWindow->setCompletion({});
    }
    // One still waiting for its turn leaves its queue unseen; a shown one closes.
    if (!Tabs::vl_withdrawSheet(alertWindow))
        Tabs::vl_endSheet(alertWindow);
    unregister();
}
