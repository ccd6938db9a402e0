#include "Space_Atlas/app/ScanningAssembly.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowScanCommands.h"
#include "Space_Atlas/app/MainWindowViews.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/app/RadialScanDiagram.h"
#include "Space_Atlas/app/WindowLiveResizeWatcher.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/BiggestFilesList.h"
#include "Space_Atlas/operations/FileDialogFolderChooser.h"
#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scanning/ExtraToolsPanelPresenter.h"
#include "Space_Atlas/scanning/ExtraToolsPanelViewController.h"
#include "Space_Atlas/scanning/FilesDraggableView.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableMenu.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "platform/LocalPath.h"

ScanningAssembly::ScanningAssembly(CSTreeController::Environment environment,
    platform::UserDefaults& defaults, const MainWindowViews& views,
    const std::shared_ptr<RadialController>& diagram, SegmentController* segments)
    : m_favourites(std::make_shared<FFoldersController>(defaults))
    , m_recents(std::make_shared<RecentsController>(defaults))
    , m_volumesController(
          std::make_unique<VolumesTableController>(views.volumesTable(), m_favourites, m_recents, defaults))
    , m_scanDiagram(std::make_shared<RadialScanDiagram>(diagram))
{
    if (!environment.defaults)
        environment.defaults = &defaults;
    if (!environment.chooseFolder) {
        // The program's dark folder chooser, as for the destination of a move or copy.
        environment.chooseFolder = [](QWidget* window) -> std::optional<QByteArray> {
            const std::optional<QUrl> folder = FileDialogFolderChooser(window).chooseFolder(
                QStringLiteral("Select folder to scan"), QStringLiteral("Choose"));
            if (!folder || !folder->isLocalFile())
                return std::nullopt;
            // The dialog names folders as text; the picked one becomes bytes here, once.
            return LocalPath::fromShownText(folder->toLocalFile());
        };
    }
    if (!environment.showGrantFullDiskAccess)
        environment.showGrantFullDiskAccess = [] { PreferencesWC::showPreferencesFullDiskAccess(); };
    m_treeController = std::make_shared<CSTreeController>(std::move(environment));
    auto commands = std::make_shared<MainWindowScanCommands>(m_treeController);
    commands->setSegmentView(segments);
    m_scanCommands = commands;
}

ScanningAssembly::~ScanningAssembly()
{
    // The controller first: it lets go of the walks and of the views it refers to.
    m_treeController.reset();
    m_volumesController.reset();
}

void ScanningAssembly::awakeFromNib(const MainWindowViews& views, Scheduler& scheduler,
    const std::shared_ptr<NoScannedVolumeViewController>& overview)
{
    CSTreeController& tree = *m_treeController;
    tree.setVolumesController(m_volumesController.get());
    tree.setFolderLists(m_favourites, m_recents);
    tree.setScanDiagram(m_scanDiagram);
    tree.setProgressViews(views.dockProgress(), views.spinner(), views.status());
    tree.setMainWindow(views.window());
    tree.setOverview(overview, views.sidePanelContent());
    tree.setBiggestFilesList(overview->biggestVC()->list());
    views.dropView()->setDelegate(m_treeController);
    // The extra tools under the volume list; their contact button opens the support dialog.
    auto* extraTools = new ExtraToolsPanelPresenter(
        [] { SupportDialogWindowPresenter::shared().showWindow(); }, views.supportBtnsContainer());
    extraTools->addTo(views.supportBtnsContainer());
    tree.awakeFromNib();
    // A right click on a row: scan it, list or unlist its folder, show it.
    views.volumesTable()->setTableMenu(new VolumesTableMenu(m_treeController, views.volumesTable()));

    // The window's live resizes and full-screen changes reach the scan controller, as the
    // window's delegate, which pauses the diagram's pulse and selection meanwhile.
    const std::weak_ptr<CSTreeController> scanController = m_treeController;
    m_liveResizeWatcher = new WindowLiveResizeWatcher(
        views.window(), scheduler,
        [scanController] {
            if (const std::shared_ptr<CSTreeController> controller = scanController.lock())
                controller->windowWillStartLiveResize();
        },
        [scanController] {
            if (const std::shared_ptr<CSTreeController> controller = scanController.lock())
                controller->windowDidEndLiveResize();
        },
        views.window());
}
