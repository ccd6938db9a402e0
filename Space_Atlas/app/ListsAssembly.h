#pragma once

#include <memory>

class AppMainWindow;
class CSTreeController;
class DiagramScanCommands;
class ListProxyController;
class MainWindowCollectionLists;
class MainWindowListsDiagram;
class NoScannedVolumeViewController;
class OutlineColumnsController;
class QWidget;
class RadialController;
class Scheduler;

// The side panel's overview and its lists (the column browser with its preview, the biggest
// files), the active-list proxy, and their bridges to the diagram and the scan state.
class ListsAssembly {
public:
    explicit ListsAssembly(Scheduler& scheduler);
    ~ListsAssembly();
    ListsAssembly(const ListsAssembly&) = delete;
    ListsAssembly& operator=(const ListsAssembly&) = delete;

    // One bridge to the diagram per list: the diagram mirrors only the selection of the list
    // on view.
    void makeDiagramSides(const std::shared_ptr<RadialController>& diagram,
        const std::shared_ptr<DiagramScanCommands>& scanCommands, QWidget* volumeList);
    // The overview, the lists and the preview wired to the diagram's bridges.
    void awakeFromNib(AppMainWindow& window);
    // The lists follow the scan state; the column browser asks the scan controller about
    // unread folders and for the focus, and shows its context menu.
    void connectScanning(const std::shared_ptr<CSTreeController>& tree,
        const std::shared_ptr<MainWindowCollectionLists>& collection);

    const std::shared_ptr<NoScannedVolumeViewController>& overview() const { return m_overview; }
    const std::shared_ptr<OutlineColumnsController>& columnBrowser() const { return m_columnBrowser; }
    const std::shared_ptr<ListProxyController>& listProxy() const { return m_listProxy; }

private:
    std::shared_ptr<NoScannedVolumeViewController> m_overview;
    std::shared_ptr<OutlineColumnsController> m_columnBrowser;
    std::shared_ptr<ListProxyController> m_listProxy;
    // The diagram's side of the column browser (and of the overview) and of the biggest files.
    std::shared_ptr<MainWindowListsDiagram> m_listsDiagram;
    std::shared_ptr<MainWindowListsDiagram> m_biggestListsDiagram;
};
