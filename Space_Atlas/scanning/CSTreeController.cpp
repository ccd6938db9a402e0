/*
 * Ties the scan commands of the window to the model that walks folders and to the views that show
 * the result. The commands lead to startWalkOfPath, which tests the path, starts the walk and
 * hands the new root to the volume list, the diagram and the biggest-files list; the walk's
 * signals then go to m_walkFollower. The helper objects share one m_state, and the two side
 * classes let the diagram and the volume list call back in. awakeFromNib creates the model if
 * there is none, and without a model no walk starts.
 */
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
#include "Space_Atlas/scanning/ScanCollection.h"
#include "Space_Atlas/scanning/ScanDiagram.h"
#include "Space_Atlas/scanning/ScanOverview.h"
#include "Space_Atlas/scanning/ScannedTrees.h"
#include "Space_Atlas/scanning/VolumeRowShowing.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableScanController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"
#include "VLCommonCocoaControls/VLAlert.h"
#include "foundation/Scheduler.h"
#include "platform/LocalPath.h"
#include "platform/MountWatcher.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

// The diagram's view of this controller. Its getProcessingVol answers text, the volume
// list's an optional: one class cannot answer both under the same name.
class CSTreeController::DiagramSide : public DiagramTreeController {
public:
    explicit DiagramSide(CSTreeController& controller)
        : m_controller(controller)
    {
    }
    // An absent path becomes empty text, so the diagram sees no difference between no path and an
    // empty one.
    QByteArray getProcessingVol() const override { return m_controller.getProcessingVol().value_or(QByteArray()); }
    void doScanFolder(const QByteArray& path) override { m_controller.doScanFolder(path); }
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
    void fileOperationDidSettle() override { m_controller.m_volumeList.refreshSelectedRowInfo(); }

private:
    // A plain reference, not ownership. The controller holds this object in a shared_ptr, so a
    // copy of that pointer kept elsewhere must not be used once the controller is gone.
    CSTreeController& m_controller;
};

// What the volume list asks of this controller: scans go to the controller, a dropped tree to
// the collection, and the rows are revealed in the file manager, previewed or shown with
// their properties.
class CSTreeController::VolumeListSide : public VolumesTableScanController {
public:
    explicit VolumeListSide(CSTreeController& controller)
        : m_controller(controller)
    {
    }
    std::optional<QByteArray> getProcessingVol() const override { return m_controller.getProcessingVol(); }
    void startAction() override { m_controller.startAction(); }
    void startWalkOfPath(const QByteArray& path) override { m_controller.startWalkOfPath(path); }
    void stopAction() override { m_controller.stopAction(); }
    // The table passed in is ignored: the refresh goes through m_volumeList, which works on the
    // table in the shared state.
    void simpleUpdateVolumesInfo(VolumesTableController&) override
    {
        m_controller.m_volumeList.simpleUpdateVolumesInfo();
    }
    void actionScanFolder() override { m_controller.actionScanFolder(); }
    void didSelectionChange(const std::shared_ptr<TopLevelItem>& row) override
    {
        m_controller.m_rowDisplay.didSelectionChange(row);
    }
    void removeChildrenOfFolderItem(FolderSystemItem& root) override
    {
        // The state holds the collection weakly. The lock keeps it alive during the call, and with
        // the collection gone the request does nothing.
        if (const std::shared_ptr<ScanCollection> collection = m_controller.m_state.collection.lock())
            collection->removeChildrenOfFolderItem(root);
    }
    void makeOverviewActive() override
    {
        // There may be no overview yet, as it comes from setOverview; the request is then dropped.
        if (const std::shared_ptr<ScanOverview>& overview = m_controller.m_rowDisplay.overview())
            overview->makeActive();
    }
    void openFileItemsInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override
    {
        VolumeRowShowing::revealInFileManager(items);
    }
    void openQuickLookInFinder(const std::shared_ptr<TopLevelItem>& item) override
    {
        VolumeRowShowing::togglePreview(item);
    }
    void openItemInfoInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override
    {
        VolumeRowShowing::showProperties(items);
    }
    void openQuickLookInFinderIfVisible(const std::shared_ptr<TopLevelItem>& item) override
    {
        VolumeRowShowing::previewIfOpen(item);
    }

private:
    CSTreeController& m_controller;
};

namespace {

// A tree folder as a diagram root, sharing ownership of its tree.
std::shared_ptr<VolumeFolderProtocol> asRoot(const std::shared_ptr<FolderSystemItem>& folder)
{
    // The aliasing constructor shares the folder's reference count but points at its
    // VolumeFolderProtocol part, whose address may differ from the folder's own. A null folder
    // gives a null root.
    return std::shared_ptr<VolumeFolderProtocol>(folder, static_cast<VolumeFolderProtocol*>(folder.get()));
}

// The standard services for those `environment` leaves empty.
CSTreeController::Environment withStandardServices(CSTreeController::Environment environment)
{
    // `env` is another name for the parameter, so what is filled in here is what is returned.
    // `volumes` and `purgeableEstimate` get no default: awakeFromNib tests both, and a missing
    // volume source makes it watch the system's mounts.
    CSTreeController::Environment& env = environment;
    // Only the address of a service is kept, so one passed in by the caller has to outlive the
    // controller.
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
        // The program gives its own chooser; without one there is nothing to ask with.
        env.chooseFolder = [](QWidget*) -> std::optional<QByteArray> { return std::nullopt; };
    }
    return environment;
}

} // namespace

CSTreeController::CSTreeController(QObject* parent)
    : CSTreeController(Environment(), parent)
{
}

// The helpers dereference pointers from m_environment and keep references to m_state and to one
// another. Members are built in the order of their declaration, so the environment, filled by
// withStandardServices, and the state must be declared before the helpers, and m_walkFollower
// after the four helpers it is given.
CSTreeController::CSTreeController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_environment(withStandardServices(std::move(environment)))
    , m_diagramSide(std::make_shared<CSTreeController::DiagramSide>(*this))
    , m_volumeListSide(std::make_shared<CSTreeController::VolumeListSide>(*this))
    , m_progressDisplay(*m_environment.scheduler)
    , m_folderLists(m_state)
    , m_rowDisplay(m_state)
    , m_volumeList(m_state, m_folderLists, m_rowDisplay, *m_environment.scheduler, m_environment.volumes)
    , m_accessQuestions(m_environment, m_state, m_folderLists, [this] { rescanSelectedRow(); })
    , m_walkFollower(m_state, m_progressDisplay, m_rowDisplay, m_accessQuestions, m_folderLists,
          *m_environment.scheduler, *m_environment.settings)
{
}

CSTreeController::~CSTreeController()
{
    // The observer added in awakeFromNib captures `this`, so it has to go before the members it
    // uses do.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Null when awakeFromNib has not run, because the observer object is created there.
    if (m_state.scanning)
        m_state.scanning->isScanning().removeWithListener(this);
    // Cancels the walks and waits for their threads; their late reports find no controller.
    m_state.model.reset();
}

// MARK: outlets

void CSTreeController::setVolumesController(VolumesTableController* controller)
{
    // Null is accepted and clears the list from the state, which is why other methods test
    // m_state.volumes before using it. The list gets only a weak reference to m_volumeListSide, so
    // it does not keep that object alive after the controller.
    m_state.volumes = controller;
    if (controller)
        controller->setScanController(WeakReference<VolumesTableScanController>(m_volumeListSide));
}

VolumesTableController* CSTreeController::volumesController() const
{
    return m_state.volumes;
}

void CSTreeController::setFolderLists(
    std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents)
{
    m_folderLists.setControllers(std::move(favourites), std::move(recents));
}

void CSTreeController::setProgressViews(PMProgressIndicator* dock, VCGProgressIndicator* spinner, QLabel* status)
{
    m_progressDisplay.setDockProgress(dock);
    m_progressDisplay.setSpinner(spinner);
    m_progressDisplay.setStatusField(status);
}

void CSTreeController::setOverview(std::shared_ptr<ScanOverview> overview, QWidget* container)
{
    m_rowDisplay.setContentContainer(container);
    m_rowDisplay.setOverview(std::move(overview));
}

// MARK: start-up

void CSTreeController::awakeFromNib()
{
    // A second call would connect the walk signals again, and each report would then reach the
    // follower twice.
    if (m_awake)
        return;
    m_awake = true;
    // Made before the model, whose constructor takes a weak reference to it.
    m_state.scanning = std::make_shared<ScanningStateObserver>();

    // A model that is already in the state is used as it is: the volume source, the enumeration
    // and the first filling of the table are then skipped, but the connections below are still
    // made.
    if (!m_state.model) {
        m_folderLists.initPrefParameters();
        m_state.model = std::make_unique<CModel>(WeakReference<ScanningInfoObserver>(m_state.scanning));
        // The source and the estimate are set before enumerateVolumes, so that the first
        // enumeration can already use them; the table is filled after it, when there are volumes
        // to show.
        if (m_environment.volumes)
            m_state.model->setVolumeSource(m_environment.volumes);
        if (m_environment.purgeableEstimate)
            m_state.model->setPurgeableSpaceEstimate(m_environment.purgeableEstimate);
        m_state.model->enumerateVolumes();
        m_volumeList.fillVolumesTable(true);
    }

    // The system's mounts; a volume source given from outside reports its own changes.
    if (!m_environment.volumes) {
        // The controller is given as parent, so the watcher needs no delete of its own.
        auto* watcher = new platform::MountWatcher(this);
        connect(
            watcher, &platform::MountWatcher::mountsChanged, this, [this] { m_volumeList.mountsChanged(); });
    }

    const CModel* model = m_state.model.get();
    // `this` as the context object makes the handlers run in the controller's thread even when a
    // signal is sent from another one, and it ends the connections with the controller.
    connect(model, &CModel::walkProgressed, this,
        [this](const WalkReport& report) { m_walkFollower.updateProgress(report); });
    connect(model, &CModel::walkFinished, this,
        [this](const WalkReport& report) { m_walkFollower.walkfinished(report); });
    connect(model, &CModel::walkCanceled, this,
        [this](const WalkReport& report) { m_walkFollower.walkcanceled(report); });
    // The lambda captures `this`; the destructor's removeObserver is its counterpart.
    platform::NotificationCenter::defaultCenter().addObserver(QStringLiteral("applicationWillTerminate"), this,
        [this](const platform::Notification&) { m_folderLists.SavePrefParameters(); });

    m_volumeList.scheduleVolumeRefresh(VolumeListRefresh::firstVolumeRefreshMilliseconds);

    if (m_state.window) {
        m_state.window->raise();
        m_state.window->activateWindow();
    }
    // Added last, when everything observableBooleanValueChanged reads has been set up. The
    // destructor takes the listener off again.
    m_state.scanning->isScanning().addWithListener(WeakReference<ObservableBooleanListener>(this));
}

// MARK: starting and stopping

void CSTreeController::onScanBegin()
{
    platform::UserDefaults& defaults = *m_environment.defaults;
    // Written only while the key is missing, so later scans leave the first date as it is.
    if (!defaults.contains(firstScanDateKey))
        defaults.setDate(firstScanDateKey, QDateTime::currentDateTime());
}

void CSTreeController::startAction()
{
    // Without a list the path is empty. startWalkOfPath then still resets the saved view state for
    // the shown root, but starts no walk.
    startWalkOfPath(m_state.volumes ? m_state.volumes->getSelectedVolume() : QByteArray());
}

void CSTreeController::startWalkOfPath(const QByteArray& path)
{
    onScanBegin();
    // One walk at a time: a start during a running walk changes nothing on screen.
    if (isProcessing() || !m_state.model)
        return;

    const std::shared_ptr<ScanDiagram> radial = m_state.diagram.lock();
    VolumeFolderProtocol* shownRoot = radial ? radial->rootItem() : nullptr;
    m_rowDisplay.stateSaverManager()->resetForRoot(shownRoot);
    // Read now and kept as a plain bool, because setRoot below gives the diagram another root and
    // the old tree may be gone by the time showStartedWalk needs the answer.
    const bool shownRootWasScanned = shownRoot && shownRoot->isScanned();

    if (path.isEmpty())
        return;
    // Tested before the follower, the rows or the diagram change, so a path that has vanished
    // leaves the running display as it was. stat follows symbolic links, so a link whose target is
    // gone counts as missing too.
    if (struct stat info { }; ::stat(path.constData(), &info) != 0) {
        m_accessQuestions.askToRemoveMissingFolder(LocalPath::displayText(path));
        return;
    }

    // A stopped walk whose end never came (a newer walk supersedes it): its row is cancelled.
    if (const std::shared_ptr<FolderSystemItem> replaced = m_walkFollower.unendedWalkRoot();
        replaced && m_state.volumes)
        m_state.volumes->setScannedRootInfo(replaced, TopLevelItemScanningState::cancelled);

    // The follower is called in three steps: prepare with the path, nvoloc() for the call that
    // starts the walk, then started with the walk's number and root. The root left over from an
    // earlier walk has to be fetched before this.
    m_walkFollower.prepare(path);
    // A negative nvoloc() is passed as 0. Cast directly to unsigned, -1 would turn into
    // 18446744073709551615.
    const std::shared_ptr<FolderSystemItem> root = m_state.model->StartWalkWithPath(path,
        std::uint64_t(std::max<std::int64_t>(m_walkFollower.nvoloc(), 0)),
        WeakReference<BiggestFilesScanFeed>(m_state.biggestFiles));
    // Asked after the start, so this is the number of the new walk. Reports carry such a number as
    // well, which ties them to their walk.
    m_walkFollower.started(m_state.model->currentWalk(), root);

    if (const std::shared_ptr<BiggestFilesScanList> biggest = m_state.biggestFiles.lock())
        biggest->InitScanning(root);
    if (radial)
        radial->setRoot(asRoot(root), true, true);
    // The row gets its new root and state before reloadData runs, so that the reload already shows
    // it as scanning.
    if (m_state.volumes)
        m_state.volumes->setScannedRootInfo(root, TopLevelItemScanningState::scanning);
    if (radial)
        radial->StartAnimation();
    if (m_state.volumes)
        m_state.volumes->reloadData(true);
    m_rowDisplay.showStartedWalk(root.get(), shownRootWasScanned);
}

void CSTreeController::stopAction()
{
    // Only asks for the stop. The end is reported separately through the model's signals, so a new
    // start can come before it; startWalkOfPath deals with that through unendedWalkRoot.
    m_state.stopWalk();
}

std::optional<QByteArray> CSTreeController::getProcessingVol() const
{
    return m_state.processingPath();
}

// The callback given to m_accessQuestions in the constructor. Leaving here while a walk runs also
// skips onScanBegin, which startWalkOfPath calls before its own test.
void CSTreeController::rescanSelectedRow()
{
    if (!isProcessing())
        startAction();
}

// MARK: the column browser and the lists

bool CSTreeController::showSomeFoldersWereNotScannedAlertForItem(FileSystemItem* item)
{
    return m_accessQuestions.showSomeFoldersWereNotScannedAlertForItem(item);
}

bool CSTreeController::outlineListControllerWantsToShowGrantAccessDialogueFor(
    OutlineListController&, FolderSystemItem& folder)
{
    return m_accessQuestions.showSomeFoldersWereNotScannedAlertForItem(&folder);
}

void CSTreeController::moveFocusToMenu()
{
    // The list and its table can each be absent; both cases end in the same null test.
    if (VolumesTableView* table = m_state.volumes ? m_state.volumes->getTableView() : nullptr)
        table->setFocus(Qt::TabFocusReason);
}

// MARK: scan commands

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
    VolumesTableController* volumes = m_state.volumes;
    const CModel* model = m_state.model.get();
    if (!volumes || !model)
        return;
    // The volume at "/", else the first volume the model lists; the list shows its row.
    QByteArray path = QByteArrayLiteral("/");
    if (!model->getVolumeItemWithPath(path)) {
        const CModel::VolumeList& listed = model->getVolumesInfo();
        // The model's list may hold null rows, so taking its front is not enough: from null, null,
        // A this finds A.
        const auto first
            = std::find_if(listed.begin(), listed.end(), [](const auto& row) { return row != nullptr; });
        if (first == listed.end()) {
            // No volume at all: whatever row the list offers.
            volumes->selectVolumeByNameOrAny(path);
            // Goes by the selection and not by `path`, which is still "/" here and has no volume
            // in the model. The road below passes the path itself instead.
            startAction();
            return;
        }
        path = (*first)->getPath();
    }
    volumes->selectVolumeByNameOrAny(path);
    startWalkOfPath(path);
}

void CSTreeController::startHomeFolder()
{
    VolumesTableController* volumes = m_state.volumes;
    // Null without a list as well as without a home row. In the first case doScanFolder returns
    // without a scan, since it needs the list too.
    const std::shared_ptr<TopLevelItem> home = volumes ? volumes->selectHomeFolder() : nullptr;
    if (home)
        startWalkOfPath(home->getPath());
    else
        doScanFolder(LocalPath::home()); // no home row: the home folder gets one
}

// The soft form selects the home row but walks it only if it has not been scanned yet, so an
// existing result is kept. With no home row it does nothing, where startHomeFolder would have one
// added.
void CSTreeController::softStartHomeFolder(bool soft)
{
    if (!soft) {
        startHomeFolder();
        return;
    }
    VolumesTableController* volumes = m_state.volumes;
    const std::shared_ptr<TopLevelItem> home = volumes ? volumes->selectHomeFolder() : nullptr;
    if (home && !home->isScanned())
        startWalkOfPath(home->getPath());
}

void CSTreeController::actionScanFolder()
{
    // No answer means no scan, and the default chooser from withStandardServices gives no other.
    if (const std::optional<QByteArray> folder = m_environment.chooseFolder(m_state.window))
        doScanFolder(*folder);
}

void CSTreeController::filesDraggableView(FilesDraggableView&, const QList<QUrl>& folders)
{
    QByteArrayList paths;
    for (const QUrl& url : folders) {
        // Dropped addresses without a local path are left out. If none remains, doScanFolders gets
        // an empty list and returns at once.
        if (const QByteArray path = LocalPath::fromUrl(url); !path.isEmpty())
            paths.append(path);
    }
    doScanFolders(paths);
}

bool CSTreeController::validateMenuItem(ScanMenuCommand command, QAction* item) const
{
    const std::shared_ptr<ScanCollection> collection = m_state.collection.lock();
    ScanMenuState state;
    // A collection that is gone counts as a review window that is not visible.
    state.reviewVisible = collection && collection->isReviewWindowVisible();
    state.processing = isProcessing();
    state.row = selectedRow();
    // The row is tested first, as there may be no selection to take a path from; the flag is then
    // false.
    state.rowIsRecentFolder = state.row && m_folderLists.isRecentFolder(state.row->getPath());
    return validateScanMenuItem(command, item, state);
}

void CSTreeController::doScanFolder(const QByteArray& path, bool start)
{
    doScanFolders({ path }, start);
}

// Lists every folder but walks only the first. For A, B, C the loop handles B and C, then A is
// listed, selected and, with `start`, scanned.
void CSTreeController::doScanFolders(const QByteArrayList& paths, bool start)
{
    if (!m_state.model || !m_state.volumes || paths.isEmpty())
        return;
    bool recentsChanged = false;
    for (qsizetype index = 1; index < paths.size(); ++index)
        listFolder(paths[index], recentsChanged);
    const QByteArray rowPath = listFolder(paths.first(), recentsChanged);
    // Saved and refilled once for all folders, and before the selection below, because a row just
    // added has to be in the table to be selected. The flag is set only after the recents list
    // returned a row, so recents() is not null here.
    if (recentsChanged) {
        m_folderLists.recents()->saveToPreferences();
        m_volumeList.fillVolumesTable(false);
    }
    // The first folder got no row, so nothing is selected or walked; rows added for the others
    // stay.
    if (rowPath.isEmpty())
        return;
    // The list shows the path's row as the chosen one; the walk takes the path itself.
    m_state.volumes->selectVolumeByNameOrAny(rowPath);
    if (start)
        startWalkOfPath(rowPath);
}

// Answers the path of the row that stands for the folder, or an empty one when no list takes it.
// Volumes and favourites are asked first, so a folder shown there is not added to the recent ones
// as well. The model must exist; doScanFolders has tested it.
QByteArray CSTreeController::listFolder(const QByteArray& path, bool& recentsChanged)
{
    if (const std::shared_ptr<VolumeItem> volume = m_state.model->getVolumeItemWithPath(path))
        return volume->getPath();
    if (m_folderLists.isFolderAtPathInFavorite(path))
        return path;
    const std::shared_ptr<RecentsController>& recents = m_folderLists.recents();
    const std::shared_ptr<FolderItem> row = recents ? recents->addFolderToList(path, true) : nullptr;
    if (!row)
        return {};
    // Set here but not cleared, so one flag gathers the outcome of several calls.
    recentsChanged = true;
    return row->getPath();
}

// MARK: favourite and recent folders

bool CSTreeController::isFolderAtPathInFavorite(const QByteArray& path) const
{
    return m_folderLists.isFolderAtPathInFavorite(path);
}

void CSTreeController::addToFavoriteFolderWithPath(const QByteArray& path)
{
    m_folderLists.addToFavoriteFolderWithPath(path);
}

void CSTreeController::removeFolderFromFavoriteWithPath(const QByteArray& path)
{
    m_folderLists.removeFolderFromFavoriteWithPath(path);
}

bool CSTreeController::isRecentFolder(const QByteArray& path) const
{
    return m_folderLists.isRecentFolder(path);
}

bool CSTreeController::isSelectedRecentFolder() const
{
    return m_folderLists.isSelectedRecentFolder();
}

void CSTreeController::actionAddToFavorites()
{
    m_folderLists.actionAddToFavorites();
}

void CSTreeController::actionRemoveFolder()
{
    m_folderLists.actionRemoveFolder();
}

void CSTreeController::saveFolderLists()
{
    m_folderLists.SavePrefParameters();
}

// MARK: the volume list and the scanned trees

void CSTreeController::mountsChanged()
{
    // The same step the MountWatcher triggers. With a volume source from outside there is no
    // watcher, and a change can be reported through here.
    m_volumeList.mountsChanged();
}

void CSTreeController::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    ScannedTrees::updateAddedItemsToCollection(m_state.model.get(), m_folderLists, paths);
}

void CSTreeController::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    ScannedTrees::updateRemovedItemsInCollection(m_state.model.get(), m_folderLists, paths);
}

bool CSTreeController::updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems)
{
    const bool changed = ScannedTrees::updateAllAfterRemovingFiles(m_state.model.get(), m_folderLists, paths, resItems);
    // The table is refilled only when a tree changed, and after that change, so its rows are built
    // from the new state. The two collection updates above leave the table alone.
    if (changed)
        m_volumeList.fillVolumesTable(false);
    return changed;
}

bool CSTreeController::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems)
{
    const bool changed
        = ScannedTrees::updateAllAfterCreatingFiles(m_state.model.get(), m_folderLists, items, folder, resItems);
    if (changed)
        m_volumeList.fillVolumesTable(false);
    return changed;
}

// MARK: the window

void CSTreeController::windowWillStartLiveResize()
{
    m_rowDisplay.windowWillStartLiveResize();
}

void CSTreeController::windowDidEndLiveResize()
{
    m_rowDisplay.windowDidEndLiveResize();
}

// MARK: scan state

void CSTreeController::observableBooleanValueChanged(ObservableBoolean& observable)
{
    // Compared by address, so a report from another observable is ignored. The new value is not
    // read: the collection updates itself when a scan begins as well as when it ends.
    if (m_state.scanning && &observable == &m_state.scanning->isScanning()) {
        if (const std::shared_ptr<ScanCollection> selected = m_state.collection.lock())
            selected->updateState();
    }
}
