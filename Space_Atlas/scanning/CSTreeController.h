#pragma once

#include "Space_Atlas/browser/OutlineListConrtollerDelegate.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"
#include "Space_Atlas/scanning/FilesDraggableViewDelegate.h"
#include "Space_Atlas/scanning/VolumesTableScanController.h"
#include "foundation/ObservableBooleanListener.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class BiggestFilesScanList;
class CModel;
class DiskAccessRestoreManager;
class ExtraToolsPanelPresenter;
class FFoldersController;
class FileSystemItem;
class FolderSystemItem;
class GrantAccessAlertManager;
class MountedVolumes;
class PMProgressIndicator;
class PathsGenerator;
class QAction;
class QLabel;
class QWidget;
class RateDialogDefaults;
class RecentsController;
class ScanCollection;
class ScanDiagram;
class ScanOverview;
class ScanningStateObserver;
class Scheduler;
class StateSaverManager;
class TopLevelItem;
class VCGProgressIndicator;
class VLAlert;
class VolumeFolderProtocol;
class VolumesTableController;
namespace platform {
struct Notification;
class UserDefaults;
} // namespace platform

// The controller of the main window: it starts, stops and rescans walks of the row selected
// in the volume list, turns the scan model's notifications into refreshes of the diagram, the
// header and the launcher progress, finishes a walk (the finish sound, the access questions),
// shows the result or the overview of the selected row, and follows mounts and unmounts.
// The walk itself is the scan model's. Main thread only.
class CSTreeController : public QObject,
                         public VolumesTableScanController,
                         public FilesDraggableViewDelegate,
                         public OutlineListConrtollerDelegate,
                         public ObservableBooleanListener {
public:
    static constexpr double dockFullValue = 1000.0;
    static constexpr int firstProgressDelayMilliseconds = 20;
    static constexpr int finishTickMilliseconds = 100;
    static constexpr double finishStep = 75.0;
    static constexpr double finishStartValue = 500.0;
    static constexpr int headerRefreshMilliseconds = 200;
    static constexpr int firstVolumeRefreshMilliseconds = 20'000;
    static constexpr int volumeRefreshMilliseconds = 10'000;
    static inline const QString finishSoundName = QStringLiteral("Submarine");
    static inline const QString firstScanDateKey = QStringLiteral("RateDialog_FirstScan");

    // Where the controller's outside services come from; tests replace them.
    struct Environment {
        Scheduler* scheduler = nullptr; // the main queue when null
        platform::UserDefaults* defaults = nullptr; // the standard defaults when null
        RateDialogDefaults* settings = nullptr; // the standard settings when null
        GrantAccessAlertManager* accessAlerts = nullptr; // the shared one when null
        const DiskAccessRestoreManager* accessRestore = nullptr; // the shared one when null
        const PathsGenerator* paths = nullptr; // the process's user when null
        std::function<std::shared_ptr<VLAlert>()> alertFactory; // VLAlert::create when empty
        std::shared_ptr<const MountedVolumes> volumes; // the system's when null
        PurgeableSpaceEstimate purgeableEstimate;
        // Opens the Disk Access preferences.
        std::function<void()> showGrantFullDiskAccess;
        // The folder-choosing panel: a folder path, or nothing when cancelled.
        std::function<std::optional<QString>(QWidget* window)> chooseFolder;
        // Shows the support e-mail dialog (the extra-tools panel's contact button).
        std::function<void()> showSupportDialog;
    };

    explicit CSTreeController(QObject* parent = nullptr);
    explicit CSTreeController(Environment environment, QObject* parent = nullptr);
    ~CSTreeController() override;

    // Outlets, set before awakeFromNib.
    void setVolumesController(VolumesTableController* controller);
    void setFoldersControllers(
        std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents);
    void setRadialController(std::weak_ptr<ScanDiagram> diagram) { m_mRadialController = std::move(diagram); }
    void setCollection(std::weak_ptr<ScanCollection> collection) { m_mCollection = std::move(collection); }
    void setBiggestFilesList(std::weak_ptr<BiggestFilesScanList> list) { m_biggestVC = std::move(list); }
    void setDockProgress(PMProgressIndicator* indicator);
    void setSpinner(VCGProgressIndicator* spinner);
    void setStatusField(QLabel* status);
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    void setContentContainer(QWidget* container) { m_contentContainer = container; }
    void setSupportBtnsContainer(QWidget* container) { m_supportBtnsContainer = container; }
    // The overview beside the diagram (made by its own package).
    void setNoScannedStateController(std::shared_ptr<ScanOverview> overview);

    // Start-up: the state store, the scan state, the model and the volume list, the
    // notifications, the volume refresh timer.
    void awakeFromNib();

    // Scans.
    void startAction() override;
    // Scans the selected row's path.
    void performStartAction();
    // Scans `path` (a listed row's path): the walk takes the path as given, not from the list.
    void startWalkOfPath(const QString& path);
    void stopAction() override;
    void toggleStartStopScan();
    void leftPanelScanSelectedItem();
    void startScanRootVolume();
    void startHomeFolder();
    void softStartHomeFolder(bool soft);
    std::optional<QString> getProcessingVol() const override;
    bool isProcessing() const { return getProcessingVol().has_value(); }

    // Folder commands.
    void doScanFolder(const QString& path) { doScanFolder(path, true); }
    void doScanFolder(const QString& path, bool start);
    void addFoldersAndScanFirst(const QStringList& paths);
    void filesDraggableView(FilesDraggableView& view, const QList<QUrl>& folders) override;
    void actionScanFolder() override;
    void actionRemoveFolder();
    // A recent folder row becomes a favourite.
    void actionAddToFavorites();
    bool isSelectedRecentFolder() const;
    // The selected row in the file manager, its properties window, or the preview window.
    void revealVolumeInFinder();
    void getVolumeInformation();
    void openQuickLook();
    void selectVolumeByName(const QString& path);
    void removeFolderFromFavoriteWithPath(const QString& path);
    // The favourite folders of the volume list: the folder at a path is one, or becomes one.
    bool isFolderAtPathInFavorite(const QString& path) const;
    void addToFavoriteFolderWithPath(const QString& path);

    // The commands of the menus on the selected row: whether each is enabled, its title and
    // whether it shows (set on `item` when given).
    enum class MenuCommand {
        scanFolder,
        toggleStartStopScan,
        removeFolder,
        scanSelectedItem,
        addToFavorites
    };
    bool validateMenuItem(MenuCommand command, QAction* item) const;

    // The end of a walk and its access questions; yes when an alert was shown.
    bool showSomeFoldersWereNotScannedAlertForItem(FileSystemItem* item);
    // The column browser opens a folder the walk could not read: its access question.
    bool outlineListConrtollerWantsToShowGrantAccessDialogueFor(
        OutlineListConrtoller& column, FolderSystemItem& folder) override;
    // Tab in the lists: the keyboard goes to the volume list.
    void moveFocusToMenu() override;
    void showGrantFullDiskAccess();

    // Mounts: the volume rows follow the system's mount table (tell mountsChanged after
    // each change; the two handlers take one volume each).
    void mountsChanged();
    void didMountVolume(const QString& path);
    void didUnmountVolume(const QString& path);
    void fillVolumesTable(bool makeVisible);
    void simpleUpdateVolumesInfo(VolumesTableController& sender) override;
    void simpleUpdateVolumesInfo();
    // Shows the selected row's current sizes in the header above the lists.
    void refreshSelectedRowInfo();
    void periodicUpdateVolumesInfo();

    // Showing a row.
    void didSelectionChange(const std::shared_ptr<TopLevelItem>& row) override;
    void setRootForRadial(
        const std::shared_ptr<VolumeFolderProtocol>& root, const std::shared_ptr<TopLevelItem>& row);
    void updateContent();

    // Items entered or left the collection: every scanned tree of the volume list marks
    // its items at those paths.
    void updateAddedItemsToCollection(const QByteArrayList& paths);
    void updateRemovedItemsInCollection(const QByteArrayList& paths);
    // After files were removed, or copied or moved into `folder`: every scanned tree, the
    // recents and the favourites follow, and the cut items of the changed trees go to
    // `resItems`. True when anything changed (the volume list is rebuilt then).
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems);
    bool updateAllAfterCreatingFiles(
        const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems);

    // Favourites and recents in the user defaults.
    void initPrefParameters();
    void SavePrefParameters();

    // Window changes the diagram pauses for.
    void windowWillStartLiveResize();
    void windowDidEndLiveResize();

    // The rest of what the volume list asks.
    void removeChildrenOfFolderItem(FolderSystemItem& root) override;
    void makeOverviewActive() override;
    void openFileItemsInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override;
    void openQuickLookInFinder(const std::shared_ptr<TopLevelItem>& item) override;
    void openItemInfoInFinder(const std::vector<std::shared_ptr<TopLevelItem>>& items) override;
    void openQuickLookInFinderIfVisible(const std::shared_ptr<TopLevelItem>& item) override;

    // What the diagram asks of this controller, held by it weakly; lives as long as this.
    std::shared_ptr<DiagramTreeController> diagramTreeController() const { return m_diagramSide; }

    void observableBooleanValueChanged(ObservableBoolean& observable) override;

    // Accessors.
    CModel* dirwalker() const { return m_dirwalker.get(); }
    const std::shared_ptr<ScanningStateObserver>& scanningStateObserver() const
    {
        return m_scanningStateObserver;
    }
    const std::shared_ptr<StateSaverManager>& stateSaverManager() const { return m_stateSaverManager; }
    const std::shared_ptr<ScanOverview>& noScannedStateController() const
    {
        return m_noScannedStateController;
    }
    ExtraToolsPanelPresenter* extraToolPanel() const;
    VolumesTableController* volumesController() const;
    std::int32_t nposition() const { return m_nposition; }
    std::int64_t nvoloc() const { return m_nvoloc; }
    bool isFinishing() const { return m_finishingWalk.has_value(); }

private:
    std::shared_ptr<ScanDiagram> diagram() const { return m_mRadialController.lock(); }
    std::shared_ptr<ScanCollection> collection() const { return m_mCollection.lock(); }
    Scheduler& scheduler() const;
    std::shared_ptr<TopLevelItem> selectedRow() const;

    void onScanBegin();
    void initstart();
    void initSizeCaptions(const QString& path);
    void updateProgressDelay(std::uint64_t walk);
    void refreshHeaderIfDue(const std::shared_ptr<FolderSystemItem>& root);
    void cancelProgressRefreshes() { ++m_progressGeneration; }
    void updateProgress(const platform::Notification& notification);
    void walkfinished(const platform::Notification& notification);
    void walkcanceled(const platform::Notification& notification);
    void finishTick(std::uint64_t walk, std::uint64_t generation);
    void walkEnd(bool finished, std::uint64_t walk);
    bool isCurrentWalk(std::uint64_t walk) const;
    void askToRemoveMissingFolder(const QString& path);
    void tellFolderTooLargeToFinish(const QString& path);
    void scheduleVolumeRefresh(int milliseconds);

    Environment m_environment;
    std::unique_ptr<CModel> m_dirwalker;
    std::int32_t m_nposition = 0;
    QPointer<VolumesTableController> m_mVolsController;
    std::shared_ptr<FFoldersController> m_mFFoldersController;
    std::shared_ptr<RecentsController> m_mRecentsController;
    QPointer<PMProgressIndicator> m_dockProgress;
    std::weak_ptr<ScanDiagram> m_mRadialController;
    std::weak_ptr<ScanCollection> m_mCollection;
    std::weak_ptr<BiggestFilesScanList> m_biggestVC;
    QPointer<QLabel> m_mStatus;
    std::int64_t m_nvoloc = 0;
    double m_mdProgress = 0.0;
    QPointer<QWidget> m_mainWindow;
    QPointer<VCGProgressIndicator> m_pVertelka;
    QPointer<QWidget> m_contentContainer;
    QPointer<QWidget> m_supportBtnsContainer;
    std::shared_ptr<ScanningStateObserver> m_scanningStateObserver;
    std::optional<qint64> m_lastGeneralInfoUpdateDate;
    std::shared_ptr<ScanOverview> m_noScannedStateController;
    QPointer<ExtraToolsPanelPresenter> m_extraToolPanel;
    std::shared_ptr<StateSaverManager> m_stateSaverManager;

    // The walk whose end has not been handled yet, and the finishing timer's walk.
    std::optional<std::uint64_t> m_unendedWalk;
    std::shared_ptr<FolderSystemItem> m_walkRoot;
    std::optional<std::uint64_t> m_finishingWalk;
    double m_finishValue = 0.0;
    std::uint64_t m_progressGeneration = 0;
    std::uint64_t m_finishGeneration = 0;
    std::shared_ptr<DiagramTreeController> m_diagramSide;
    bool m_awake = false;
};
