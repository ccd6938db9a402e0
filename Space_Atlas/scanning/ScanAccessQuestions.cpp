/*
 * Picks and shows the alert that fits a problem met by a walk, and acts on the answer. Most alerts
 * are sheets that answer later, so their callbacks hold a guarded pointer and do nothing once this
 * object is gone; only the question about a missing folder blocks. A yes leads to the access
 * preferences, to a rescan of the selected row or to removal from the folder lists. The
 * environment's paths, alerts, settings and restore manager are used unchecked and must be filled
 * in beforehand.
 */
#include "Space_Atlas/scanning/ScanAccessQuestions.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/DiskAccessRestoreManager.h"
#include "Space_Atlas/access/GrantAccessAlertManager.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scanning/ScanEnvironment.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/ScanSharedState.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"
#include "VLCommonCocoaControls/VLAlert.h"

#include <QFile>
#include <QPointer>

ScanAccessQuestions::ScanAccessQuestions(const ScanEnvironment& environment, const ScanSharedState& state,
    ScanFolderLists& folders, std::function<void()> rescanSelectedRow)
    : m_environment(environment)
    , m_state(state)
    , m_folders(folders)
    , m_rescanSelectedRow(std::move(rescanSelectedRow))
{
}

// The path only fills the text. The removal works on the selected row, so the missing folder must
// be the one selected, and the modal run holds the caller until the answer is in.
void ScanAccessQuestions::askToRemoveMissingFolder(const QString& path)
{
    const std::shared_ptr<VLAlert> alert = m_environment.alertFactory();
    alert->addButtonWithTitle(CSTreeControllerLocalizable::cannotScanTheFolderYesBtn());
    alert->addButtonWithTitle(CSTreeControllerLocalizable::cannotScanTheFolderNoBtn());
    alert->setMessageText(CSTreeControllerLocalizable::cannotScanTheFolderM());
    alert->setInformativeText(CSTreeControllerLocalizable::cannotScanTheFolderIForPath(path));
    alert->setShowsSuppressionButton(false);
    if (alert->runModal() == VLAlert::firstButtonReturn)
        m_folders.actionRemoveFolder();
}

void ScanAccessQuestions::tellFolderTooLargeToFinish(const QString& path)
{
    const std::shared_ptr<VLAlert> alert = m_environment.alertFactory();
    alert->addButtonWithTitle(CSTreeControllerLocalizable::folderTooLargeToFinishOkBtn());
    alert->setMessageText(CSTreeControllerLocalizable::folderTooLargeToFinishM());
    alert->setInformativeText(CSTreeControllerLocalizable::folderTooLargeToFinishIForPath(path));
    alert->setShowsSuppressionButton(false);
    alert->beginSheetModalForWindow(m_state.window, nullptr);
}

bool ScanAccessQuestions::showSomeFoldersWereNotScannedAlertForItem(FileSystemItem* item)
{
    const ScanEnvironment& environment = m_environment;
    const AccessChecker checker(*environment.paths);
    GrantAccessAlertManager& alerts = *environment.accessAlerts;
    QWidget* window = m_state.window;
    const QPointer<ScanAccessQuestions> guard = this;
    const auto openPreferencesOnYes = [guard](bool grant) {
        if (grant && guard)
            guard->showGrantFullDiskAccess();
    };

    // The end of a walk. A denied root is asked about first and alone, since the list of
    // unreadable folders inside it matters only when the root itself could be read.
    if (!item) {
        const CModel* model = m_state.model.get();
        const std::shared_ptr<FolderSystemItem> root = model ? model->getRootItem() : nullptr;
        if (!root)
            return false;
        // The protected folders and the alerts are text.
        const QString rootPath = QFile::decodeName(root->getFullPath());
        if (root->accessDenied() && checker.shouldAskToGrantAccessForPath(rootPath)) {
            alerts.showGrantAccessRequiredToScanIn(window, root->isVol(), rootPath, openPreferencesOnYes);
            return true;
        }
        const QStringList folders = checker.inaccessibleFoldersIn(*root);
        RateDialogDefaults* settings = environment.settings;
        // The user's choice to suppress silences only this list; a denied root and a folder opened
        // by hand still bring up their alerts.
        if (!folders.isEmpty() && !settings->suppressSomeFoldersNotScannedAlert()) {
            alerts.showGrantAccessIn(
                window, folders, true, [openPreferencesOnYes, settings](bool grant, bool suppress) {
                    openPreferencesOnYes(grant);
                    // Stored whether or not access is granted, so refusing and suppressing in one
                    // go is enough to end the question.
                    settings->setSuppressSomeFoldersNotScannedAlert(suppress);
                });
            return true;
        }
        return false;
    }

    const QString path = item->displayPath();
    if (path.isEmpty() || !checker.shouldAskToGrantAccessForPath(path))
        return false;
    // The walk could not read the folder but it is readable now, so access came later and the tree
    // is out of date. Only a rescan helps, not another grant.
    if (environment.accessRestore->isPathAccessible(path)) {
        alerts.showRescanAdviceAfterGrantingAccessIn(window, [guard](bool rescan) {
            if (rescan && guard && guard->m_rescanSelectedRow)
                guard->m_rescanSelectedRow();
        });
    } else {
        // Asks for this one folder without offering suppression, so the second answer is ignored.
        alerts.showGrantAccessIn(window, { path }, false,
            [openPreferencesOnYes](bool grant, bool) { openPreferencesOnYes(grant); });
    }
    return true;
}

void ScanAccessQuestions::showGrantFullDiskAccess()
{
    // The opener is optional; without one a yes has no effect.
    if (m_environment.showGrantFullDiskAccess)
        m_environment.showGrantFullDiskAccess();
}
