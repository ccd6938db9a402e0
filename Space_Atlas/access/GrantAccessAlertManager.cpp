/*
 * Shows three sheet alerts that share one shape: a first button that acts, a second one for later,
 * a message and further information. makeAlert builds each of them, the public methods pick the
 * texts and begin the sheet, and the lambda given to the sheet turns its result code into a yes or
 * no for the caller's completion. An empty completion is allowed and simply skipped.
 */
#include "Space_Atlas/access/GrantAccessAlertManager.h"

#include "Space_Atlas/access/GrantAccessAlertManagerLocalizable.h"
#include "VLCommonCocoaControls/VLAlert.h"

#include <QAbstractButton>

using Texts = GrantAccessAlertManagerLocalizable;

GrantAccessAlertManager& GrantAccessAlertManager::shared()
{
    static GrantAccessAlertManager manager;
    return manager;
}

GrantAccessAlertManager::GrantAccessAlertManager(AlertFactory factory)
    : m_factory(std::move(factory))
{
}

std::shared_ptr<VLAlert> GrantAccessAlertManager::makeAlert(
    const QString& firstButton, const QString& message, const QString& information)
{
    // A factory has to return an alert: the pointer is used at once.
    std::shared_ptr<VLAlert> alert = m_factory ? m_factory() : VLAlert::create();
    // The order of the buttons carries meaning: the lambdas compare with firstButtonReturn, so the
    // acting button must be added first.
    alert->addButtonWithTitle(firstButton);
    alert->addButtonWithTitle(Texts::gaamshowRescanAdviceAfterGrantingAccessLaterBtn());
    alert->setMessageText(message);
    alert->setInformativeText(information);
    return alert;
}

void GrantAccessAlertManager::showRescanAdviceAfterGrantingAccessIn(
    QWidget* window, std::function<void(bool rescan)> completion)
{
    const std::shared_ptr<VLAlert> alert = makeAlert(
        Texts::gaamshowRescanAdviceAfterGrantingAccessRescanBtn(),
        Texts::gaamshowRescanAdviceAfterGrantingAccessM(), Texts::gaamshowRescanAdviceAfterGrantingAccessI());
    alert->beginSheetModalForWindow(window, [completion = std::move(completion)](int result) {
        if (completion)
            completion(result == VLAlert::firstButtonReturn);
    });
}

void GrantAccessAlertManager::showGrantAccessRequiredToScanIn(
    QWidget* window, bool isVolume, const QString& path, std::function<void(bool grant)> completion)
{
    // isVolume picks message and information together, so the two texts speak of the same kind of
    // place; the buttons do not change.
    const std::shared_ptr<VLAlert> alert = makeAlert(Texts::gaamShowGrantAccessRequiredToScanGrantAccessBtn(),
        isVolume ? Texts::gaamShowGrantAccessRequiredToScanMVolume()
                 : Texts::gaamShowGrantAccessRequiredToScanMFolder(),
        isVolume ? Texts::gaamShowGrantAccessRequiredToScanIVolumeForName(path)
                 : Texts::gaamShowGrantAccessRequiredToScanIFolderForName(path));
    alert->beginSheetModalForWindow(window, [completion = std::move(completion)](int result) {
        if (completion)
            completion(result == VLAlert::firstButtonReturn);
    });
}

void GrantAccessAlertManager::showGrantAccessIn(QWidget* window, const QStringList& notScannedFolders,
    bool showSuppress, std::function<void(bool grant, bool suppress)> completion)
{
    // The whole list becomes one argument: "~/Desktop" and "~/Documents" give a string of two
    // lines. With a single folder it is just that path.
    const QString list = notScannedFolders.join(QLatin1Char('\n'));
    const bool one = notScannedFolders.size() == 1;
    const std::shared_ptr<VLAlert> alert = makeAlert(Texts::gaamShowGrantAccessRequiredToScanGrantAccessBtn(),
        one ? Texts::gaamShowGrantAccessMOneFolder() : Texts::gaamShowGrantAccessManyFoldersM(),
        one ? Texts::gaamShowGrantAccessIOneFolderForPath(list)
            : Texts::gaamShowGrantAccessIManyFolderForPath(list));
    alert->setShowsSuppressionButton(showSuppress);
    // The lambda holds the alert weakly; a shared pointer would form a cycle if the alert keeps
    // its callback.
    const std::weak_ptr<VLAlert> weakAlert = alert;
    alert->beginSheetModalForWindow(window, [weakAlert, completion = std::move(completion)](int result) {
        // Stays false when the alert is gone or has no suppression checkbox.
        bool suppress = false;
        if (const std::shared_ptr<VLAlert> ended = weakAlert.lock()) {
            if (const QAbstractButton* checkbox = ended->suppressionButton())
                suppress = checkbox->isChecked();
        }
        if (completion)
            completion(result == VLAlert::firstButtonReturn, suppress);
    });
}
