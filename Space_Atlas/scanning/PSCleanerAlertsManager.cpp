/*
 * Builds the alerts about purgeable space and shows them as sheets on the window. The constructor
 * fills the gaps in the environment, so the other methods use the settings and the alert factory
 * unchecked. makeAlert sets the texts for all of them; only the confirmation adds buttons, a
 * checkbox and a callback, and the rest expect no answer. Sheets do not block, so the confirmation
 * reports its outcome through the completion.
 */
#include "Space_Atlas/scanning/PSCleanerAlertsManager.h"

#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/scan/Geometrics.h"
#include "Space_Atlas/scan/Utilmod.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/textkit/StylerEscaping.h"
#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"
#include "Space_Atlas/texts/PSCleanerAlertsManagerLocalizable.h"
#include "VLCommonCocoaControls/VLAlert.h"
#include "foundation/DisplayNameCacher.h"

#include <QAbstractButton>

#include <limits>

namespace {

using Texts = PSCleanerAlertsManagerLocalizable;

QString byteCountText(std::uint64_t bytes)
{
    return Geometrics::convertToStringFromFileSize(Utilmod::signedBytes(bytes));
}

// The title of the collection action's main button ("Review & Remove").
QString actionTitle(CollectionAction action)
{
    // Without a default case the compiler can warn here when an action is added; the empty title
    // below is only for values outside the enumeration.
    switch (action) {
    case CollectionAction::remove:
        return ActionTypeContextMenuControllerLocalizable::removeActionButtonTitle();
    case CollectionAction::move:
        return ActionTypeContextMenuControllerLocalizable::moveActionButtonTitle();
    case CollectionAction::copy:
        return ActionTypeContextMenuControllerLocalizable::copyActionButtonTitle();
    }
    return {};
}

} // namespace

PSCleanerAlertsManager::PSCleanerAlertsManager(QWidget* window)
    : PSCleanerAlertsManager(window, Environment {})
{
}

PSCleanerAlertsManager::PSCleanerAlertsManager(QWidget* window, Environment environment)
    : m_window(window)
    , m_environment(std::move(environment))
{
    // Filled in once here; the settings object stays the caller's or the shared one and must
    // outlive any open sheet.
    if (!m_environment.settings)
        m_environment.settings = &RateDialogDefaults::standard();
    if (!m_environment.alertFactory)
        m_environment.alertFactory = [] { return VLAlert::create(); };
}

std::shared_ptr<VLAlert> PSCleanerAlertsManager::makeAlert(const QString& message, const QString& information)
{
    const std::shared_ptr<VLAlert> alert = m_environment.alertFactory();
    alert->setMessageText(message);
    alert->setInformativeText(information);
    return alert;
}

void PSCleanerAlertsManager::showConfirmAlertIfNeed(
    const QString& volumePath, std::uint64_t size, std::function<void(bool freeUp)> completion)
{
    RateDialogDefaults* settings = m_environment.settings;
    // With the alert turned off the completion runs before this method returns, and the answer is
    // yes. Callers must cope with both an immediate and a later call.
    if (!settings->showCleanPurgeableSpaceAlert()) {
        if (completion)
            completion(true);
        return;
    }
    const QString appName
        = m_environment.appName.isEmpty() ? PromoManager::getAppName() : m_environment.appName;
    const std::shared_ptr<VLAlert> alert = makeAlert(Texts::pscaShowConfirmAlertIfNeedM(),
        Texts::pscaShowConfirmAlertIfNeedIWithAppName(
            appName, byteCountText(size), DisplayNameCacher::fileManagerDisplayName(volumePath)));
    // The order counts: the button added first is the one that returns firstButtonReturn, which
    // the callback reads as consent.
    alert->addButtonWithTitle(Texts::pscaShowConfirmAlertIfNeedFreeUp());
    alert->addButtonWithTitle(Texts::pscaShowConfirmAlertIfNeedCancel());
    alert->setShowsSuppressionButton(true);
    // The callback is handed to the alert itself, so a strong pointer in it could keep the alert
    // alive through its own callback. It does not capture the manager either, and needs only the
    // settings.
    const std::weak_ptr<VLAlert> weakAlert = alert;
    alert->beginSheetModalForWindow(
        m_window, [weakAlert, settings, completion = std::move(completion)](int result) {
            // Kept whichever button ended the sheet: the next free-up asks no more.
            if (const std::shared_ptr<VLAlert> ended = weakAlert.lock()) {
                if (const QAbstractButton* checkbox = ended->suppressionButton();
                    checkbox && checkbox->isChecked())
                    settings->setShowCleanPurgeableSpaceAlert(false);
            }
            // Runs after the setting is stored, so a completion that asks again already meets the
            // new choice. Every button but the first counts as no.
            if (completion)
                completion(result == VLAlert::firstButtonReturn);
        });
}

void PSCleanerAlertsManager::showRecoveryResult(std::uint64_t freedSize)
{
    makeAlert(Texts::pscaShowRecoveryResultTitleFor(byteCountText(freedSize)),
        Texts::pscaShowRecoveryResultMessage())
        ->beginSheetModalForWindow(m_window, nullptr);
}

void PSCleanerAlertsManager::showError(const QString& message)
{
    // The message can hold arbitrary text, so it is escaped to appear as written and not be read
    // as styling.
    makeAlert(Texts::pscaShowErrorTitle(), StylerEscaping::escapedArgument(message))
        ->beginSheetModalForWindow(m_window, nullptr);
}

void PSCleanerAlertsManager::showUndefinedVolumeFreeSize()
{
    showError(Texts::pscaUndefinedVolumeFreeSize());
}

void PSCleanerAlertsManager::showRecoveryError(const QString& description)
{
    showError(description);
}

void PSCleanerAlertsManager::showRecoveryNotCompleted()
{
    // The same explanation as in showCanPerformAlert, but under the error title.
    showError(Texts::pscaShowCanPerformMessage());
}

void PSCleanerAlertsManager::showCanPerformAlert(CollectionAction action)
{
    // The button title is put inside a sentence, hence the lower case: "Review & Remove" becomes
    // "review & remove".
    makeAlert(
        Texts::pscaShowCanPerformTitleFor(actionTitle(action).toLower()), Texts::pscaShowCanPerformMessage())
        ->beginSheetModalForWindow(m_window, nullptr);
}
