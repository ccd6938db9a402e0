#include "Space_Atlas/scanning/ScanAccessQuestions.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/DiskAccessRestoreManager.h"
#include "Space_Atlas/access/GrantAccessAlertManager.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"
#include "VLCommonCocoaControls/VLAlert.h"

#include <QFile>
#include <QPointer>

ScanAccessQuestions::ScanAccessQuestions(CSTreeController& controller)
    : m_controller(controller)
{
}

void ScanAccessQuestions::askToRemoveMissingFolder(const QString& path)
{
    const std::shared_ptr<VLAlert> alert = m_controller.environment().alertFactory();
    alert->addButtonWithTitle(CSTreeControllerLocalizable::cannotScanTheFolderYesBtn());
    alert->addButtonWithTitle(CSTreeControllerLocalizable::cannotScanTheFolderNoBtn());
    alert->setMessageText(CSTreeControllerLocalizable::cannotScanTheFolderM());
    alert->setInformativeText(CSTreeControllerLocalizable::cannotScanTheFolderIForPath(path));
    alert->setShowsSuppressionButton(false);
    if (alert->runModal() == VLAlert::firstButtonReturn)
        m_controller.folderLists().actionRemoveFolder();
}

void ScanAccessQuestions::tellFolderTooLargeToFinish(const QString& path)
{
    const std::shared_ptr<VLAlert> alert = m_controller.environment().alertFactory();
    alert->addButtonWithTitle(CSTreeControllerLocalizable::folderTooLargeToFinishOkBtn());
    alert->setMessageText(CSTreeControllerLocalizable::folderTooLargeToFinishM());
    alert->setInformativeText(CSTreeControllerLocalizable::folderTooLargeToFinishIForPath(path));
    alert->setShowsSuppressionButton(false);
    alert->beginSheetModalForWindow(m_controller.mainWindow(), nullptr);
}

bool ScanAccessQuestions::showSomeFoldersWereNotScannedAlertForItem(FileSystemItem* item)
{
    const CSTreeController::Environment& environment = m_controller.environment();
    const AccessChecker checker(*environment.paths);
    GrantAccessAlertManager& alerts = *environment.accessAlerts;
    QWidget* window = m_controller.mainWindow();
    const QPointer<CSTreeController> guard = &m_controller;
    const auto openPreferencesOnYes = [guard](bool grant) {
        if (grant && guard)
            guard->accessQuestions().showGrantFullDiskAccess();
    };

    if (!item) {
        CModel* model = m_controller.dirwalker();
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
        if (!folders.isEmpty() && !settings->suppressSomeFoldersNotScannedAlert()) {
            alerts.showGrantAccessIn(
                window, folders, true, [openPreferencesOnYes, settings](bool grant, bool suppress) {
                    openPreferencesOnYes(grant);
                    settings->setSuppressSomeFoldersNotScannedAlert(suppress);
                });
            return true;
        }
        return false;
    }

    const QString path = item->displayPath();
    if (path.isEmpty() || !checker.shouldAskToGrantAccessForPath(path))
        return false;
    if (environment.accessRestore->isPathAccessible(path)) {
        alerts.showRescanAdviceAfterGrantingAccessIn(window, [guard](bool rescan) {
            if (rescan && guard && !guard->isProcessing())
                guard->startAction();
        });
    } else {
        alerts.showGrantAccessIn(window, { path }, false,
            [openPreferencesOnYes](bool grant, bool) { openPreferencesOnYes(grant); });
    }
    return true;
}

void ScanAccessQuestions::showGrantFullDiskAccess()
{
    if (m_controller.environment().showGrantFullDiskAccess)
        m_controller.environment().showGrantFullDiskAccess();
}
