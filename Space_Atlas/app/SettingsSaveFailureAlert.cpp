/*
 * Turns a report of unsaved settings into one modal alert with a single button, built by a factory
 * that the constructor settles once.
 */
#include "Space_Atlas/app/SettingsSaveFailureAlert.h"

#include "Space_Atlas/texts/SettingsSaveFailureLocalizable.h"
#include "VLCommonCocoaControls/VLAlert.h"

// An empty std::function throws when called, so the default goes in here and later calls need no
// check.
SettingsSaveFailureAlert::SettingsSaveFailureAlert(AlertFactory alertFactory)
    : m_alertFactory(alertFactory ? std::move(alertFactory) : AlertFactory([] { return VLAlert::create(); }))
{
}

void SettingsSaveFailureAlert::userDefaultsCannotSave(const QString& filePath, const QString& reason)
{
    using Texts = SettingsSaveFailureLocalizable;
    const std::shared_ptr<VLAlert> alert = m_alertFactory();
    // A factory may answer null; the report is then dropped without a word to the user.
    if (!alert)
        return;
    alert->setMessageText(Texts::settingsCannotBeSavedM());
    alert->setInformativeText(Texts::settingsCannotBeSavedIForPath(filePath, reason));
    alert->addButtonWithTitle(Texts::settingsCannotBeSavedOkBtn());
    alert->runModal();
}
