#pragma once

#include <memory>

class AppMainWindow;
class CSTreeController;
class DoCollectionController;
class ListsAssembly;
class MainWindowCollectionDiagram;
class MainWindowCollectionFooter;
class MainWindowCollectionLists;
class MainWindowCollectionScanControl;
class MainWindowDiagramCollection;
class MainWindowScanCollection;
class RadialController;
class Scheduler;
class QWidget;
namespace platform {
class UserDefaults;
}

// The collection of selected items, its bridges to the diagram and the lists, its footer
// below the lists, its review sheet over the window, and where finished operations report.
class CollectionAssembly {
public:
    CollectionAssembly();
    ~CollectionAssembly();
    CollectionAssembly(const CollectionAssembly&) = delete;
    CollectionAssembly& operator=(const CollectionAssembly&) = delete;

    // The lists' checkboxes and the diagram's Return and clicks fill it, and it redraws both
    // after a change.
    void awakeFromNib(platform::UserDefaults& defaults, Scheduler& scheduler, AppMainWindow& window,
        QWidget& sidePanel, const std::shared_ptr<RadialController>& diagram,
        const std::shared_ptr<CSTreeController>& tree, const ListsAssembly& lists);
    // Every finished remove, move or copy goes to the rate manager.
    void connectOperations(AppMainWindow& window);

    const std::shared_ptr<DoCollectionController>& collection() const { return m_collection; }
    const std::shared_ptr<MainWindowCollectionLists>& listsSide() const { return m_collectionLists; }
    // The foot of the side panel: the collection's size and count, or the drop area, and its
    // main button and action chooser.
    const std::shared_ptr<MainWindowCollectionFooter>& footer() const { return m_collectionFooter; }

private:
    std::shared_ptr<DoCollectionController> m_collection;
    std::shared_ptr<MainWindowCollectionDiagram> m_collectionDiagram;
    std::shared_ptr<MainWindowDiagramCollection> m_diagramCollection;
    std::shared_ptr<MainWindowCollectionScanControl> m_scanControl;
    std::shared_ptr<MainWindowScanCollection> m_scanCollection;
    std::shared_ptr<MainWindowCollectionLists> m_collectionLists;
    std::shared_ptr<MainWindowCollectionFooter> m_collectionFooter;
};
