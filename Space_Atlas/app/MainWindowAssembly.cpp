/*
 * Builds the areas of the main window, wires them to one another and takes them down in a fixed
 * order. The constructor makes the objects, each after those it is handed; awakeFromNib then
 * starts them and connects them, and needs to run before the menu bar's controller exists. The
 * areas share one defaults object and one scheduler, which the assembly only refers to.
 */
#include "Space_Atlas/app/MainWindowAssembly.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainMenuController.h"
#include "Space_Atlas/app/MainWindowMenu.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "VLCommonCocoaControls/ProgramPalette.h"
#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"

MainWindowAssembly::MainWindowAssembly(
    CSTreeController::Environment environment, platform::UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults ? *defaults : platform::UserDefaults::standard())
    , m_scheduler(environment.scheduler ? *environment.scheduler : Scheduler::mainQueue())
    , m_views(std::make_unique<MainWindowViews>(m_defaults))
    , m_lists(std::make_unique<ListsAssembly>(m_scheduler))
    , m_collection(std::make_unique<CollectionAssembly>())
    , m_diagram(
          std::make_unique<DiagramAssembly>(m_scheduler, environment.purgeableEstimate, m_views->window()))
{
    // Menus and tool tips come up in the program's dark look, not the toolkit's light one.
    ProgramPalette::applyToPopups();
    // The environment is moved away here, so the scheduler and the purgeable estimate are read
    // from it earlier, in the initializer list. Scanning comes after the diagram and the lists
    // because it takes the radial controller and the overview's segment view.
    m_scanning = std::make_unique<ScanningAssembly>(std::move(environment), m_defaults, *m_views,
        m_diagram->radialController(), m_lists->overview()->segmentView());
    // The lists are made before scanning, so the parts of them that need the scan commands wait
    // until here.
    m_lists->makeDiagramSides(
        m_diagram->radialController(), m_scanning->scanCommands(), m_views->volumesTable());
}

MainWindowAssembly::~MainWindowAssembly()
{
    m_mainMenu.reset();
    // The scan controller first: it lets go of the walks and of the views it refers to.
    m_scanning.reset();
    m_diagram.reset();
    m_collection.reset();
    m_lists.reset();
    m_views.reset();
}

void MainWindowAssembly::awakeFromNib()
{
    AppMainWindow& window = *m_views->window();
    window.awakeFromNib();
    const std::shared_ptr<CSTreeController>& tree = m_scanning->treeController();

    m_diagram->awakeFromNib(*m_views, *tree, m_defaults);
    m_lists->awakeFromNib(window);
    m_diagram->showHints(*m_views, *m_lists->overview());
    m_collection->awakeFromNib(m_defaults, m_scheduler, window, *m_views->sidePanel(),
        m_diagram->radialController(), tree, *m_lists);
    m_scanning->awakeFromNib(*m_views, m_scheduler, m_lists->overview());
    m_lists->connectScanning(tree, m_collection->listsSide());
    m_diagram->connectRootListener(*tree, m_lists->overview(), m_collection->collection());
    m_diagram->connectDesktop(tree);
    m_collection->connectOperations(window);
    // The menu is handed the whole assembly, so it is made once the areas are connected.
    m_mainMenu = MainWindowMenu::make(*this);
}
