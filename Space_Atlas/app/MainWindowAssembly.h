#pragma once

#include "Space_Atlas/app/CollectionAssembly.h"
#include "Space_Atlas/app/DiagramAssembly.h"
#include "Space_Atlas/app/ListsAssembly.h"
#include "Space_Atlas/app/MainWindowViews.h"
#include "Space_Atlas/app/ScanningAssembly.h"
#include "Space_Atlas/scanning/CSTreeController.h"

#include <QObject>

#include <memory>

class MainMenuController;
namespace platform {
class UserDefaults;
}

// The main window as its interface file would make it: its views (MainWindowViews), and the
// controllers of each area wired to one another and to the desktop: the volume list and the
// scan controller (ScanningAssembly), the diagram (DiagramAssembly), the overview and its
// lists (ListsAssembly), the collection (CollectionAssembly), the menu bar. The program's start
// builds it (the window's tests through that start too) and they reach its parts here.
class MainWindowAssembly : public QObject {
public:
    explicit MainWindowAssembly(CSTreeController::Environment environment = {},
        platform::UserDefaults* defaults = nullptr, QObject* parent = nullptr);
    ~MainWindowAssembly() override;

    // The controllers' start-up, in the order the window loads them; the menu bar last.
    void awakeFromNib();

    // The areas.
    const MainWindowViews& views() const { return *m_views; }
    ScanningAssembly& scanning() const { return *m_scanning; }
    DiagramAssembly& diagram() const { return *m_diagram; }
    ListsAssembly& lists() const { return *m_lists; }
    CollectionAssembly& collectionArea() const { return *m_collection; }

    // The parts the program, the menu bar and the tests reach.
    AppMainWindow* window() const { return m_views->window(); }
    const std::shared_ptr<CSTreeController>& treeController() const { return m_scanning->treeController(); }
    VolumesTableController* volumesController() const { return m_scanning->volumesController(); }
    std::shared_ptr<DiagramScanCommands> scanCommands() const { return m_scanning->scanCommands(); }
    const std::shared_ptr<RadialController>& radialController() const
    {
        return m_diagram->radialController();
    }
    const std::shared_ptr<DoCollectionController>& collection() const { return m_collection->collection(); }
    NoScannedVolumeViewController* overview() const { return m_lists->overview().get(); }
    const std::shared_ptr<OutlineColumnsController>& columnBrowser() const
    {
        return m_lists->columnBrowser();
    }
    // The menu bar's controller, made by awakeFromNib.
    MainMenuController* mainMenu() const { return m_mainMenu.get(); }

private:
    platform::UserDefaults& m_defaults;
    Scheduler& m_scheduler;
    std::unique_ptr<MainWindowViews> m_views;
    std::unique_ptr<ListsAssembly> m_lists;
    std::unique_ptr<CollectionAssembly> m_collection;
    std::unique_ptr<DiagramAssembly> m_diagram;
    std::unique_ptr<ScanningAssembly> m_scanning;
    std::unique_ptr<MainMenuController> m_mainMenu;
};
