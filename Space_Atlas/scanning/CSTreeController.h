#pragma once

#include "Space_Atlas/browser/OutlineListControllerDelegate.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scanning/FilesDraggableViewDelegate.h"
#include "Space_Atlas/scanning/ScanAccessQuestions.h"
#include "Space_Atlas/scanning/ScanEnvironment.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/ScanMenuCommands.h"
#include "Space_Atlas/scanning/ScanProgressDisplay.h"
#include "Space_Atlas/scanning/ScanRowDisplay.h"
#include "Space_Atlas/scanning/ScanSharedState.h"
#include "Space_Atlas/scanning/ScanWalkFollower.h"
#include "Space_Atlas/scanning/VolumeListRefresh.h"
#include "foundation/ObservableBooleanListener.h"

#include <QByteArrayList>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

class BiggestFilesScanList;
class CModel;
class FFoldersController;
class FolderSystemItem;
class PMProgressIndicator;
class QAction;
class QLabel;
class RecentsController;
class ScanCollection;
class ScanDiagram;
class ScanOverview;
class ScanningStateObserver;
class StateSaverManager;
class TopLevelItem;
class VCGProgressIndicator;
class VolumesTableController;
class VolumesTableScanController;

// The controller of the main window's scans: it starts, stops and rescans walks of the row
// selected in the volume list (or of folders chosen or dropped), turns the scan model's walk
// events into refreshes of the diagram, the header and the launcher progress, finishes a walk
// (the finish sound, the access questions) and shows the result or the overview of the
// selected row. The walk itself is the scan model's.
//
// It owns the state its parts share (the model, the scan state and the window's
// collaborators) and hands each part the peers it uses:
// - ScanWalkFollower: the current walk's progress steps and its end;
// - ScanProgressDisplay: the launcher progress, the spinner and the step count;
// - ScanRowDisplay: the selected row's root in the diagram and its overview;
// - ScanFolderLists: the favourite and recent folders and their commands;
// - VolumeListRefresh: the rows following mounts and the volumes' sizes;
// - ScanAccessQuestions: the alerts a walk leads to.
// The scanned trees' updates (ScannedTrees), the menus' validation (ScanMenuCommands) and
// the rows shown outside the lists (VolumeRowShowing) are functions of their inputs.
// Main thread only.
class CSTreeController : public QObject,
                         public OutlineListControllerDelegate,
                         public ObservableBooleanListener,
                         public FilesDraggableViewDelegate {
public:
    static inline const QString firstScanDateKey = QStringLiteral("RateDialog_FirstScan");

    using Environment = ScanEnvironment;

    explicit CSTreeController(QObject* parent = nullptr);
    explicit CSTreeController(Environment environment, QObject* parent = nullptr);
    ~CSTreeController() override;

    // Outlets, set before awakeFromNib.
    void setVolumesController(VolumesTableController* controller);
    void setScanDiagram(std::weak_ptr<ScanDiagram> diagram) { m_state.diagram = std::move(diagram); }
    void setCollection(std::weak_ptr<ScanCollection> collection) { m_state.collection = std::move(collection); }
    void setBiggestFilesList(std::weak_ptr<BiggestFilesScanList> list) { m_state.biggestFiles = std::move(list); }
    void setMainWindow(QWidget* window) { m_state.window = window; }
    // The favourite and the recent folders listed below the volumes.
    void setFolderLists(std::shared_ptr<FFoldersController> favourites, std::shared_ptr<RecentsController> recents);
    // What shows a walk's progress; each is shown from the start of a walk to its end.
    void setProgressViews(PMProgressIndicator* dock, VCGProgressIndicator* spinner, QLabel* status);
    // The overview beside the diagram (made by its own package) and the container it shows in.
    void setOverview(std::shared_ptr<ScanOverview> overview, QWidget* container);

    // Start-up: the scan state, the model and the volume list, the
    // notifications, the volume refresh timer.
    void awakeFromNib();

    // MARK: walks

    // Scans the selected row's path.
    void startAction();
    // Scans `path` (the file system's bytes): the walk takes the path as given, not from the list.
    void startWalkOfPath(const QByteArray& path);
    void stopAction();
    std::optional<QByteArray> getProcessingVol() const;
    bool isProcessing() const { return getProcessingVol().has_value(); }
    // The walk has finished and the launcher bar runs to full before its end is shown.
    bool isFinishingWalk() const { return m_progressDisplay.isFinishing(); }
    // The progress steps of the current (or last) walk.
    std::int32_t walkProgressSteps() const { return m_progressDisplay.nposition(); }
    // The size the current walk expects (a volume's occupied size).
    std::int64_t expectedWalkSize() const { return m_walkFollower.nvoloc(); }

    // MARK: scan commands of the menus, the drop area and the application

    void toggleStartStopScan();
    // The volume list's menu: scans the selected row unless a walk runs.
    void leftPanelScanSelectedItem();
    void startScanRootVolume();
    void startHomeFolder();
    // Soft: the home folder's row is only scanned when it has no result yet.
    void softStartHomeFolder(bool soft);
    // Asks for a folder and scans it.
    void actionScanFolder();
    // Lists the folder at `path` (unless a row has it) and selects its row; scans it when
    // `start`.
    void doScanFolder(const QByteArray& path) { doScanFolder(path, true); }
    void doScanFolder(const QByteArray& path, bool start);
    // Lists the folders at `paths` that no row has as one batch (one save of the recents, one
    // rebuild of the list), the first one last, so that it is the most recent; then selects
    // its row, and scans it when `start`.
    void doScanFolders(const QByteArrayList& paths, bool start = true);
    // Folders dropped on the drop area: listed, and the first one scanned.
    void filesDraggableView(FilesDraggableView& view, const QList<QUrl>& folders) override;
    // Whether a menu's scan command is enabled on the selected row (its title and whether it
    // shows are set on `item` when given).
    bool validateMenuItem(ScanMenuCommand command, QAction* item) const;

    // MARK: favourite and recent folders

    bool isFolderAtPathInFavorite(const QByteArray& path) const;
    void addToFavoriteFolderWithPath(const QByteArray& path);
    void removeFolderFromFavoriteWithPath(const QByteArray& path);
    bool isRecentFolder(const QByteArray& path) const;
    bool isSelectedRecentFolder() const;
    // The selected recent folder becomes a favourite.
    void actionAddToFavorites();
    // The selected folder row leaves its list.
    void actionRemoveFolder();
    void saveFolderLists();

    // MARK: the volume list and the scanned trees

    // The system's mount table changed: the rows follow.
    void mountsChanged();
    // Every scanned tree marks its items at those paths.
    void updateAddedItemsToCollection(const QByteArrayList& paths);
    void updateRemovedItemsInCollection(const QByteArrayList& paths);
    // Every scanned tree follows files removed, or copied or moved into `folder`; the cut
    // items go to `resItems`. True when anything changed (the volume list is rebuilt then).
    bool updateAllAfterRemovingFiles(const QByteArrayList& paths, std::vector<ItemRef>& resItems);
    bool updateAllAfterCreatingFiles(
        const std::vector<CopiedFileItem>& items, const QUrl& folder, std::vector<ItemRef>& resItems);

    // MARK: the window

    // Window changes the diagram pauses for.
    void windowWillStartLiveResize();
    void windowDidEndLiveResize();
    // The browsed root of every row.
    const std::shared_ptr<StateSaverManager>& browsingStates() const { return m_rowDisplay.stateSaverManager(); }

    // The end of a walk (no item) or a folder the walk could not read: its access question;
    // yes when an alert was shown.
    bool showSomeFoldersWereNotScannedAlertForItem(FileSystemItem* item);
    // The column browser opens a folder the walk could not read: its access question.
    bool outlineListControllerWantsToShowGrantAccessDialogueFor(
        OutlineListController& column, FolderSystemItem& folder) override;
    // Tab in the lists: the keyboard goes to the volume list.
    void moveFocusToMenu() override;

    // What the diagram asks of this controller, held by it weakly; lives as long as this.
    std::shared_ptr<DiagramTreeController> diagramTreeController() const { return m_diagramSide; }

    void observableBooleanValueChanged(ObservableBoolean& observable) override;

    // Accessors.
    std::shared_ptr<TopLevelItem> selectedRow() const { return m_state.selectedRow(); }
    CModel* dirwalker() const { return m_state.model.get(); }
    const std::shared_ptr<ScanningStateObserver>& scanningStateObserver() const { return m_state.scanning; }
    VolumesTableController* volumesController() const;

private:
    // The controller's faces to the diagram and to the volume list.
    class DiagramSide;
    class VolumeListSide;

    void onScanBegin();
    void rescanSelectedRow();
    // The path of the row that lists the folder at `path`: a volume's, a favourite's, else a
    // recent folder's, added to the recents unsaved (`recentsChanged` then becomes true).
    // Empty when no row can list it.
    QByteArray listFolder(const QByteArray& path, bool& recentsChanged);

    Environment m_environment;
    ScanSharedState m_state;

    std::shared_ptr<DiagramTreeController> m_diagramSide;
    // Held weakly by the volume list; lives as long as this.
    std::shared_ptr<VolumesTableScanController> m_volumeListSide;
    bool m_awake = false;

    ScanProgressDisplay m_progressDisplay;
    ScanFolderLists m_folderLists;
    ScanRowDisplay m_rowDisplay;
    VolumeListRefresh m_volumeList;
    ScanAccessQuestions m_accessQuestions;
    ScanWalkFollower m_walkFollower;
};
