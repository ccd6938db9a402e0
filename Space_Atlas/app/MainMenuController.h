#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

#include "Space_Atlas/app/MainMenuDelegate.h"
#include "Space_Atlas/diagram/DiagramMenuCommand.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class RadialController;

// The main window's menu bar: the application's own items titled from their text class,
// the standard ones localized, the diagram's commands sent to the diagram controller, and
// the three routed File commands (Show in Finder, Quick Look, Get Info) sent to every
// registered list that can perform them, or only when none can, to the collection.
//
// Items are validated each time their menu opens, and an item with a key again just before
// its key is matched: a key whose item cannot act now passes on to the window that has the
// focus (the preferences window's Ctrl+1 and Ctrl+2). Its command checks again when it runs.
// Main thread only.
class MainMenuController : public QObject {
public:
    enum class Item {
        scan,
        scanCustomFolder,
        fileShowInFinder,
        fileQuickLook,
        fileGetInfo,
        showPreferences,
        quit,
        copy,
        foldersOutline,
        biggestFiles,
        goToParentFolder,
        goToRootFolder,
        addFolderFavorites,
        select,
        remove,
        moveToFolder,
        toFolderCopy,
        deselectAll,
        help,
        news,
        showNewsAutomatically,
        tools,
        about,
    };

    // What the menu's other commands reach; any of them may be left empty.
    struct Targets {
        // Starts a scan of the selected row, or stops the running one.
        std::function<void()> scan;
        std::function<void()> scanCustomFolder;
        // Whether the two scan items can act now; they may retitle `item` ("Stop Scanning").
        std::function<bool(QAction* item)> validateScan;
        std::function<bool(QAction* item)> validateScanCustomFolder;
        std::function<void()> showPreferences;
        std::function<bool()> isPreferencesVisible;
        std::function<void()> quit;
        // The list beside the diagram: 0 the column browser, 1 the biggest files.
        std::function<int()> selectedSegment;
        std::function<void(int)> selectSegment;
        std::function<bool()> isReviewWindowVisible;
        // The collection's Remove, Move and Copy on its entries; with the review sheet shown
        // they switch the sheet's command to that action and start it.
        std::function<bool(CollectionAction)> canRunCollectionCommand;
        std::function<void(CollectionAction)> runCollectionCommand;
        std::function<bool()> canDeselectAll;
        std::function<void()> deselectAll;
        std::function<void()> openHelp;
        std::function<void()> showAbout;
        std::function<void()> openNews;
        // The setting that lets news appear on their own; the item shows and flips it.
        std::function<bool()> isNeedShowNewsAutomatically;
        std::function<void(bool)> setIsNeedShowNewsAutomatically;
        // The window of the maker's other tools.
        std::function<void()> showOptimizationTools;
    };

    MainMenuController(std::weak_ptr<RadialController> diagram, Targets targets, QObject* parent = nullptr);
    ~MainMenuController() override;

    // Builds the menus and titles their items, localizes the standard ones, and registers
    // the volume list when given.
    void awakeFromNib(std::optional<MainMenuDelegate> volumesController = std::nullopt);
    QMenuBar* mainMenu() const { return m_mainMenu; }
    QAction* action(Item item) const;
    QMenu* menuOf(Item item) const;

    // Lists are asked in the order they were registered.
    void addDelegateToArray(MainMenuDelegate delegate);
    void setCollection(std::optional<MainMenuDelegate> collection) { m_collection = std::move(collection); }

    bool validateMenuItem(QAction* item);
    // Validates every item of every menu, as if each menu were opened.
    void validateAll();
    bool isSomeDelegateCanPerformMainMenuAction(MainMenuAction action, QAction* item) const;
    bool isReviewWindowVisible() const;
    void performForSomeDelegateAction(MainMenuAction action, QAction* sender);
    void trigger(Item item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addItem(QMenu* menu, const QString& title, Item item, const QKeySequence& key = {});
    void validateMenu(QMenu* menu);
    std::optional<DiagramMenuCommand> diagramCommand(Item item) const;
    // Remove, Move and Copy go to the review sheet while it is shown, else to the diagram.
    std::optional<CollectionAction> sheetCommand(Item item) const;

    QPointer<QMenuBar> m_mainMenu;
    std::weak_ptr<RadialController> m_diagram;
    Targets m_targets;
    std::vector<MainMenuDelegate> m_delegates;
    std::optional<MainMenuDelegate> m_collection;
    std::map<Item, QAction*> m_items;
    std::map<Item, QMenu*> m_menus;
};
