#include "Space_Atlas/scanning/CSTreeController.h"

#include "Space_Atlas/access/AccessChecker.h"
#include "Space_Atlas/access/DiskAccessRestoreManager.h"
#include "Space_Atlas/access/GrantAccessAlertManager.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/scan/BiggestFilesScanList.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/MountedVolumes.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/ExtraToolsPanelPresenter.h"
#include "Space_Atlas/scanning/ExtraToolsPanelViewController.h"
#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/texts/CSTreeControllerLocalizable.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/VLAlert.h"
#include "foundation/FinderReveal.h"
#include "foundation/Scheduler.h"
#include "platform/MountWatcher.h"
#include "platform/NotificationCenter.h"
#include "platform/Sound.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The diagram's view of this controller. Its getProcessingVol answers text, the volume
// list's an optional: one class cannot answer both under the same name.
class DiagramSide : public DiagramTreeController {
public:
    explicit DiagramSide(CSTreeController& controller)
        : m_controller(controller)
    {
    }
    QString getProcessingVol() const override { return m_controller.getProcessingVol().value_or(QString()); }
    void doScanFolder(const QString& path) override { m_controller.doScanFolder(path); }
    // A click on the unscanned sector rescans through the same road as the row's buttons.
    void stopAction() override { m_controller.stopAction(); }
    void startAction() override { m_controller.startAction(); }
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems) override
    {
        return m_controller.updateAllAfterRemovingFiles(paths, resItems);
    }
    bool updateAllAfterCreatingFiles(
        const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems) override
    {
        return m_controller.updateAllAfterCreatingFiles(items, folder, resItems);
    }
    void fileOperationDidSettle() override { m_controller.refreshSelectedRowInfo(); }

private:
    CSTreeController& m_controller;
};

// A tree folder as a diagram root, sharing ownership of its tree.
std::shared_ptr<VolumeFolderProtocol> asRoot(const std::shared_ptr<FolderSystemItem>& folder)
{
    return std::shared_ptr<VolumeFolderProtocol>(folder, static_cast<VolumeFolderProtocol*>(folder.get()));
}

} // namespace

CSTreeController::CSTreeController(QObject* parent)
    : CSTreeController(Environment(), parent)
{
}

CSTreeController::CSTreeController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_diagramSide(std::make_shared<DiagramSide>(*this))
{
    Environment& env = m_environment;
    if (!env.scheduler)
        env.scheduler = &Scheduler::mainQueue();
    if (!env.defaults)
        env.defaults = &platform::UserDefaults::standard();
    if (!env.settings)
        env.settings = &RateDialogDefaults::standard();
    if (!env.accessAlerts)
        env.accessAlerts = &GrantAccessAlertManager::shared();
    if (!env.accessRestore)
        env.accessRestore = &DiskAccessRestoreManager::sharedManager();
    if (!env.paths)
        env.paths = &PathsGenerator::GetInstance();
    if (!env.alertFactory)
        env.alertFactory = [] { return VLAlert::create(); };
    if (!env.chooseFolder) {
        env.chooseFolder = [](QWidget* window) -> std::optional<QString> {
            const QString folder
                = QFileDialog::getExistingDirectory(window, QStringLiteral("Select folder to scan"));
            if (folder.isEmpty())
                return std::nullopt;
            return folder;
        };
    }
}

CSTreeController::~CSTreeController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_scanningStateObserver)
        m_scanningStateObserver->isScanning().removeWithListener(this);
    // Cancels the walks and waits for their threads; their late reports find no controller.
    m_dirwalker.reset();
}

Scheduler& CSTreeController::scheduler() const
{
    return *m_environment.scheduler;
}

// MARK: outlets

void CSTreeController::setVolumesController(VolumesTableController* controller)
{
    m_mVolsController = controller;
    if (controller)
        controller->setScanController(WeakReference<VolumesTableScanController>(this));
}

void CSTreeController::setFoldersControllers(
    std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents)
{
    m_mFFoldersController = std::move(favourites);
    m_mRecentsController = std::move(recents);
}

void CSTreeController::setDockProgress(PMProgressIndicator* indicator)
{
    m_dockProgress = indicator;
    if (indicator) {
        indicator->setMaxValue(dockFullValue);
        // Shown from the start of a walk to its end.
        if (!m_unendedWalk)
            indicator->stopAnimation();
    }
}

void CSTreeController::setSpinner(VCGProgressIndicator* spinner)
{
    m_pVertelka = spinner;
}

void CSTreeController::setStatusField(QLabel* status)
{
    m_mStatus = status;
    if (status && !m_unendedWalk)
        status->hide();
}

void CSTreeController::setNoScannedStateController(std::shared_ptr<ScanOverview> overview)
{
    m_noScannedStateController = std::move(overview);
}

ExtraToolsPanelPresenter* CSTreeController::extraToolPanel() const
{
    return m_extraToolPanel;
}

VolumesTableController* CSTreeController::volumesController() const
{
    return m_mVolsController;
}

std::shared_ptr<TopLevelItem> CSTreeController::selectedRow() const
{
    return m_mVolsController ? m_mVolsController->getObjectForSelectedRow() : nullptr;
}

// MARK: start-up

void CSTreeController::awakeFromNib()
{
    if (m_awake)
        return;
    m_awake = true;
    m_stateSaverManager = std::make_shared<StateSaverManager>();
    m_scanningStateObserver = std::make_shared<ScanningStateObserver>();
    if (m_supportBtnsContainer) {
        m_extraToolPanel = new ExtraToolsPanelPresenter(m_environment.showSupportDialog, this);
        m_extraToolPanel->addTo(m_supportBtnsContainer);
    }

    if (!m_dirwalker) {
        initPrefParameters();
        m_dirwalker = std::make_unique<CModel>(WeakReference<ScanningInfoObserver>(m_scanningStateObserver));
        if (m_environment.volumes)
            m_dirwalker->setVolumeSource(m_environment.volumes);
        if (m_environment.purgeableEstimate)
            m_dirwalker->setPurgeableSpaceEstimate(m_environment.purgeableEstimate);
        m_dirwalker->enumerateVolumes();
        fillVolumesTable(true);
    }

    // The system's mounts; a volume source given from outside reports its own changes.
    if (!m_environment.volumes) {
        auto* watcher = new platform::MountWatcher(this);
        connect(watcher, &platform::MountWatcher::mountsChanged, this, &CSTreeController::mountsChanged);
    }

    platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
    const CModel* model = m_dirwalker.get();
    center.addObserver(
        QString::fromLatin1(CModel::updateProgressNotification), this,
        [this](const platform::Notification& notification) { updateProgress(notification); }, model);
    center.addObserver(
        QString::fromLatin1(CModel::finishWalkingNotification), this,
        [this](const platform::Notification& notification) { walkfinished(notification); }, model);
    center.addObserver(
        QString::fromLatin1(CModel::walkingCanceledNotification), this,
        [this](const platform::Notification& notification) { walkcanceled(notification); }, model);
    center.addObserver(QStringLiteral("applicationWillTerminate"), this,
        [this](const platform::Notification&) { SavePrefParameters(); });

    scheduleVolumeRefresh(firstVolumeRefreshMilliseconds);

    if (m_mainWindow) {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
    m_scanningStateObserver->isScanning().addWithListener(WeakReference<ObservableBooleanListener>(this));
}

void CSTreeController::initPrefParameters()
{
    if (m_mFFoldersController && !m_mFFoldersController->initFromPreferences())
        m_mFFoldersController->initFolderListByDefault();
    if (m_mRecentsController && !m_mRecentsController->initFromPreferences())
        m_mRecentsController->initFolderListByDefault();
}

void CSTreeController::SavePrefParameters()
{
    if (m_mFFoldersController)
        m_mFFoldersController->saveToPreferences();
    if (m_mRecentsController)
        m_mRecentsController->saveToPreferences();
}

// MARK: starting and stopping

void CSTreeController::startAction()
{
    performStartAction();
}

void CSTreeController::onScanBegin()
{
    platform::UserDefaults& defaults = *m_environment.defaults;
    if (!defaults.contains(firstScanDateKey))
        defaults.setDate(firstScanDateKey, QDateTime::currentDateTime());
}

void CSTreeController::performStartAction()
{
    startWalkOfPath(m_mVolsController ? m_mVolsController->getSelectedVolume() : QString());
}

void CSTreeController::startWalkOfPath(const QString& path)
{
    onScanBegin();
    if (isProcessing() || !m_dirwalker)
        return;

    const std::shared_ptr<ScanDiagram> radial = diagram();
    VolumeFolderProtocol* shownRoot = radial ? radial->rootItem() : nullptr;
    if (m_stateSaverManager)
        m_stateSaverManager->resetForRoot(shownRoot);
    const bool shownRootWasScanned = shownRoot && shownRoot->isScanned();

    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        askToRemoveMissingFolder(path);
        return;
    }

    // A stopped walk whose end never came (a newer walk supersedes it): its row is cancelled.
    if (m_unendedWalk && m_walkRoot && m_mVolsController)
        m_mVolsController->setScannedRootInfo(m_walkRoot, TopLevelItemScanningState::cancelled);

    initstart();
    initSizeCaptions(path);
    const std::shared_ptr<FolderSystemItem> root = m_dirwalker->StartWalkWithPath(path,
        std::uint64_t(std::max<std::int64_t>(m_nvoloc, 0)), WeakReference<BiggestFilesScanFeed>(m_biggestVC));
    m_unendedWalk = m_dirwalker->currentWalk();
    m_walkRoot = root;
    m_finishingWalk.reset();
    ++m_finishGeneration;

    if (const std::shared_ptr<BiggestFilesScanList> biggest = m_biggestVC.lock())
        biggest->InitScanning(root);
    if (radial)
        radial->setRoot(asRoot(root), true, true);
    if (m_mVolsController)
        m_mVolsController->setScannedRootInfo(root, TopLevelItemScanningState::scanning);
    if (radial)
        radial->StartAnimation();
    if (m_mVolsController)
        m_mVolsController->reloadData(true);
    if (m_noScannedStateController) {
        if (shownRootWasScanned)
            m_noScannedStateController->updateWithItem(root.get(), true);
        else
            m_noScannedStateController->animateSwitchToScannedStateWithItem(root.get());
    }
}

void CSTreeController::askToRemoveMissingFolder(const QString& path)
{
    const std::shared_ptr<VLAlert> alert = m_environment.alertFactory();
    alert->addButtonWithTitle(CSTreeControllerLocalizable::cannotScanTheFolderYesBtn());
    alert->addButtonWithTitle(CSTreeControllerLocalizable::cannotScanTheFolderNoBtn());
    alert->setMessageText(CSTreeControllerLocalizable::cannotScanTheFolderM());
    alert->setInformativeText(CSTreeControllerLocalizable::cannotScanTheFolderIForPath(path));
    alert->setShowsSuppressionButton(false);
    if (alert->runModal() == VLAlert::firstButtonReturn)
        actionRemoveFolder();
}

void CSTreeController::tellFolderTooLargeToFinish(const QString& path)
{
    const std::shared_ptr<VLAlert> alert = m_environment.alertFactory();
    alert->addButtonWithTitle(CSTreeControllerLocalizable::folderTooLargeToFinishOkBtn());
    alert->setMessageText(CSTreeControllerLocalizable::folderTooLargeToFinishM());
    alert->setInformativeText(CSTreeControllerLocalizable::folderTooLargeToFinishIForPath(path));
    alert->setShowsSuppressionButton(false);
    alert->beginSheetModalForWindow(m_mainWindow, nullptr);
}

void CSTreeController::initstart()
{
    if (m_pVertelka)
        m_pVertelka->startAnimation();
    m_nposition = 0;
    // The count beside the spinner is the new walk's, shown from its first progress.
    if (m_mStatus) {
        m_mStatus->clear();
        m_mStatus->show();
    }
    m_lastGeneralInfoUpdateDate.reset();
    m_dirwalker->ClearResultsTree();
    if (m_dockProgress) {
        m_dockProgress->setDoubleValue(m_dockProgress->minValue());
        m_dockProgress->setDrawDockProgress(true);
        m_dockProgress->setIndeterminate(!dynamic_cast<const VolumeItem*>(selectedRow().get()));
        m_dockProgress->startAnimation();
    }
    const std::uint64_t generation = ++m_progressGeneration;
    const QPointer<CSTreeController> guard = this;
    scheduler().after(firstProgressDelayMilliseconds, [guard, generation] {
        if (guard && generation == guard->m_progressGeneration && guard->m_unendedWalk)
            guard->updateProgressDelay(*guard->m_unendedWalk);
    });
}

void CSTreeController::initSizeCaptions(const QString& path)
{
    // A folder keeps the occupied size of the last volume scanned (0 before any).
    for (const std::shared_ptr<VolumeItem>& volume : m_dirwalker->getVolumesInfo()) {
        if (volume && volume->getPath() == path) {
            m_nvoloc = volume->getsize() - volume->getfsize();
            return;
        }
    }
}

void CSTreeController::stopAction()
{
    if (m_dirwalker)
        m_dirwalker->StopWalking();
}

void CSTreeController::toggleStartStopScan()
{
    if (isProcessing())
        stopAction();
    else
        startAction();
}

void CSTreeController::leftPanelScanSelectedItem()
{
    if (!isProcessing())
        startAction();
}

void CSTreeController::startScanRootVolume()
{
    if (m_mVolsController)
        m_mVolsController->selectVolumeByNameOrAny(QStringLiteral("/"));
    startAction();
}

void CSTreeController::startHomeFolder()
{
    if (m_mVolsController)
        m_mVolsController->selectHomeFolder();
    startAction();
}

void CSTreeController::softStartHomeFolder(bool soft)
{
    if (!soft) {
        startHomeFolder();
        return;
    }
    const std::shared_ptr<TopLevelItem> home
        = m_mVolsController ? m_mVolsController->selectHomeFolder() : nullptr;
    if (home && !home->isScanned())
        startAction();
}

std::optional<QString> CSTreeController::getProcessingVol() const
{
    return m_dirwalker ? m_dirwalker->startPath() : std::nullopt;
}

// MARK: progress and the end of a walk

bool CSTreeController::isCurrentWalk(std::uint64_t walk) const
{
    return m_dirwalker && m_unendedWalk == walk && m_dirwalker->currentWalk() == walk;
}

void CSTreeController::updateProgressDelay(std::uint64_t walk)
{
    if (!isCurrentWalk(walk))
        return;
    const std::shared_ptr<FolderSystemItem> root = m_dirwalker->getRootItem();
    if (const std::shared_ptr<ScanDiagram> radial = diagram())
        radial->UpdateRadialStructureDuringProcessByRoot(root.get());
    refreshHeaderIfDue(root);
}

void CSTreeController::updateProgress(const platform::Notification& notification)
{
    const WalkReport report = CModel::reportOf(notification);
    const std::uint64_t walk = report.walk;
    if (!isCurrentWalk(walk))
        return;
    ++m_nposition;
    m_mdProgress = double(report.countedSize);
    if (m_nvoloc >= 1) {
        if (m_dockProgress)
            m_dockProgress->setDoubleValue(std::trunc(m_mdProgress / double(m_nvoloc) * dockFullValue));
        if (m_mStatus)
            m_mStatus->setNum(int(m_nposition));
    }
    const std::shared_ptr<FolderSystemItem> root = m_dirwalker->getRootItem();
    // The diagram grows on a later turn of the main queue, not inside the notification.
    const QPointer<CSTreeController> guard = this;
    scheduler().async([guard, root, walk] {
        if (!guard || !guard->isCurrentWalk(walk))
            return;
        if (const std::shared_ptr<ScanDiagram> radial = guard->diagram())
            radial->UpdateRadialStructureDuringProcessByRoot(root.get());
    });
    refreshHeaderIfDue(root);
}

void CSTreeController::refreshHeaderIfDue(const std::shared_ptr<FolderSystemItem>& root)
{
    const qint64 now = scheduler().nowMilliseconds();
    if (m_lastGeneralInfoUpdateDate && now - *m_lastGeneralInfoUpdateDate <= headerRefreshMilliseconds)
        return;
    const std::shared_ptr<TopLevelItem> row = selectedRow();
    if (row && root && m_noScannedStateController && row->getFullPath() == root->getFullPath())
        m_noScannedStateController->refreshItemInfoWithTopLevelItem(*row);
    m_lastGeneralInfoUpdateDate = now;
}

void CSTreeController::walkfinished(const platform::Notification& notification)
{
    const std::uint64_t walk = CModel::reportOf(notification).walk;
    if (!isCurrentWalk(walk) || m_finishingWalk)
        return;
    cancelProgressRefreshes();
    m_finishValue = m_dockProgress ? m_dockProgress->doubleValue() : 0.0;
    if (m_finishValue == dockFullValue) {
        walkEnd(true, walk);
        return;
    }
    // The bar runs to full in steps before the walk is reported finished.
    m_finishingWalk = walk;
    const std::uint64_t generation = ++m_finishGeneration;
    const QPointer<CSTreeController> guard = this;
    scheduler().after(finishTickMilliseconds, [guard, walk, generation] {
        if (guard)
            guard->finishTick(walk, generation);
    });
}

void CSTreeController::finishTick(std::uint64_t walk, std::uint64_t generation)
{
    if (generation != m_finishGeneration || m_finishingWalk != walk)
        return;
    m_finishValue = std::max(m_finishValue + finishStep, finishStartValue);
    if (m_finishValue > dockFullValue) {
        m_finishingWalk.reset();
        walkEnd(true, walk);
        m_finishValue = dockFullValue;
        if (m_dockProgress)
            m_dockProgress->setDoubleValue(m_finishValue);
        return;
    }
    if (m_dockProgress)
        m_dockProgress->setDoubleValue(m_finishValue);
    const QPointer<CSTreeController> guard = this;
    scheduler().after(finishTickMilliseconds, [guard, walk, generation] {
        if (guard)
            guard->finishTick(walk, generation);
    });
}

void CSTreeController::walkcanceled(const platform::Notification& notification)
{
    const WalkReport report = CModel::reportOf(notification);
    const std::uint64_t walk = report.walk;
    if (!isCurrentWalk(walk))
        return;
    cancelProgressRefreshes();
    // Before the end's own questions: the access sheets queue behind it.
    if (report.outOfMemory) {
        if (const std::shared_ptr<FolderSystemItem> root = m_dirwalker->getRootItem())
            tellFolderTooLargeToFinish(QFile::decodeName(root->getFullPath()));
    }
    walkEnd(false, walk);
}

void CSTreeController::walkEnd(bool finished, std::uint64_t walk)
{
    // Only the current walk ends here, and only once: a late report of a replaced walk
    // changes nothing.
    if (!isCurrentWalk(walk))
        return;
    m_unendedWalk.reset();
    m_finishingWalk.reset();
    ++m_finishGeneration;
    cancelProgressRefreshes();
    const std::shared_ptr<ScanDiagram> radial = diagram();
    if (radial)
        radial->StopAnimation();
    m_dirwalker->setStartPath(std::nullopt);
    if (m_dockProgress) {
        m_dockProgress->setDrawDockProgress(false);
        m_dockProgress->setDoubleValue(m_dockProgress->minValue());
        m_dockProgress->stopAnimation();
    }
    if (m_pVertelka)
        m_pVertelka->stopAnimation();
    // The count belongs to the walk, not to any row: it leaves with the spinner.
    if (m_mStatus) {
        m_mStatus->hide();
        m_mStatus->clear();
    }

    const std::shared_ptr<FolderSystemItem> root = m_dirwalker->getRootItem();
    m_walkRoot.reset();
    if (root)
        root->initSizesByLevels();
    if (const std::shared_ptr<BiggestFilesScanList> biggest = m_biggestVC.lock())
        biggest->StopScanning();
    // The rows' cells are made at the reload: the row's new state comes first.
    if (m_mVolsController && root)
        m_mVolsController->setScannedRootInfo(
            root, finished ? TopLevelItemScanningState::finished : TopLevelItemScanningState::cancelled);
    if (m_mVolsController)
        m_mVolsController->reloadData(true);
    showSomeFoldersWereNotScannedAlertForItem(nullptr);

    if (const std::shared_ptr<ScanCollection> selected = collection(); selected && root) {
        QByteArrayList paths;
        if (selected->getPathsArray(paths))
            root->updateAddedItemsToCollection(paths);
    }
    const std::shared_ptr<TopLevelItem> row = selectedRow();
    if (row && root && row->getFullPath() == root->getFullPath())
        setRootForRadial(asRoot(root), row);
    if (radial)
        radial->applyRootForLists();
    SavePrefParameters();
    if (m_environment.settings->playSoundOnTheFinishOfScanning())
        platform::Sound::play(finishSoundName);
}

void CSTreeController::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (m_dirwalker) {
        for (const std::shared_ptr<VolumeItem>& row : m_dirwalker->getVolumesInfo())
            if (row)
                row->updateAddedItemsToCollection(paths);
    }
    if (m_mRecentsController)
        m_mRecentsController->updateAddedItemsToCollection(paths);
    if (m_mFFoldersController)
        m_mFFoldersController->updateAddedItemsToCollection(paths);
}

void CSTreeController::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    if (paths.isEmpty())
        return;
    if (m_dirwalker) {
        for (const std::shared_ptr<VolumeItem>& row : m_dirwalker->getVolumesInfo())
            if (row)
                row->updateRemovedItemsInCollection(paths);
    }
    if (m_mRecentsController)
        m_mRecentsController->updateRemovedItemsInCollection(paths);
    if (m_mFFoldersController)
        m_mFFoldersController->updateRemovedItemsInCollection(paths);
}

bool CSTreeController::updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    bool changed = false;
    // Each volume row cuts all the removed items out of its scan in one call, so every
    // cut item is made once.
    if (m_dirwalker) {
        for (const std::shared_ptr<VolumeItem>& row : m_dirwalker->getVolumesInfo())
            changed = (row && row->updateRemovingItemsByPaths(paths, resItems)) || changed;
    }
    // The folder lists save themselves when a listed folder was removed.
    if (m_mRecentsController)
        changed = m_mRecentsController->updateAllAfterRemovingFiles(paths, resItems) || changed;
    if (m_mFFoldersController)
        changed = m_mFFoldersController->updateAllAfterRemovingFiles(paths, resItems) || changed;
    if (changed)
        fillVolumesTable(false);
    return changed;
}

bool CSTreeController::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems)
{
    bool changed = false;
    if (m_dirwalker) {
        for (const std::shared_ptr<VolumeItem>& row : m_dirwalker->getVolumesInfo())
            changed = (row && row->addFileItems(items, folder, resItems)) || changed;
    }
    if (m_mRecentsController)
        changed = m_mRecentsController->updateAllAfterCreatingFiles(items, folder, resItems) || changed;
    if (m_mFFoldersController)
        changed = m_mFFoldersController->updateAllAfterCreatingFiles(items, folder, resItems) || changed;
    if (changed)
        fillVolumesTable(false);
    return changed;
}

// MARK: access questions

bool CSTreeController::showSomeFoldersWereNotScannedAlertForItem(FileSystemItem* item)
{
    const AccessChecker checker(*m_environment.paths);
    GrantAccessAlertManager& alerts = *m_environment.accessAlerts;
    const QPointer<CSTreeController> guard = this;
    const auto openPreferencesOnYes = [guard](bool grant) {
        if (grant && guard)
            guard->showGrantFullDiskAccess();
    };

    if (!item) {
        const std::shared_ptr<FolderSystemItem> root = m_dirwalker ? m_dirwalker->getRootItem() : nullptr;
        if (!root)
            return false;
        // The protected folders and the alerts are text.
        const QString rootPath = QFile::decodeName(root->getFullPath());
        if (root->accessDenied() && checker.shouldAskToGrantAccessForPath(rootPath)) {
            alerts.showGrantAccessRequiredToScanIn(
                m_mainWindow, root->isVol(), rootPath, openPreferencesOnYes);
            return true;
        }
        const QStringList folders = checker.inaccessibleFoldersIn(*root);
        RateDialogDefaults* settings = m_environment.settings;
        if (!folders.isEmpty() && !settings->suppressSomeFoldersNotScannedAlert()) {
            alerts.showGrantAccessIn(
                m_mainWindow, folders, true, [openPreferencesOnYes, settings](bool grant, bool suppress) {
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
    if (m_environment.accessRestore->isPathAccessible(path)) {
        alerts.showRescanAdviceAfterGrantingAccessIn(m_mainWindow, [guard](bool rescan) {
            if (rescan && guard && !guard->isProcessing())
                guard->performStartAction();
        });
    } else {
        alerts.showGrantAccessIn(m_mainWindow, { path }, false,
            [openPreferencesOnYes](bool grant, bool) { openPreferencesOnYes(grant); });
    }
    return true;
}

bool CSTreeController::outlineListConrtollerWantsToShowGrantAccessDialogueFor(
    OutlineListConrtoller&, FolderSystemItem& folder)
{
    return showSomeFoldersWereNotScannedAlertForItem(&folder);
}

void CSTreeController::moveFocusToMenu()
{
    if (VolumesTableView* table = m_mVolsController ? m_mVolsController->getTableView() : nullptr)
        table->setFocus(Qt::TabFocusReason);
}

void CSTreeController::showGrantFullDiskAccess()
{
    if (m_environment.showGrantFullDiskAccess)
        m_environment.showGrantFullDiskAccess();
}

// MARK: folder commands

void CSTreeController::doScanFolder(const QString& path, bool start)
{
    if (!m_dirwalker || !m_mVolsController)
        return;
    QString rowPath;
    if (const std::shared_ptr<VolumeItem> volume = m_dirwalker->getVolumeItemWithPath(path)) {
        rowPath = volume->getPath();
    } else if (m_mFFoldersController && m_mFFoldersController->getFolderItemByPath(path)) {
        rowPath = path;
    } else {
        const std::shared_ptr<FolderItem> row
            = m_mRecentsController ? m_mRecentsController->addFolderToList(path, true) : nullptr;
        if (!row)
            return;
        m_mRecentsController->saveToPreferences();
        fillVolumesTable(false);
        rowPath = row->getPath();
    }
    // The list shows the path's row as the chosen one; the walk takes the path itself.
    m_mVolsController->selectVolumeByNameOrAny(rowPath);
    if (start)
        startWalkOfPath(rowPath);
}

void CSTreeController::addFoldersAndScanFirst(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // The others are listed first, so that the row scanned is the one left selected.
    for (qsizetype index = 1; index < paths.size(); ++index)
        doScanFolder(paths[index], false);
    doScanFolder(paths.first(), true);
}

void CSTreeController::filesDraggableView(FilesDraggableView&, const QList<QUrl>& folders)
{
    QStringList paths;
    for (const QUrl& url : folders)
        paths.append(url.toLocalFile());
    addFoldersAndScanFirst(paths);
}

void CSTreeController::actionScanFolder()
{
    if (const std::optional<QString> folder = m_environment.chooseFolder(m_mainWindow))
        doScanFolder(*folder);
}

void CSTreeController::actionRemoveFolder()
{
    if (!m_mVolsController)
        return;
    const QString path = m_mVolsController->getSelectedVolume();
    if (!path.isEmpty())
        removeFolderFromFavoriteWithPath(path);
}

void CSTreeController::actionAddToFavorites()
{
    if (isSelectedRecentFolder())
        addToFavoriteFolderWithPath(selectedRow()->getPath());
}

bool CSTreeController::isSelectedRecentFolder() const
{
    const std::shared_ptr<TopLevelItem> row = selectedRow();
    return row && row->isFolder() && m_mRecentsController
        && m_mRecentsController->getFolderItemByPath(row->getPath());
}

void CSTreeController::revealVolumeInFinder()
{
    if (const std::shared_ptr<TopLevelItem> row = selectedRow())
        openFileItemsInFinder({ row });
}

void CSTreeController::getVolumeInformation()
{
    if (const std::shared_ptr<TopLevelItem> row = selectedRow())
        openItemInfoInFinder({ row });
}

void CSTreeController::openQuickLook()
{
    if (const std::shared_ptr<TopLevelItem> row = selectedRow())
        openQuickLookInFinder(row);
}

void CSTreeController::selectVolumeByName(const QString& path)
{
    if (m_mVolsController)
        m_mVolsController->selectVolumeByName(path);
}

bool CSTreeController::validateMenuItem(MenuCommand command, QAction* item) const
{
    const std::shared_ptr<ScanCollection> selected = collection();
    const bool reviewVisible = selected && selected->isReviewWindowVisible();
    const bool processing = isProcessing();
    const std::shared_ptr<TopLevelItem> row = selectedRow();
    switch (command) {
    case MenuCommand::scanFolder:
        return !reviewVisible && !processing;
    case MenuCommand::toggleStartStopScan:
        if (item)
            item->setText(processing ? QStringLiteral("Stop Scanning") : QStringLiteral("Scan"));
        return !reviewVisible;
    case MenuCommand::removeFolder: {
        const bool folderRow = row && row->isFolder();
        const bool recent
            = folderRow && m_mRecentsController && m_mRecentsController->getFolderItemByPath(row->getPath());
        if (item) {
            // The home folder stays among the favourites.
            item->setVisible(folderRow && (recent || row->getPath() != QDir::homePath()));
            item->setText(recent ? QStringLiteral("Remove Folder from Recents")
                                 : QStringLiteral("Remove Folder from Favorites"));
        }
        return folderRow && !reviewVisible;
    }
    case MenuCommand::scanSelectedItem:
        if (item && !processing)
            item->setText(row && row->isScanned() ? QStringLiteral("Rescan") : QStringLiteral("Scan"));
        return !processing;
    case MenuCommand::addToFavorites: {
        const bool enabled = isSelectedRecentFolder();
        if (item)
            item->setVisible(enabled);
        return enabled;
    }
    }
    return false;
}

void CSTreeController::removeFolderFromFavoriteWithPath(const QString& path)
{
    FolderItemsController* list = nullptr;
    if (m_mRecentsController && m_mRecentsController->getFolderItemByPath(path))
        list = m_mRecentsController.get();
    else if (m_mFFoldersController && m_mFFoldersController->getFolderItemByPath(path))
        list = m_mFFoldersController.get();
    if (!list)
        return;
    if (getProcessingVol() == path)
        stopAction();
    list->removeFolderFromList(path);
    list->saveToPreferences();
    fillVolumesTable(false);
}

bool CSTreeController::isFolderAtPathInFavorite(const QString& path) const
{
    return m_mFFoldersController && m_mFFoldersController->getFolderItemByPath(path);
}

void CSTreeController::addToFavoriteFolderWithPath(const QString& path)
{
    if (!m_mFFoldersController || !m_mVolsController)
        return;
    // A volume or a favourite already listed is only selected.
    if (const std::shared_ptr<VolumeItem> volume
        = m_dirwalker ? m_dirwalker->getVolumeItemWithPath(path) : nullptr) {
        m_mVolsController->selectVolumeByNameOrAny(volume->getPath());
        return;
    }
    if (m_mFFoldersController->getFolderItemByPath(path)) {
        m_mVolsController->selectVolumeByNameOrAny(path);
        return;
    }
    // A recent row moves over to the favourites, with what was scanned in it.
    const std::shared_ptr<FolderItem> recent
        = m_mRecentsController ? m_mRecentsController->getFolderItemByPath(path) : nullptr;
    if (recent) {
        const std::shared_ptr<FolderItem> moved = m_mFFoldersController->addFolderItemToList(recent);
        m_mRecentsController->removeFolderItemFromList(recent.get());
        m_mRecentsController->saveToPreferences();
        if (!moved)
            return;
    } else if (!m_mFFoldersController->addFolderToList(path, true)) {
        return;
    }
    m_mFFoldersController->saveToPreferences();
    fillVolumesTable(false);
    m_mVolsController->selectVolumeByNameOrAny(path);
}

// MARK: volumes

void CSTreeController::mountsChanged()
{
    if (!m_dirwalker)
        return;
    const MountedVolumes systemVolumes;
    const MountedVolumes& source = m_environment.volumes ? *m_environment.volumes : systemVolumes;
    const QStringList mounted = source.mountedVolumePaths();
    QStringList listed;
    for (const std::shared_ptr<VolumeItem>& volume : m_dirwalker->getVolumesInfo()) {
        if (volume)
            listed.append(volume->getPath());
    }
    for (const QString& path : listed) {
        if (!mounted.contains(path))
            didUnmountVolume(path);
    }
    for (const QString& path : mounted) {
        if (!listed.contains(path))
            didMountVolume(path);
    }
}

void CSTreeController::didMountVolume(const QString& path)
{
    if (!m_dirwalker || !m_dirwalker->addVolumeAtPath(path))
        return;
    fillVolumesTable(false);
}

void CSTreeController::didUnmountVolume(const QString& path)
{
    if (!m_dirwalker)
        return;
    const QString selected = m_mVolsController ? m_mVolsController->getSelectedVolume() : QString();
    if (getProcessingVol() == path)
        stopAction();
    if (const std::shared_ptr<ScanDiagram> radial = diagram())
        radial->volumeWasRemoved(path);
    // The model lets go of a result on the volume too: nothing keeps the tree alive.
    if (const std::shared_ptr<FolderSystemItem> root = m_dirwalker->getRootItem();
        root && root->getFullPath() == QFile::encodeName(path))
        m_dirwalker->ClearResultsTree();
    m_dirwalker->removeVolFromList(path);
    if (m_mVolsController) {
        m_mVolsController->volumesCountChanged(false, path, nullptr);
        m_mVolsController->selectVolumeByNameOrAny(selected);
    }
}

void CSTreeController::fillVolumesTable(bool makeVisible)
{
    if (!m_mVolsController || !m_dirwalker)
        return;
    const QString remembered = m_mVolsController->getSelectedVolume();
    m_mVolsController->resetVolumesArray();
    m_mVolsController->setVolumesArray(m_dirwalker->getVolumesInfo(), false);
    static const std::vector<std::shared_ptr<FolderItem>> none;
    m_mVolsController->addFFolders(m_mFFoldersController ? m_mFFoldersController->getFoldersArray() : none,
        m_mRecentsController ? m_mRecentsController->getFoldersArray() : none);
    m_mVolsController->reloadData(false);
    if (!remembered.isEmpty()) {
        m_mVolsController->selectVolumeByNameOrAny(remembered);
        if (makeVisible)
            m_mVolsController->makeSelectedVolumeVisible();
    }
}

void CSTreeController::simpleUpdateVolumesInfo(VolumesTableController&)
{
    simpleUpdateVolumesInfo();
}

void CSTreeController::refreshSelectedRowInfo()
{
    if (const std::shared_ptr<TopLevelItem> row = selectedRow(); row && m_noScannedStateController)
        m_noScannedStateController->refreshItemInfoWithTopLevelItem(*row);
}

void CSTreeController::simpleUpdateVolumesInfo()
{
    if (!m_dirwalker || !m_dirwalker->updateVolumesInfo())
        return;
    fillVolumesTable(false);
    refreshSelectedRowInfo();
    if (const std::shared_ptr<ScanDiagram> radial = diagram())
        radial->updateRadialView();
}

void CSTreeController::scheduleVolumeRefresh(int milliseconds)
{
    const QPointer<CSTreeController> guard = this;
    scheduler().after(milliseconds, [guard] {
        if (guard)
            guard->periodicUpdateVolumesInfo();
    });
}

void CSTreeController::periodicUpdateVolumesInfo()
{
    simpleUpdateVolumesInfo();
    scheduleVolumeRefresh(volumeRefreshMilliseconds);
}

// MARK: showing a row

void CSTreeController::didSelectionChange(const std::shared_ptr<TopLevelItem>& row)
{
    if (m_scanningStateObserver)
        m_scanningStateObserver->setSelectedVolumePath(
            row ? std::optional<QString>(row->getPath()) : std::nullopt);
    const std::shared_ptr<VolumeFolderProtocol> root
        = m_stateSaverManager ? m_stateSaverManager->restoreRootForTopLevelItem(row) : row;
    setRootForRadial(root, row);
}

void CSTreeController::setRootForRadial(
    const std::shared_ptr<VolumeFolderProtocol>& root, const std::shared_ptr<TopLevelItem>& row)
{
    if (row && m_noScannedStateController)
        m_noScannedStateController->refreshItemInfoWithTopLevelItem(*row);
    if (const std::shared_ptr<ScanDiagram> radial = diagram())
        radial->setRoot(root, true, true);
    updateContent();
}

void CSTreeController::updateContent()
{
    if (!m_noScannedStateController)
        return;
    QWidget* view = m_noScannedStateController->view();
    if (view && !view->parentWidget() && m_contentContainer)
        IsMouseOver::addToContainer(view, m_contentContainer);
    const std::shared_ptr<ScanDiagram> radial = diagram();
    m_noScannedStateController->updateWithItem(radial ? radial->rootItem() : nullptr, false);
}

// MARK: window

void CSTreeController::windowWillStartLiveResize()
{
    if (const std::shared_ptr<ScanDiagram> radial = diagram()) {
        radial->SuspendAnimation();
        radial->hideSelectionDuringLiveResize();
    }
}

void CSTreeController::windowDidEndLiveResize()
{
    if (const std::shared_ptr<ScanDiagram> radial = diagram()) {
        radial->ResumeAnimation();
        radial->showSelectionAfterLiveResize();
    }
}

// MARK: the rest of the volume list's requests

void CSTreeController::removeChildrenOfFolderItem(FolderSystemItem& root)
{
    if (const std::shared_ptr<ScanCollection> selected = collection())
        selected->removeChildrenOfFolderItem(root);
}

void CSTreeController::makeOverviewActive()
{
    if (m_noScannedStateController)
        m_noScannedStateController->makeActive();
}

void CSTreeController::openFileItemsInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items)
{
    for (const std::shared_ptr<TopLevelItem>& item : items) {
        if (item)
            FinderReveal::revealInFinderColumnWindow(QUrl::fromLocalFile(item->getPath()));
    }
}

void CSTreeController::openQuickLookInFinder(const std::shared_ptr<TopLevelItem>& item)
{
    if (!item)
        return;
    QuickLookController& quickLook = QuickLookController::sharedQuickLookController();
    quickLook.setFileItems({}, { item->getFullPath() });
    if (QuickLookController::isVisible())
        quickLook.closePreviewPanel();
    else
        quickLook.showPreviewPanel();
}

void CSTreeController::openItemInfoInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items)
{
    for (const std::shared_ptr<TopLevelItem>& item : items) {
        if (item)
            FinderReveal::showItemProperties(QUrl::fromLocalFile(item->getPath()));
    }
}

void CSTreeController::openQuickLookInFinderIfVisible(const std::shared_ptr<TopLevelItem>& item)
{
    if (item && QuickLookController::isVisible())
        QuickLookController::sharedQuickLookController().setFileItems({}, { item->getFullPath() });
}

void CSTreeController::observableBooleanValueChanged(ObservableBoolean& observable)
{
    if (m_scanningStateObserver && &observable == &m_scanningStateObserver->isScanning()) {
        if (const std::shared_ptr<ScanCollection> selected = collection())
            selected->updateState();
    }
}
