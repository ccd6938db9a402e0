#include "Space_Atlas/app/MainWindowAssembly.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainContentContainer.h"
#include "Space_Atlas/app/MainMenuController.h"
#include "Space_Atlas/app/MainWindowCollectionDiagram.h"
#include "Space_Atlas/app/MainWindowCollectionFooter.h"
#include "Space_Atlas/app/MainWindowCollectionLists.h"
#include "Space_Atlas/app/MainWindowContentView.h"
#include "Space_Atlas/app/MainWindowFavorites.h"
#include "Space_Atlas/app/MainWindowItemCommands.h"
#include "Space_Atlas/app/MainWindowListsDiagram.h"
#include "Space_Atlas/app/MainWindowMenu.h"
#include "Space_Atlas/app/MainWindowRootListener.h"
#include "Space_Atlas/app/MainWindowScanCommands.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PanelBackgroundView.h"
#include "Space_Atlas/app/PanelWidthConstraint.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/app/RadialScanDiagram.h"
#include "Space_Atlas/app/ResizePanelView.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/app/WindowLiveResizeWatcher.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/OutlineColumnContextMenu.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/controls/FlashingLabel.h"
#include "Space_Atlas/diagram/CloseHintView.h"
#include "Space_Atlas/diagram/DiagramBackgroundView.h"
#include "Space_Atlas/diagram/PanelController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/RemoveListPresenter.h"
#include "Space_Atlas/promotion/SupportDialogWindowPresenter.h"
#include "Space_Atlas/promotion/VCGLink.h"
#include "Space_Atlas/scan/FFoldersController.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/scan/RecentsController.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scanning/ExtraToolsPanelPresenter.h"
#include "Space_Atlas/scanning/ExtraToolsPanelViewController.h"
#include "Space_Atlas/scanning/FilesDraggableView.h"
#include "Space_Atlas/scanning/PMProgressIndicator.h"
#include "Space_Atlas/scanning/PSCleanerAlertsManager.h"
#include "Space_Atlas/scanning/UnsupportedDiskSpaceRecoveryService.h"
#include "Space_Atlas/scanning/VCGProgressIndicator.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableMenu.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/viewstate/StateSaverManager.h"
#include "VLCocoaPackage/Image.h"
#include "VLCocoaPackage/WindowCentring.h"
#include "foundation/Scheduler.h"
#include "platform/UserDefaults.h"

#include <QDirIterator>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The status label over the diagram: one line of its text style.
constexpr int freeingUpLabelHeight = 24;

// The entries directly in a folder, hidden ones included; 0 when it cannot be read.
std::int64_t entriesInFolder(const QString& path)
{
    std::int64_t count = 0;
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        ++count;
    }
    return count;
}

QVBoxLayout* fillingLayout(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

MainWindowAssembly::MainWindowAssembly(
    CSTreeController::Environment environment, platform::UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults ? *defaults : platform::UserDefaults::standard())
    , m_scheduler(environment.scheduler ? *environment.scheduler : Scheduler::mainQueue())
    , m_window(std::make_unique<AppMainWindow>())
    , m_overview(std::make_shared<NoScannedVolumeViewController>(&m_scheduler))
    , m_columnBrowser(OutlineColumnsController::createShared(m_scheduler))
    , m_listProxy(std::make_shared<ListProxyController>())
    , m_favourites(std::make_shared<FFoldersController>(m_defaults))
    , m_recents(std::make_shared<RecentsController>(m_defaults))
    , m_radialController(std::make_shared<RadialController>())
{
    buildViews(environment.scheduler ? *environment.scheduler : Scheduler::mainQueue());
    m_volumesController
        = std::make_unique<VolumesTableController>(m_volumesTable, m_favourites, m_recents, m_defaults);
    if (!environment.defaults)
        environment.defaults = &m_defaults;
    if (!environment.showGrantFullDiskAccess)
        environment.showGrantFullDiskAccess = [] { PreferencesWC::showPreferencesFullDiskAccess(); };
    PurgeableSpaceCleaner::Environment purgeable;
    purgeable.scheduler = &m_scheduler;
    purgeable.estimate = environment.purgeableEstimate;
    purgeable.recoveryService = std::make_shared<UnsupportedDiskSpaceRecoveryService>();
    purgeable.howToPageUrl = [] { return VCGLink(VCGLink::purgeableHowTo).url(); };
    m_purgeableCleaner = PurgeableSpaceCleaner::create(std::move(purgeable));
    m_purgeableCleaner->setAlerts(std::make_shared<PSCleanerAlertsManager>(m_window.get()));
    m_treeController = std::make_shared<CSTreeController>(std::move(environment));
    m_scanDiagram = std::make_shared<RadialScanDiagram>(m_radialController);
    auto commands = std::make_shared<MainWindowScanCommands>(m_treeController);
    commands->setSegmentView(m_overview->segmentView());
    m_scanCommands = commands;
    // One adapter per list: the diagram mirrors only the selection of the list on view.
    m_listsDiagram = std::make_shared<MainWindowListsDiagram>(
        m_radialController, m_scanCommands, m_volumesTable, RadialController::ListSource::ColumnBrowser);
    m_biggestListsDiagram = std::make_shared<MainWindowListsDiagram>(
        m_radialController, m_scanCommands, m_volumesTable, RadialController::ListSource::BiggestFiles);
}

MainWindowAssembly::~MainWindowAssembly()
{
    m_mainMenu.reset();
    // The controller first: it lets go of the walks and of the views it refers to.
    m_treeController.reset();
    m_volumesController.reset();
    if (m_overview)
        m_overview->setParent(nullptr);
}

void MainWindowAssembly::buildViews(Scheduler& scheduler)
{
    static_assert(
        volumeListWidth + diagramMinimumSide + resizeHandleWidth <= int(ResizePanelView::reservedWindowWidth),
        "the panel's bound leaves the diagram whole");
    static_assert(minimumWidth == int(ResizePanelView::reservedWindowWidth + ResizePanelView::defaultWidth));
    m_window->resize(defaultWidth, defaultHeight);
    m_window->setMinimumSize(minimumWidth, minimumHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_window->move(WindowCentring::centredOrigin(screen->availableGeometry(), m_window->size()));
    auto* background = new MainWindowContentView;
    m_window->setContentView(background);

    m_dropView = new FilesDraggableView;
    fillingLayout(background)->addWidget(m_dropView);
    m_contentContainer = new MainContentContainer(scheduler);
    fillingLayout(m_dropView)->addWidget(m_contentContainer);
    auto* content = new QWidget;
    fillingLayout(m_contentContainer)->addWidget(content);
    m_contentContainer->setContentView(content);

    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The volume list, below the window's own buttons.
    auto* left = new QWidget;
    left->setFixedWidth(volumeListWidth);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(12, 64, 8, 16);
    leftColumn->setSpacing(8);
    m_volumesTable = new VolumesTableView;
    leftColumn->addWidget(m_volumesTable, 1);
    m_supportBtnsContainer = new QWidget;
    m_supportBtnsContainer->setFixedHeight(40);
    leftColumn->addWidget(m_supportBtnsContainer);
    row->addWidget(left);

    // The diagram, with the scan's progress bar and remaining time on the left above it and
    // its spinner and progress count on the right. No side margins: the diagram's smallest
    // side is all the room the side panel's bound leaves it.
    // Moving the pointer off the diagram onto the space around it closes the hint bubble.
    auto* centre = new CloseHintView;
    auto* centreColumn = new QVBoxLayout(centre);
    centreColumn->setContentsMargins(0, 20, 0, 16);
    centreColumn->setSpacing(4);
    const QColor captionColor = FigmaColor(FigmaColor::text_caption2__78percents_).color();
    const auto captionLabel = [&captionColor] {
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, captionColor);
        label->setPalette(palette);
        return label;
    };
    auto* scanLine = new QHBoxLayout;
    scanLine->setContentsMargins(8, 0, 8, 0);
    scanLine->setSpacing(8);
    m_dockProgress = new PMProgressIndicator;
    m_dockProgress->setFixedSize(160, 8);
    QPalette barPalette = m_dockProgress->palette();
    barPalette.setColor(QPalette::Highlight, FigmaColor(FigmaColor::other_blue60).color());
    m_dockProgress->setPalette(barPalette);
    scanLine->addWidget(m_dockProgress, 0, Qt::AlignVCenter);
    m_progressText = captionLabel();
    m_dockProgress->setProgressText(m_progressText);
    scanLine->addWidget(m_progressText);
    scanLine->addStretch(1);
    m_spinner = new VCGProgressIndicator;
    m_spinner->setFixedSize(18, 18);
    scanLine->addWidget(m_spinner);
    m_status = captionLabel();
    scanLine->addWidget(m_status);
    // The line keeps its height while its views come and go.
    auto* scanLineHolder = new QWidget;
    scanLineHolder->setFixedHeight(18);
    scanLineHolder->setLayout(scanLine);
    centreColumn->addWidget(scanLineHolder);
    // The diagram over its background picture.
    auto* diagramArea = new QGridLayout;
    m_diagramBackground = new DiagramBackgroundView;
    m_diagramBackground->setImage(Image::named(QStringLiteral("diagramBackground")));
    diagramArea->addWidget(m_diagramBackground, 0, 0);
    m_radialView = new RadialView;
    m_radialView->setMinimumSize(diagramMinimumSide, diagramMinimumSide);
    diagramArea->addWidget(m_radialView, 0, 0);
    // The status of a running collection command or freeing of purgeable space, over the
    // diagram's top; the pointer passes through it to the diagram.
    m_freeingUpLabel = new FlashingLabel;
    m_freeingUpLabel->setFixedHeight(freeingUpLabelHeight);
    m_freeingUpLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_freeingUpLabel->hide();
    diagramArea->addWidget(m_freeingUpLabel, 0, 0, Qt::AlignTop);
    centreColumn->addLayout(diagramArea, 1);
    row->addWidget(centre, 1);

    m_resizeHandle = new ResizePanelView(m_defaults);
    m_resizeHandle->setFixedWidth(resizeHandleWidth);
    row->addWidget(m_resizeHandle);
    m_sidePanel = new PanelBackgroundView;
    // The overview and its lists, with the collection's footer below them (placed when the
    // collection is made).
    m_sidePanelContent = new QWidget;
    fillingLayout(m_sidePanel)->addWidget(m_sidePanelContent, 1);
    row->addWidget(m_sidePanel);
    m_sidePanelWidth = std::make_shared<PanelWidthConstraint>(m_sidePanel);
}

void MainWindowAssembly::awakeFromNib()
{
    m_window->awakeFromNib();

    // The diagram.
    m_radialView->setController(m_radialController);
    m_radialController->setTreeController(m_treeController->diagramTreeController());
    // Return and Enter in the window act on the diagram's pointed item. The diagram's parts
    // are held weakly through the controller that owns them.
    m_window->setListener(
        std::shared_ptr<AppMainWindowListener>(m_radialController, &m_radialController->pointer()));
    m_radialController->scanDisplay().background().setPanel(m_diagramBackground);
    ResizePanelView::restoreWidthWithConstraint(m_sidePanelWidth.get(), m_defaults);
    m_resizeHandle->setConstraint(m_sidePanelWidth);
    m_resizeHandle->setDelegate(
        std::shared_ptr<ResizePanelViewDelegate>(m_radialController, &m_radialController->scanDisplay()));

    // The overview asks the diagram to scan the row it describes and to drill out to a
    // folder of its path; its lists mirror into the diagram through the proxy.
    m_overview->setListener(m_listsDiagram);
    m_columnBrowser->setRadialController(WeakReference<ListsDiagram>(m_listsDiagram));
    auto* preview = new PreviewViewController();
    m_columnBrowser->setPreviewView(
        preview, [preview](const std::vector<ItemRef>& items) { preview->configureWithItems(items); });
    m_overview->setOutlineBrowser(m_columnBrowser);
    m_listProxy->setOutline(m_columnBrowser);
    m_overview->setListProxyController(m_listProxy);
    BiggestFilesController& biggest = *m_overview->biggestVC();
    biggest.setRadialController(m_biggestListsDiagram);
    // An information button of a hidden item offers the General preferences.
    const auto showGeneralPreferences = [] { PreferencesWC::showPreferences(); };
    m_columnBrowser->setShowGeneralPreferences(showGeneralPreferences);
    biggest.setShowGeneralPreferences(showGeneralPreferences);
    // Keys pressed in the preview window go to the list that has the focus in this window,
    // and the preview opens above it.
    QuickLookController::sharedQuickLookController().setKeyTarget(m_window.get());

    // The hint bubble beside the pointed sector; only the visible list's selection shows.
    m_hintPanel = std::make_shared<PanelController>(m_window.get(), m_radialController.get());
    m_radialController->hint().setPanel(m_hintPanel);
    // A folder not scanned yet: the bubble counts the entries it holds.
    m_hintPanel->setUnscannedItemsCount([diagram = std::weak_ptr<RadialController>(m_radialController)] {
        const std::shared_ptr<RadialController> owner = diagram.lock();
        VolumeFolderProtocol* root = owner ? owner->rootItem() : nullptr;
        return root && root->isNotScannedFolder() ? entriesInFolder(root->getFullPath()) : std::int64_t(0);
    });
    m_radialController->fileUpdates().setFreeingUpPurgeableSpaceLabel(m_freeingUpLabel);
    m_radialController->setPurgeableSpaceCleaner(m_purgeableCleaner);
    m_radialController->selection().setScheduler(&m_scheduler);
    m_radialController->selection().setVisibleSegment(
        [segments = QPointer<SegmentController>(m_overview->segmentView())] {
            return segments ? segments->selectedSegment() : -1;
        });

    // The collection: the lists' checkboxes and the diagram's Return and clicks fill it, and
    // it redraws both after a change.
    m_collection = DoCollectionController::create(m_defaults, {}, &m_scheduler);
    m_collectionDiagram
        = std::make_shared<MainWindowCollectionDiagram>(m_radialController, m_treeController, m_listProxy);
    m_collectionDiagram->setCollection(m_collection);
    m_collectionLists = std::make_shared<MainWindowCollectionLists>(m_collection, m_listProxy);
    m_collection->setDiagram(m_collectionDiagram);
    m_collection->setLists(m_collectionLists);
    m_collection->setCurrentOperationListener(m_collectionDiagram);
    m_collection->setScanControl(m_collectionDiagram);
    // Review, progress and per-item results show in a sheet over the main window.
    m_collection->setReviewSheetFactory(RemoveListPresenter::factoryFor(m_window.get()));
    // Below the lists: the collected items' size and count, or the drop area during a drag,
    // beside the main button and the action chooser.
    m_collectionFooter = std::make_shared<MainWindowCollectionFooter>(m_collection);
    m_sidePanel->layout()->addWidget(m_collectionFooter->view());
    m_collection->setViewListener(m_collectionFooter);
    m_radialController->collecting().setCollection(m_collectionDiagram);
    m_radialController->setCollectionActions(m_collectionDiagram);
    biggest.setDoCollectionController(m_collectionLists);
    biggest.setSelectionRules(WeakReference<ListsCollection>(m_collectionLists));
    m_columnBrowser->setCollection(WeakReference<ListsCollectionActions>(m_collectionLists));
    m_columnBrowser->setSelectionRules(WeakReference<ListsCollection>(m_collectionLists));
    m_treeController->setCollection(m_collectionDiagram);

    // The scan controller.
    CSTreeController& tree = *m_treeController;
    tree.setVolumesController(m_volumesController.get());
    tree.folderLists().setControllers(m_favourites, m_recents);
    tree.setRadialController(m_scanDiagram);
    tree.progressDisplay().setDockProgress(m_dockProgress);
    tree.progressDisplay().setSpinner(m_spinner);
    tree.progressDisplay().setStatusField(m_status);
    tree.setMainWindow(m_window.get());
    tree.rowDisplay().setContentContainer(m_sidePanelContent);
    tree.rowDisplay().setOverview(m_overview);
    tree.setBiggestFilesList(m_overview->biggestVC());
    m_dropView->setDelegate(tree.startCommands());
    // The extra tools under the volume list; their contact button opens the support dialog.
    auto* extraTools = new ExtraToolsPanelPresenter([] { SupportDialogWindowPresenter::shared().showWindow(); }, this);
    extraTools->addTo(m_supportBtnsContainer);
    tree.awakeFromNib();
    // A right click on a row: scan it, list or unlist its folder, show it.
    m_volumesTable->setTableMenu(new VolumesTableMenu(m_treeController, m_volumesTable));
    biggest.setScanningState(tree.scanningStateObserver());
    // The column browser asks the scan controller about unread folders and for the focus.
    m_columnBrowser->setScanningState(tree.scanningStateObserver());
    m_columnBrowser->setDelegate(WeakReference<OutlineListControllerDelegate>(m_treeController));
    // A right click on a column's row: the file context menu for that row or the selection.
    auto* columnMenu = new OutlineColumnContextMenu(m_columnBrowser.get());
    columnMenu->menuController().setRadialController(m_listsDiagram);
    columnMenu->menuController().setDoCollection(m_collectionLists);
    columnMenu->menuController().setScanningState(tree.scanningStateObserver());
    m_columnBrowser->setContextMenuPresenter(
        [menu = QPointer<OutlineColumnContextMenu>(columnMenu)](
            OutlineListController& column, int clickedRow, QPoint globalPosition) {
            if (menu)
                menu->present(column, clickedRow, globalPosition);
        });

    // The window's live resizes and full-screen changes reach the scan controller, as the
    // window's delegate, which pauses the diagram's pulse and selection meanwhile.
    const std::weak_ptr<CSTreeController> scanController = m_treeController;
    m_liveResizeWatcher = new WindowLiveResizeWatcher(
        m_window.get(), m_scheduler,
        [scanController] {
            if (const std::shared_ptr<CSTreeController> controller = scanController.lock())
                controller->rowDisplay().windowWillStartLiveResize();
        },
        [scanController] {
            if (const std::shared_ptr<CSTreeController> controller = scanController.lock())
                controller->rowDisplay().windowDidEndLiveResize();
        },
        m_window.get());

    // The browsing state the diagram records is the scan controller's store.
    m_rootListener
        = std::make_shared<MainWindowRootListener>(tree.rowDisplay().stateSaverManager(), m_overview, m_purgeableCleaner);
    m_rootListener->setCollection(m_collection);
    m_radialController->setRootListener(m_rootListener);
    if (VolumeFolderProtocol* shown = m_radialController->rootItem())
        tree.rowDisplay().stateSaverManager()->saveRoot(shown);

    connectDesktop();
    m_mainMenu = MainWindowMenu::make(*this);
}

void MainWindowAssembly::connectDesktop()
{
    m_itemCommands = std::make_shared<MainWindowItemCommands>(m_radialController);
    m_radialController->commands().setItemCommands(m_itemCommands);
    m_diagramFavorites = std::make_shared<MainWindowFavorites>(m_treeController);
    m_radialController->setFavorites(m_diagramFavorites);

    // Every finished remove, move or copy goes to the rate manager, which may offer its pages
    // over the window; the result sheet reports a run it showed once more, over its own window.
    OperationsManager::Services operations;
    operations.completionReport = [target = QPointer<QWidget>(m_window.get())](
                                      bool success, bool containsRegularFiles) {
        if (target)
            SharedServices::shared().rate().onRemoveCompleted(success, false, containsRegularFiles, target, true);
    };
    operations.sheetReport = [](bool success, QWidget* sheetWindow) {
        SharedServices::shared().rate().onRemoveCompleted(success, false, true, sheetWindow, true);
    };
    m_collection->setOperationsServices(std::move(operations));
}
