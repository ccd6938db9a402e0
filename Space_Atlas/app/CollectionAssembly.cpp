#include "Space_Atlas/app/CollectionAssembly.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/ListsAssembly.h"
#include "Space_Atlas/app/MainWindowCollectionDiagram.h"
#include "Space_Atlas/app/MainWindowCollectionFooter.h"
#include "Space_Atlas/app/MainWindowCollectionLists.h"
#include "Space_Atlas/app/MainWindowCollectionScanControl.h"
#include "Space_Atlas/app/MainWindowDiagramCollection.h"
#include "Space_Atlas/app/MainWindowScanCollection.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/SharedServices.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/operations/RemoveListPresenter.h"
#include "Space_Atlas/scanning/CSTreeController.h"

#include <QLayout>

CollectionAssembly::CollectionAssembly() = default;

CollectionAssembly::~CollectionAssembly() = default;

void CollectionAssembly::awakeFromNib(platform::UserDefaults& defaults, Scheduler& scheduler,
    AppMainWindow& window, QWidget& sidePanel, const std::shared_ptr<RadialController>& diagram,
    const std::shared_ptr<CSTreeController>& tree, const ListsAssembly& lists)
{
    m_collection = DoCollectionController::create(defaults, {}, &scheduler);
    // One bridge for each side's needs of the other.
    m_collectionDiagram = std::make_shared<MainWindowCollectionDiagram>(diagram, tree, lists.listProxy());
    m_diagramCollection = std::make_shared<MainWindowDiagramCollection>(m_collection, lists.listProxy());
    m_scanControl = std::make_shared<MainWindowCollectionScanControl>(tree);
    m_scanCollection = std::make_shared<MainWindowScanCollection>(m_collection);
    m_collectionLists = std::make_shared<MainWindowCollectionLists>(m_collection, lists.listProxy());
    m_collection->setDiagram(m_collectionDiagram);
    m_collection->model().setLists(m_collectionLists);
    m_collection->commands().setCurrentOperationListener(m_collectionDiagram);
    m_collection->commands().setScanControl(m_scanControl);
    // Review, progress and per-item results show in a sheet over the main window.
    // Quick Look on one of its rows opens the preview window through the collection.
    m_collection->commands().setReviewSheetFactory(RemoveListPresenter::factoryFor(
        &window, [collection = std::weak_ptr<DoCollectionController>(m_collection)](const QByteArray& path) {
            if (const std::shared_ptr<DoCollectionController> owner = collection.lock())
                owner->commands().removeListPresenterWantsShowQuickLookFor(path);
        }));
    // Below the lists: the collected items' size and count, or the drop area during a drag,
    // beside the main button and the action chooser.
    m_collectionFooter = std::make_shared<MainWindowCollectionFooter>(m_collection);
    sidePanel.layout()->addWidget(m_collectionFooter->view());
    m_collection->footer().setViewListener(m_collectionFooter);
    diagram->setCollection(m_diagramCollection);
    diagram->setCollectionActions(m_diagramCollection);
    BiggestFilesController& biggest = *lists.overview()->biggestVC();
    biggest.setDoCollectionController(m_collectionLists);
    biggest.setSelectionRules(WeakReference<ListsCollection>(m_collectionLists));
    lists.columnBrowser()->setCollection(WeakReference<ListsCollectionActions>(m_collectionLists));
    lists.columnBrowser()->setSelectionRules(WeakReference<ListsCollection>(m_collectionLists));
    tree->setCollection(m_scanCollection);
}

void CollectionAssembly::connectOperations(AppMainWindow& window)
{
    // The rate manager may offer its pages over the window; the result sheet reports a run it
    // showed once more, over its own window.
    OperationsManager::Services operations;
    operations.completionReport
        = [target = QPointer<QWidget>(&window)](bool success, bool containsRegularFiles) {
              if (target)
                  SharedServices::shared().rate().onRemoveCompleted(
                      success, false, containsRegularFiles, target, true);
          };
    operations.sheetReport = [](bool success, QWidget* sheetWindow) {
        SharedServices::shared().rate().onRemoveCompleted(success, false, true, sheetWindow, true);
    };
    m_collection->commands().setOperationsServices(std::move(operations));
}
