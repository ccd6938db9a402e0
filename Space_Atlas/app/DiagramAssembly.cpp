/*
 * Builds the diagram's controller and its purgeable-space cleaner, then wires them step by step to
 * the window's views, the scan tree, the lists and the collection. The later methods all work on
 * the one RadialController made in the constructor. The callbacks set in showHints look up their
 * values when called and hold their targets through weak or guarded pointers, so a target that is
 * gone gives a neutral answer. The bridges made here are kept as members and also handed to the
 * controller.
 */
#include "Space_Atlas/app/DiagramAssembly.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowFavorites.h"
#include "Space_Atlas/app/MainWindowItemCommands.h"
#include "Space_Atlas/app/MainWindowRootListener.h"
#include "Space_Atlas/app/MainWindowViews.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/diagram/DiagramBackgroundView.h"
#include "Space_Atlas/diagram/PanelController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/promotion/VCGLink.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/PSCleanerAlertsManager.h"
#include "Space_Atlas/scanning/UnsupportedDiskSpaceRecoveryService.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QGuiApplication>

namespace {

// The entries directly in a folder, hidden ones included; 0 when it cannot be read.
std::int64_t entriesInFolder(const QString& path)
{
    std::int64_t count = 0;
    // Without the Subdirectories flag the iterator stays on one level: a folder with 3 files and 2
    // folders gives 5, whatever those folders hold. System adds entries such as sockets and broken
    // links.
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        ++count;
    }
    return count;
}

// Follows the application's activation for the purgeable-space refresh.
QMetaObject::Connection followApplicationActivation(std::function<void(bool active)> changed)
{
    // Without a GUI application there is nothing to follow, and the caller gets an empty
    // connection.
    if (!qGuiApp)
        return {};
    const QMetaObject::Connection connection = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
        [changed](Qt::ApplicationState state) { changed(state == Qt::ApplicationActive); });
    // Made while the application is already active: its timer runs from now.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        changed(true);
    return connection;
}

} // namespace

DiagramAssembly::DiagramAssembly(
    Scheduler& scheduler, PurgeableSpaceEstimate purgeableEstimate, AppMainWindow* window)
    : m_scheduler(scheduler)
    , m_radialController(std::make_shared<RadialController>())
{
    PurgeableSpaceCleaner::Environment purgeable;
    purgeable.scheduler = &m_scheduler;
    purgeable.estimate = std::move(purgeableEstimate);
    purgeable.recoveryService = std::make_shared<UnsupportedDiskSpaceRecoveryService>();
    purgeable.howToPageUrl = [] { return VCGLink(VCGLink::purgeableHowTo).url(); };
    purgeable.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    purgeable.followActivation = &followApplicationActivation;
    // create() takes over the environment, so every entry has to be set before this call.
    m_purgeableCleaner = PurgeableSpaceCleaner::create(std::move(purgeable));
    m_purgeableCleaner->setAlerts(std::make_shared<PSCleanerAlertsManager>(window));
}

DiagramAssembly::~DiagramAssembly() = default;

void DiagramAssembly::awakeFromNib(
    const MainWindowViews& views, CSTreeController& tree, platform::UserDefaults& defaults)
{
    views.radialView()->setController(m_radialController);
    m_radialController->setTreeController(tree.diagramTreeController());
    // Return and Enter in the window act on the diagram's pointed item.
    views.window()->setListener(m_radialController->windowKeyListener());
    m_radialController->setBackgroundPanel(views.diagramBackground());
    // The same constraint object takes the stored width here and is then shared with the handle.
    ResizePanelView::restoreWidthWithConstraint(views.sidePanelWidth().get(), defaults);
    views.resizeHandle()->setConstraint(views.sidePanelWidth());
    views.resizeHandle()->setDelegate(m_radialController->panelResizeDelegate());
}

void DiagramAssembly::showHints(const MainWindowViews& views, const NoScannedVolumeViewController& overview)
{
    // Only the visible list's selection shows.
    m_hintPanel = std::make_shared<PanelController>(views.window(), m_radialController.get());
    m_radialController->setHintPanel(m_hintPanel);
    // The bubble stays over the diagram: it never covers the lists beside it.
    m_hintPanel->setBounds([view = QPointer<QWidget>(views.radialView()), window = QPointer<QWidget>(views.window())] {
        // The rectangle is in window coordinates: a 600 by 500 view placed at x 300, y 40 gives
        // (300, 40, 600, 500). If either widget is gone, the result is an empty rectangle.
        return view && window ? QRect(view->mapTo(window, QPoint(0, 0)), view->size()) : QRect();
    });
    // A folder not scanned yet: the bubble counts the entries it holds.
    m_hintPanel->setUnscannedItemsCount([diagram = std::weak_ptr<RadialController>(m_radialController)] {
        // Held weakly, so that the callback does not keep the diagram alive. With no diagram, no
        // root or a root already scanned the answer is 0 and the folder is not read; otherwise it
        // is read again on each call.
        const std::shared_ptr<RadialController> owner = diagram.lock();
        VolumeFolderProtocol* root = owner ? owner->rootItem() : nullptr;
        return root && root->isNotScannedFolder() ? entriesInFolder(root->getFullPath()) : std::int64_t(0);
    });
    m_radialController->setFreeingUpPurgeableSpaceLabel(views.freeingUpLabel());
    m_radialController->setPurgeableSpaceCleaner(m_purgeableCleaner);
    m_radialController->setSelectionScheduler(&m_scheduler);
    // The answer is -1 once the segment control is gone.
    m_radialController->setVisibleSegment([segments = QPointer<SegmentController>(overview.segmentView())] {
        return segments ? segments->selectedSegment() : -1;
    });
}

void DiagramAssembly::connectRootListener(CSTreeController& tree,
    const std::shared_ptr<NoScannedVolumeViewController>& overview,
    const std::shared_ptr<DoCollectionController>& collection)
{
    const std::shared_ptr<StateSaverManager>& states = tree.browsingStates();
    m_rootListener = std::make_shared<MainWindowRootListener>(states, overview, m_purgeableCleaner);
    // Set before the listener is attached, so the first root change it hears of already finds the
    // collection.
    m_rootListener->setCollection(collection);
    m_radialController->setRootListener(m_rootListener);
    // A root set before the listener was attached has not passed through it, so it is saved here.
    // With no root yet there is nothing to save.
    if (VolumeFolderProtocol* shown = m_radialController->rootItem())
        states->saveRoot(shown);
}

void DiagramAssembly::connectDesktop(const std::shared_ptr<CSTreeController>& tree)
{
    // The item commands work on the diagram itself, the favorites on the scan tree.
    m_itemCommands = std::make_shared<MainWindowItemCommands>(m_radialController);
    m_radialController->setItemCommands(m_itemCommands);
    m_diagramFavorites = std::make_shared<MainWindowFavorites>(tree);
    m_radialController->setFavorites(m_diagramFavorites);
}
