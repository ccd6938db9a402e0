#include "Space_Atlas/scanning/CSTreeController.h"

#include "Space_Atlas/access/DiskAccessRestoreManager.h"
#include "Space_Atlas/access/GrantAccessAlertManager.h"
#include "Space_Atlas/scan/BiggestFilesScanList.h"
#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scan/VolumeItem.h"
#include "Space_Atlas/scanning/ExtraToolsPanelPresenter.h"
#include "Space_Atlas/scanning/ExtraToolsPanelViewController.h"
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"
#include "VLCocoaPackage/IsMouseOver.h"
#include "VLCommonCocoaControls/VLAlert.h"
#include "foundation/Scheduler.h"
#include "platform/MountWatcher.h"
#include "platform/LocalPath.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

namespace {

// The diagram's view of this controller. Its getProcessingVol answers text, the volume
// list's an optional: one class cannot answer both under the same name.
class DiagramSide : public DiagramTreeController {
public:
    explicit DiagramSide(CSTreeController& controller)
        : m_controller(controller)
    {
    }
    QByteArray getProcessingVol() const override { return m_controller.getProcessingVol().value_or(QByteArray()); }
    void doScanFolder(const QByteArray& path) override { m_controller.doScanFolder(path); }
    // A click on the unscanned sector rescans through the same road as the row's buttons.
    void stopAction() override { m_controller.stopAction(); }
    void startAction() override { m_controller.startAction(); }
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems) override
    {
        return m_controller.treeUpdates().updateAllAfterRemovingFiles(paths, resItems);
    }
    bool updateAllAfterCreatingFiles(
        const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems) override
    {
        return m_controller.treeUpdates().updateAllAfterCreatingFiles(items, folder, resItems);
    }
    void fileOperationDidSettle() override { m_controller.volumeList().refreshSelectedRowInfo(); }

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
    , m_volumeListSide(std::make_shared<VolumeListRequests>(*this))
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
        env.chooseFolder = [](QWidget* window) -> std::optional<QByteArray> {
            const QString folder
                = QFileDialog::getExistingDirectory(window, QStringLiteral("Select folder to scan"));
            if (folder.isEmpty())
                return std::nullopt;
            // The dialog names folders as text; the picked one becomes bytes here, once.
            return LocalPath::fromShownText(folder);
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
    m_volsController = controller;
    if (controller)
        controller->setScanController(WeakReference<VolumesTableScanController>(m_volumeListSide));
}

void CSTreeController::setNoScannedStateController(std::shared_ptr<ScanOverview> overview)
{
    m_noScannedStateController = std::move(overview);
}

VolumesTableController* CSTreeController::volumesController() const
{
    return m_volsController;
}

std::shared_ptr<TopLevelItem> CSTreeController::selectedRow() const
{
    return m_volsController ? m_volsController->getObjectForSelectedRow() : nullptr;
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
        m_folderLists.initPrefParameters();
        m_dirwalker = std::make_unique<CModel>(WeakReference<ScanningInfoObserver>(m_scanningStateObserver));
        if (m_environment.volumes)
            m_dirwalker->setVolumeSource(m_environment.volumes);
        if (m_environment.purgeableEstimate)
            m_dirwalker->setPurgeableSpaceEstimate(m_environment.purgeableEstimate);
        m_dirwalker->enumerateVolumes();
        m_volumeList.fillVolumesTable(true);
    }

    // The system's mounts; a volume source given from outside reports its own changes.
    if (!m_environment.volumes) {
        auto* watcher = new platform::MountWatcher(this);
        connect(
            watcher, &platform::MountWatcher::mountsChanged, this, [this] { m_volumeList.mountsChanged(); });
    }

    const CModel* model = m_dirwalker.get();
    connect(model, &CModel::walkProgressed, this,
        [this](const WalkReport& report) { m_walkFollower.updateProgress(report); });
    connect(model, &CModel::walkFinished, this,
        [this](const WalkReport& report) { m_walkFollower.walkfinished(report); });
    connect(model, &CModel::walkCanceled, this,
        [this](const WalkReport& report) { m_walkFollower.walkcanceled(report); });
    platform::NotificationCenter::defaultCenter().addObserver(QStringLiteral("applicationWillTerminate"), this,
        [this](const platform::Notification&) { m_folderLists.SavePrefParameters(); });

    m_volumeList.scheduleVolumeRefresh(VolumeListRefresh::firstVolumeRefreshMilliseconds);

    if (m_mainWindow) {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
    m_scanningStateObserver->isScanning().addWithListener(WeakReference<ObservableBooleanListener>(this));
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
    startWalkOfPath(m_volsController ? m_volsController->getSelectedVolume() : QByteArray());
}

void CSTreeController::startWalkOfPath(const QByteArray& path)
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
    if (struct stat info { }; ::stat(path.constData(), &info) != 0) {
        m_accessQuestions.askToRemoveMissingFolder(LocalPath::displayText(path));
        return;
    }

    // A stopped walk whose end never came (a newer walk supersedes it): its row is cancelled.
    if (const std::shared_ptr<FolderSystemItem> replaced = m_walkFollower.unendedWalkRoot();
        replaced && m_volsController)
        m_volsController->setScannedRootInfo(replaced, TopLevelItemScanningState::cancelled);

    m_walkFollower.prepare(path);
    const std::shared_ptr<FolderSystemItem> root = m_dirwalker->StartWalkWithPath(path,
        std::uint64_t(std::max<std::int64_t>(m_walkFollower.nvoloc(), 0)),
        WeakReference<BiggestFilesScanFeed>(m_biggestVC));
    m_walkFollower.started(m_dirwalker->currentWalk(), root);

    if (const std::shared_ptr<BiggestFilesScanList> biggest = m_biggestVC.lock())
        biggest->InitScanning(root);
    if (radial)
        radial->setRoot(asRoot(root), true, true);
    if (m_volsController)
        m_volsController->setScannedRootInfo(root, TopLevelItemScanningState::scanning);
    if (radial)
        radial->StartAnimation();
    if (m_volsController)
        m_volsController->reloadData(true);
    if (m_noScannedStateController) {
        if (shownRootWasScanned)
            m_noScannedStateController->updateWithItem(root.get(), true);
        else
            m_noScannedStateController->animateSwitchToScannedStateWithItem(root.get());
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
    if (!m_volsController || !m_dirwalker)
        return;
    // The volume at "/", else the first volume the model lists; the list shows its row.
    QByteArray path = QByteArrayLiteral("/");
    if (!m_dirwalker->getVolumeItemWithPath(path)) {
        const CModel::VolumeList& volumes = m_dirwalker->getVolumesInfo();
        const auto first = std::find_if(volumes.begin(), volumes.end(), [](const auto& row) { return row != nullptr; });
        if (first == volumes.end()) {
            // No volume at all: whatever row the list offers.
            m_volsController->selectVolumeByNameOrAny(path);
            startAction();
            return;
        }
        path = (*first)->getPath();
    }
    m_volsController->selectVolumeByNameOrAny(path);
    startWalkOfPath(path);
}

void CSTreeController::startHomeFolder()
{
    const std::shared_ptr<TopLevelItem> home = m_volsController ? m_volsController->selectHomeFolder() : nullptr;
    if (home)
        startWalkOfPath(home->getPath());
    else
        doScanFolder(LocalPath::home()); // no home row: the home folder gets one
}

void CSTreeController::softStartHomeFolder(bool soft)
{
    if (!soft) {
        startHomeFolder();
        return;
    }
    const std::shared_ptr<TopLevelItem> home
        = m_volsController ? m_volsController->selectHomeFolder() : nullptr;
    if (home && !home->isScanned())
        startWalkOfPath(home->getPath());
}

std::optional<QByteArray> CSTreeController::getProcessingVol() const
{
    return m_dirwalker ? m_dirwalker->startPath() : std::nullopt;
}

// MARK: the column browser and the lists

bool CSTreeController::outlineListControllerWantsToShowGrantAccessDialogueFor(
    OutlineListController&, FolderSystemItem& folder)
{
    return m_accessQuestions.showSomeFoldersWereNotScannedAlertForItem(&folder);
}

void CSTreeController::moveFocusToMenu()
{
    if (VolumesTableView* table = m_volsController ? m_volsController->getTableView() : nullptr)
        table->setFocus(Qt::TabFocusReason);
}

// MARK: folder commands

void CSTreeController::doScanFolder(const QByteArray& path, bool start)
{
    if (!m_dirwalker || !m_volsController)
        return;
    QByteArray rowPath;
    if (const std::shared_ptr<VolumeItem> volume = m_dirwalker->getVolumeItemWithPath(path)) {
        rowPath = volume->getPath();
    } else if (m_folderLists.isFolderAtPathInFavorite(path)) {
        rowPath = path;
    } else {
        const std::shared_ptr<RecentsController>& recents = m_folderLists.recents();
        const std::shared_ptr<FolderItem> row = recents ? recents->addFolderToList(path, true) : nullptr;
        if (!row)
            return;
        recents->saveToPreferences();
        m_volumeList.fillVolumesTable(false);
        rowPath = row->getPath();
    }
    // The list shows the path's row as the chosen one; the walk takes the path itself.
    m_volsController->selectVolumeByNameOrAny(rowPath);
    if (start)
        startWalkOfPath(rowPath);
}

void CSTreeController::addFoldersAndScanFirst(const QByteArrayList& paths)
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
    QByteArrayList paths;
    for (const QUrl& url : folders) {
        if (const QByteArray path = LocalPath::fromUrl(url); !path.isEmpty())
            paths.append(path);
    }
    addFoldersAndScanFirst(paths);
}

void CSTreeController::actionScanFolder()
{
    if (const std::optional<QByteArray> folder = m_environment.chooseFolder(m_mainWindow))
        doScanFolder(*folder);
}

void CSTreeController::selectVolumeByName(const QByteArray& path)
{
    if (m_volsController)
        m_volsController->selectVolumeByName(path);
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
        const bool recent = folderRow && m_folderLists.isRecentFolder(row->getPath());
        if (item) {
            // The home folder stays among the favourites.
            item->setVisible(folderRow && (recent || row->getPath() != LocalPath::home()));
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
        const bool enabled = m_folderLists.isSelectedRecentFolder();
        if (item)
            item->setVisible(enabled);
        return enabled;
    }
    }
    return false;
}

// MARK: showing a row

void CSTreeController::didSelectionChange(const std::shared_ptr<TopLevelItem>& row)
{
    if (m_scanningStateObserver)
        m_scanningStateObserver->setSelectedVolumePath(
            row ? std::optional<QByteArray>(row->getPath()) : std::nullopt);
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

// MARK: scan state

void CSTreeController::observableBooleanValueChanged(ObservableBoolean& observable)
{
    if (m_scanningStateObserver && &observable == &m_scanningStateObserver->isScanning()) {
        if (const std::shared_ptr<ScanCollection> selected = collection())
            selected->updateState();
    }
}
