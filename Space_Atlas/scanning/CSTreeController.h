#pragma once

#include "Space_Atlas/browser/OutlineListControllerDelegate.h"
#include "Space_Atlas/diagram/DiagramTreeController.h"
#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FileSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceGetOperation.h"
#include "Space_Atlas/scanning/ScanAccessQuestions.h"
#include "Space_Atlas/scanning/ScanFolderLists.h"
#include "Space_Atlas/scanning/ScanProgressDisplay.h"
#include "Space_Atlas/scanning/ScanRowDisplay.h"
#include "Space_Atlas/scanning/ScanStartCommands.h"
#include "Space_Atlas/scanning/ScanWalkFollower.h"
#include "Space_Atlas/scanning/ScannedTreesUpdates.h"
#include "Space_Atlas/scanning/VolumeListRefresh.h"
#include "Space_Atlas/scanning/VolumeListRequests.h"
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
class ScanningStateObserver;
class Scheduler;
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
// header and the launcher progress, finishes a walk (the finish sound, the access questions)
// and shows the result or the overview of the selected row. The walk itself is the scan
// model's. Its parts, each with its own state:
// - ScanStartCommands: the menus', the drop area's and the application's scan commands;
// - ScanRowDisplay: the selected row's root in the diagram and its overview;
// - ScanWalkFollower: the current walk's progress steps and its end;
// - ScanProgressDisplay: the launcher progress, the spinner and the step count;
// - ScanFolderLists: the favourite and recent folders and their commands;
// - VolumeListRefresh: the rows following mounts and the volumes' sizes;
// - ScannedTreesUpdates: every scanned tree following the collection and file operations;
// - ScanAccessQuestions: the alerts a walk leads to;
// - VolumeListRequests: what the volume list asks of this controller.
// Main thread only.
class CSTreeController : public QObject,
                         public OutlineListControllerDelegate,
                         public ObservableBooleanListener {
public:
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
        // The folder-choosing panel: a folder path (the file system's bytes), or nothing when
        // cancelled. The program gives its dark folder chooser; none asks nothing.
        std::function<std::optional<QByteArray>(QWidget* window)> chooseFolder;
    };

    explicit CSTreeController(QObject* parent = nullptr);
    explicit CSTreeController(Environment environment, QObject* parent = nullptr);
    ~CSTreeController() override;

    // Outlets, set before awakeFromNib.
    void setVolumesController(VolumesTableController* controller);
    void setRadialController(std::weak_ptr<ScanDiagram> diagram) { m_radialController = std::move(diagram); }
    void setCollection(std::weak_ptr<ScanCollection> collection) { m_collection = std::move(collection); }
    void setBiggestFilesList(std::weak_ptr<BiggestFilesScanList> list) { m_biggestVC = std::move(list); }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }

    // Start-up: the scan state, the model and the volume list, the
    // notifications, the volume refresh timer.
    void awakeFromNib();

    // Scans the selected row's path.
    void startAction();
    // Scans `path` (the file system's bytes): the walk takes the path as given, not from the list.
    void startWalkOfPath(const QByteArray& path);
    void stopAction();
    std::optional<QByteArray> getProcessingVol() const;
    bool isProcessing() const { return getProcessingVol().has_value(); }

    // Lists the folder at `path` (unless a row has it) and selects its row; scans it when
    // `start`.
    void doScanFolder(const QByteArray& path) { doScanFolder(path, true); }
    void doScanFolder(const QByteArray& path, bool start);
    // Lists the folders at `paths` that no row has as one batch (one save of the recents, one
    // rebuild of the list), the first one last, so that it is the most recent; then selects
    // its row, and scans it when `start`.
    void doScanFolders(const QByteArrayList& paths, bool start = true);

    // The column browser opens a folder the walk could not read: its access question.
    bool outlineListControllerWantsToShowGrantAccessDialogueFor(
        OutlineListController& column, FolderSystemItem& folder) override;
    // Tab in the lists: the keyboard goes to the volume list.
    void moveFocusToMenu() override;

    // What the diagram asks of this controller, held by it weakly; lives as long as this.
    std::shared_ptr<DiagramTreeController> diagramTreeController() const { return m_diagramSide; }

    void observableBooleanValueChanged(ObservableBoolean& observable) override;

    // The parts.
    ScanWalkFollower& walkFollower() { return m_walkFollower; }
    ScanProgressDisplay& progressDisplay() { return m_progressDisplay; }
    ScanFolderLists& folderLists() { return m_folderLists; }
    const ScanFolderLists& folderLists() const { return m_folderLists; }
    VolumeListRefresh& volumeList() { return m_volumeList; }
    ScannedTreesUpdates& treeUpdates() { return m_treeUpdates; }
    ScanAccessQuestions& accessQuestions() { return m_accessQuestions; }
    VolumeListRequests& volumeListRequests() { return *m_volumeListSide; }
    ScanRowDisplay& rowDisplay() { return m_rowDisplay; }
    // Held weakly by the drop area; lives as long as this.
    const std::shared_ptr<ScanStartCommands>& startCommands() const { return m_startCommands; }

    // Accessors.
    const Environment& environment() const { return m_environment; }
    Scheduler& scheduler() const;
    QWidget* mainWindow() const { return m_mainWindow; }
    std::shared_ptr<ScanDiagram> diagram() const { return m_radialController.lock(); }
    std::shared_ptr<TopLevelItem> selectedRow() const;
    std::shared_ptr<ScanCollection> collection() const { return m_collection.lock(); }
    std::shared_ptr<BiggestFilesScanList> biggestFilesList() const { return m_biggestVC.lock(); }
    CModel* dirwalker() const { return m_dirwalker.get(); }
    const std::shared_ptr<ScanningStateObserver>& scanningStateObserver() const
    {
        return m_scanningStateObserver;
    }
    VolumesTableController* volumesController() const;

private:
    void onScanBegin();
    // The path of the row that lists the folder at `path`: a volume's, a favourite's, else a
    // recent folder's, added to the recents unsaved (`recentsChanged` then becomes true).
    // Empty when no row can list it.
    QByteArray listFolder(const QByteArray& path, bool& recentsChanged);

    Environment m_environment;
    std::unique_ptr<CModel> m_dirwalker;
    QPointer<VolumesTableController> m_volsController;
    std::weak_ptr<ScanDiagram> m_radialController;
    std::weak_ptr<ScanCollection> m_collection;
    std::weak_ptr<BiggestFilesScanList> m_biggestVC;
    QPointer<QWidget> m_mainWindow;
    std::shared_ptr<ScanningStateObserver> m_scanningStateObserver;

    std::shared_ptr<DiagramTreeController> m_diagramSide;
    // Held weakly by the volume list; lives as long as this.
    std::shared_ptr<VolumeListRequests> m_volumeListSide;
    std::shared_ptr<ScanStartCommands> m_startCommands;
    bool m_awake = false;

    ScanWalkFollower m_walkFollower { *this };
    ScanProgressDisplay m_progressDisplay { *this };
    ScanFolderLists m_folderLists { *this };
    VolumeListRefresh m_volumeList { *this };
    ScannedTreesUpdates m_treeUpdates { *this };
    ScanAccessQuestions m_accessQuestions { *this };
    ScanRowDisplay m_rowDisplay { *this };
};
