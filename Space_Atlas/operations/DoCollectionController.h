#pragma once

#include "Space_Atlas/operations/CollectionAlerts.h"
#include "Space_Atlas/operations/CollectionModelListener.h"

#include <memory>

class ActionTypeContextMenuController;
class CollectionCommands;
class CollectionDropTarget;
class CollectionFooterController;
class CollectionMenus;
class CollectionModel;
class CollectionPasteboard;
class DoCollectionDiagram;
class Scheduler;
namespace platform {
class UserDefaults;
}

// The main window's collection of selected items, as the window and the other subsystems
// reach it: it makes and joins its roles, the list itself (model), the views below it
// (footer), the commands on its items, the application menu's commands, the pasteboard and
// the drop area, and hands each of them out. Main thread only.
class DoCollectionController : public CollectionModelListener,
                               public std::enable_shared_from_this<DoCollectionController> {
    struct Private { };

public:
    using AlertFactory = CollectionAlerts::AlertFactory;

    // A loaded collection: its action menu, its footer numbers and its observer of the
    // hidden-files setting. The footer numbers reach their listeners through `scheduler`
    // (the main queue when null), which must outlive the collection.
    static std::shared_ptr<DoCollectionController> create(AlertFactory alertFactory = {});
    static std::shared_ptr<DoCollectionController> create(
        platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler = nullptr);
    DoCollectionController(
        Private, platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler);
    ~DoCollectionController() override;
    DoCollectionController(const DoCollectionController&) = delete;
    DoCollectionController& operator=(const DoCollectionController&) = delete;

    // The diagram every role asks and tells.
    void setDiagram(const std::weak_ptr<DoCollectionDiagram>& diagram);

    CollectionModel& model() const { return *m_model; }
    CollectionFooterController& footer() const { return *m_footer; }
    CollectionCommands& commands() const { return *m_commands; }
    CollectionMenus& menus() const { return *m_menus; }
    CollectionPasteboard& pasteboard() const { return *m_pasteboard; }
    // The drop area holds it weakly.
    const std::shared_ptr<CollectionDropTarget>& dropTarget() const { return m_dropTarget; }
    ActionTypeContextMenuController& actionTypeMenuController() const { return *m_actionTypeMenuController; }

    // CollectionModelListener.
    void collectionItemsChanged() override;
    void collectionSelectionChanged() override;

private:
    void load();

    const std::shared_ptr<CollectionAlerts> m_alerts;
    const std::shared_ptr<ActionTypeContextMenuController> m_actionTypeMenuController;
    const std::shared_ptr<CollectionModel> m_model;
    const std::shared_ptr<CollectionFooterController> m_footer;
    const std::shared_ptr<CollectionCommands> m_commands;
    const std::shared_ptr<CollectionMenus> m_menus;
    const std::shared_ptr<CollectionPasteboard> m_pasteboard;
    const std::shared_ptr<CollectionDropTarget> m_dropTarget;
};
