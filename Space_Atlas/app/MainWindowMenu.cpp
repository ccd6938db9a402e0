/*
 * Builds the main menu for an assembled window and connects its commands to the controllers that
 * carry them out. One part fills a table of functions for scanning, preferences, quitting,
 * segments and the program's own windows; the other wraps the volume list, the column browser, the
 * biggest files list and the collection as delegates for item commands. Most of these functions
 * hold weak or guarded pointers and check them at each call, since the menu can outlive what it
 * points to. The window's controllers must exist before the menu is made.
 */
#include "Space_Atlas/app/MainWindowMenu.h"

#include "Space_Atlas/app/AppMainWindow.h"
#include "Space_Atlas/app/MainMenuCollectionTargets.h"
#include "Space_Atlas/app/MainWindowAssembly.h"
#include "Space_Atlas/app/MenuBarEscape.h"
#include "Space_Atlas/app/NoScannedVolumeViewController.h"
#include "Space_Atlas/app/PreferencesWC.h"
#include "Space_Atlas/browser/BiggestFilesController.h"
#include "Space_Atlas/browser/OutlineColumnsController.h"
#include "Space_Atlas/browser/SegmentController.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionMenus.h"
#include "Space_Atlas/operations/DoCollectionController.h"
#include "Space_Atlas/promotion/AboutWindowPresenter.h"
#include "Space_Atlas/promotion/GearloftDialogWC.h"
#include "Space_Atlas/promotion/PromoManager.h"
#include "Space_Atlas/promotion/PromotionCover.h"
#include "Space_Atlas/scanning/CSTreeController.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"
#include "Space_Atlas/settings/RateDialogDefaults.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>

namespace {

MainMenuController::Item menuItemOf(MainMenuAction action)
{
    switch (action) {
    case MainMenuAction::showInFinder:
        return MainMenuController::Item::fileShowInFinder;
    case MainMenuAction::quickLook:
        return MainMenuController::Item::fileQuickLook;
    // Get Info leaves the switch for the return below, which also covers a value outside the
    // enumerators. Without a default label, compilers that check enum switches can point out a new
    // action that was not added here.
    case MainMenuAction::getInfo:
        break;
    }
    return MainMenuController::Item::fileGetInfo;
}

// The volumes controller is captured as a plain pointer and isn't checked when called, so it has
// to outlive the menu that keeps this delegate.
MainMenuDelegate volumesDelegate(VolumesTableController* volumes)
{
    MainMenuDelegate delegate;
    delegate.canPerformMainMenuAction = [volumes](MainMenuAction action, QAction* item) {
        return volumes->canPerformMainMenuAction(int(action), item);
    };
    delegate.performMainMenuAction = [volumes](MainMenuAction action) { volumes->performMainMenuAction(int(action)); };
    return delegate;
}

MainMenuDelegate columnBrowserDelegate(std::weak_ptr<OutlineColumnsController> browser)
{
    MainMenuDelegate delegate;
    // The menu item isn't passed on: the browser judges by the action's number alone, while the
    // volume list gets both and the collection only the item.
    delegate.canPerformMainMenuAction = [browser](MainMenuAction action, QAction*) {
        const std::shared_ptr<OutlineColumnsController> owner = browser.lock();
        // A browser that is gone answers false, the same as one that can't perform the action.
        return owner && owner->canPerformMainMenuAction(int(action));
    };
    delegate.performMainMenuAction = [browser](MainMenuAction action) {
        if (const std::shared_ptr<OutlineColumnsController> owner = browser.lock())
            owner->performMainMenuAction(int(action));
    };
    return delegate;
}

MainMenuDelegate biggestFilesDelegate(std::weak_ptr<BiggestFilesController> list)
{
    // Same pattern as the column browser: the weak pointer is locked anew in both functions, so
    // the delegate never keeps the list alive.
    MainMenuDelegate delegate;
    delegate.canPerformMainMenuAction = [list](MainMenuAction action, QAction*) {
        const std::shared_ptr<BiggestFilesController> owner = list.lock();
        return owner && owner->canPerformMainMenuAction(int(action));
    };
    delegate.performMainMenuAction = [list](MainMenuAction action) {
        if (const std::shared_ptr<BiggestFilesController> owner = list.lock())
            owner->performMainMenuAction(int(action));
    };
    return delegate;
}

// The collection answers through its review sheet, which tells the commands apart by the
// menu item's code.
MainMenuDelegate collectionDelegate(std::weak_ptr<DoCollectionController> collection, MainMenuController* menu)
{
    MainMenuDelegate delegate;
    delegate.canPerformMainMenuAction = [collection](MainMenuAction, QAction* item) {
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        return owner && owner->menus().canPerformMainMenuAction(item);
    };
    // The performing call brings an action but no menu item, so the item is looked up again:
    // quickLook becomes fileQuickLook, and the menu's item for that goes to the collection. The
    // menu is held by a guarded pointer because this delegate is handed to that same menu, and a
    // menu already destroyed must not be asked.
    delegate.performMainMenuAction = [collection, menu = QPointer<MainMenuController>(menu)](MainMenuAction action) {
        if (const std::shared_ptr<DoCollectionController> owner = collection.lock(); owner && menu)
            owner->menus().performMainMenuAction(menu->action(menuItemOf(action)));
    };
    return delegate;
}

} // namespace

MainMenuController::Targets MainWindowMenu::targets(MainWindowAssembly& window)
{
    MainMenuController::Targets targets;
    // Copied into the scan functions below as a weak pointer, so the menu doesn't prolong the scan
    // controller's life.
    const std::weak_ptr<CSTreeController> scans = window.treeController();
    targets.scan = [scans] {
        if (const std::shared_ptr<CSTreeController> owner = scans.lock())
            owner->toggleStartStopScan();
    };
    targets.validateScan = [scans](QAction* item) {
        const std::shared_ptr<CSTreeController> owner = scans.lock();
        // Starting and stopping share one command, so validation names the same toggle for both.
        // Without a controller the answer is false.
        return owner
            && owner->validateMenuItem(ScanMenuCommand::toggleStartStopScan, item);
    };
    targets.scanCustomFolder = [scans] {
        if (const std::shared_ptr<CSTreeController> owner = scans.lock())
            owner->actionScanFolder();
    };
    targets.validateScanCustomFolder = [scans](QAction* item) {
        const std::shared_ptr<CSTreeController> owner = scans.lock();
        return owner && owner->validateMenuItem(ScanMenuCommand::scanFolder, item);
    };
    targets.showPreferences = [] { PreferencesWC::showPreferences(); };
    targets.isPreferencesVisible = [] { return PreferencesWC::isVisible(); };
    // A running command asks first; an open review sheet closes with the program.
    targets.quit = [collection = std::weak_ptr<DoCollectionController>(window.collection())] {
        // With the collection gone there is nothing to ask and the program quits at once;
        // otherwise a false answer from the commands leaves it running.
        const std::shared_ptr<DoCollectionController> owner = collection.lock();
        if (!owner || owner->commands().applicationShouldTerminate())
            QCoreApplication::quit();
    };
    // The overview is used right here without a check, so it must already exist; the segment view
    // itself may vanish later, and the guarded pointer covers that.
    QPointer<SegmentController> segments = window.overview()->segmentView();
    // Without the segment view the answer is -1, which is no valid position, so callers must be
    // ready for it.
    targets.selectedSegment = [segments] { return segments ? segments->selectedSegment() : -1; };
    targets.selectSegment = [segments](int segment) {
        if (segments)
            segments->setSelectedSegment(segment);
    };
    targets.openHelp = [] { PromoManager::openHelpURL(); };
    targets.showAbout = [] { AboutWindowPresenter::shared().showWindow(); };
    targets.openNews = [main = QPointer<QWidget>(window.window())] {
        // The news come up over the main window.
        if (main && !main->isActiveWindow()) {
            // Raising changes the stacking order and activating asks for the focus; both are done
            // before the news window opens. If the main window is gone, the news is shown all the
            // same.
            main->raise();
            main->activateWindow();
        }
        PromotionCover::shared().showNewsWindow();
    };
    targets.showOptimizationTools = [] { GearloftDialogWC::sharedController().pleaseShowWindow(); };
    targets.isNeedShowNewsAutomatically
        = [] { return RateDialogDefaults::standard().isNeedShowNewsAutomatically(); };
    targets.setIsNeedShowNewsAutomatically
        = [](bool show) { RateDialogDefaults::standard().setIsNeedShowNewsAutomatically(show); };
    // Takes the table by reference, so it runs once the entries above are in place and before the
    // table is returned.
    MainMenuCollectionTargets::addTo(targets, window.collection());
    return targets;
}

// Creates the menu, registers the delegates, then puts the bar into the window. The caller owns
// the result, and the functions stored in it refer back to the window's controllers without owning
// them, apart from the shared windows and settings they reach on demand.
std::unique_ptr<MainMenuController> MainWindowMenu::make(MainWindowAssembly& window)
{
    auto menu = std::make_unique<MainMenuController>(window.radialController(), targets(window));
    menu->awakeFromNib(volumesDelegate(window.volumesController()));
    menu->addDelegateToArray(columnBrowserDelegate(window.columnBrowser()));
    menu->addDelegateToArray(biggestFilesDelegate(window.overview()->biggestVC()));
    // The delegate needs the finished menu object to look its items up, so it can only be made
    // after the menu. It gets a plain pointer and guards it, leaving ownership with the unique
    // pointer.
    menu->setCollection(collectionDelegate(window.collection(), menu.get()));

    // The bar sits on the window's own background, beside its title-bar buttons.
    QMenuBar* bar = menu->mainMenu();
    // Padding runs top, right, bottom, left, so the titles start 16 pixels down and 84 pixels in.
    // The hover colour is white at an alpha of 40 out of 255, about 16 percent, which lets the
    // background show through.
    bar->setStyleSheet(QStringLiteral(
        "QMenuBar { background: transparent; color: palette(bright-text); padding: 16px 0px 0px 84px; }"
        "QMenuBar::item { background: transparent; padding: 4px 10px; }"
        "QMenuBar::item:selected { background: rgba(255, 255, 255, 40); }"));
    // The content view must already have its layout, since the bar is attached to that layout; the
    // layout then keeps room for it above the content.
    window.window()->contentView()->layout()->setMenuBar(bar);
    MenuBarEscape::install(*bar);
    return menu;
}
