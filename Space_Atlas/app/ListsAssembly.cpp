#include "Space_Atlas/app/ListsAssembly.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainWindowCollectionLists.h"
#include "Space_Atlas/app/MainWindowListsDiagram.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/OutlineColumnContextMenu.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/browser/QuickLookController.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scanning/CSTreeController.h"

ListsAssembly::ListsAssembly(Scheduler& scheduler)
    : m_overview(std::make_shared<NoScannedVolumeViewController>(&scheduler))
    , m_columnBrowser(OutlineColumnsController::createShared(scheduler))
    , m_listProxy(std::make_shared<ListProxyController>())
{
}

ListsAssembly::~ListsAssembly()
{
    // The overview's view is this one's, not the window's.
    if (m_overview)
        m_overview->setParent(nullptr);
}

void ListsAssembly::makeDiagramSides(const std::shared_ptr<RadialController>& diagram,
    const std::shared_ptr<DiagramScanCommands>& scanCommands, QWidget* volumeList)
{
    m_listsDiagram = std::make_shared<MainWindowListsDiagram>(
        diagram, scanCommands, volumeList, RadialController::ListSource::ColumnBrowser);
    m_biggestListsDiagram = std::make_shared<MainWindowListsDiagram>(
        diagram, scanCommands, volumeList, RadialController::ListSource::BiggestFiles);
}

void ListsAssembly::awakeFromNib(AppMainWindow& window)
{
    // The overview asks the diagram to scan the row it describes and to drill out to a
    // folder of its path; its lists mirror into the diagram through the proxy.
    m_overview->setListener(m_listsDiagram);
    m_columnBrowser->setListsDiagram(m_listsDiagram);
    auto* preview = new PreviewViewController();
    m_columnBrowser->setPreviewView(
        preview, [preview](const std::vector<ItemRef>& items) { preview->configureWithItems(items); });
    m_overview->setOutlineBrowser(m_columnBrowser);
    m_listProxy->setOutline(m_columnBrowser);
    m_overview->setListProxyController(m_listProxy);
    BiggestFilesController& biggest = *m_overview->biggestVC();
    biggest.setListsDiagram(m_biggestListsDiagram);
    // An information button of a hidden item offers the General preferences.
    const auto showGeneralPreferences = [] { PreferencesWC::showPreferences(); };
    m_columnBrowser->setShowGeneralPreferences(showGeneralPreferences);
    biggest.setShowGeneralPreferences(showGeneralPreferences);
    // Keys pressed in the preview window go to the list that has the focus in this window,
    // and the preview opens above it.
    QuickLookController::sharedQuickLookController().setKeyTarget(&window);
}

void ListsAssembly::connectScanning(const std::shared_ptr<CSTreeController>& tree,
    const std::shared_ptr<MainWindowCollectionLists>& collection)
{
    m_overview->biggestVC()->setScanningState(tree->scanningStateObserver());
    m_columnBrowser->setScanningState(tree->scanningStateObserver());
    m_columnBrowser->setDelegate(WeakReference<OutlineListControllerDelegate>(tree));
    // A right click on a column's row: the file context menu for that row or the selection.
    auto* columnMenu = new OutlineColumnContextMenu(m_columnBrowser.get());
    columnMenu->menuController().setListsDiagram(m_listsDiagram);
    columnMenu->menuController().setDoCollection(collection);
    columnMenu->menuController().setScanningState(tree->scanningStateObserver());
    m_columnBrowser->setContextMenuPresenter(
        [menu = QPointer<OutlineColumnContextMenu>(columnMenu)](
            OutlineListController& column, int clickedRow, QPoint globalPosition) {
            if (menu)
                menu->present(column, clickedRow, globalPosition);
        });
}
