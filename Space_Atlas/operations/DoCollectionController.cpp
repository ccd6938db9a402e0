/*
 * Builds the collection's roles around one shared model and wires them together. Changes in the
 * model come back through the listener methods, which refresh the footer or inform the commands.
 * Construction has two steps, the constructor and then load(), and create() runs both before
 * handing the controller out.
 */
#include "Space_Atlas/operations/DoCollectionController.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionDropTarget.h"
#include "Space_Atlas/operations/CollectionFooterController.h"
#include "Space_Atlas/operations/CollectionMenus.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/CollectionPasteboard.h"

#include "platform/UserDefaults.h"

std::shared_ptr<DoCollectionController> DoCollectionController::create(AlertFactory alertFactory)
{
    return create(platform::UserDefaults::standard(), std::move(alertFactory));
}

std::shared_ptr<DoCollectionController> DoCollectionController::create(
    platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler)
{
    auto controller
        = std::make_shared<DoCollectionController>(Private {}, defaults, std::move(alertFactory), scheduler);
    // load() calls shared_from_this(), which throws until a shared pointer owns the controller, so
    // it cannot run in the constructor.
    controller->load();
    return controller;
}

// Members are initialized in the order the header declares them, and later roles receive earlier
// ones, so reordering the declarations could pass on pointers that are not built yet.
DoCollectionController::DoCollectionController(
    Private, platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler)
    : m_alerts(std::make_shared<CollectionAlerts>(defaults, std::move(alertFactory)))
    , m_actionTypeMenuController(std::make_shared<ActionTypeContextMenuController>(defaults))
    , m_model(CollectionModel::create(m_alerts))
    , m_footer(std::make_shared<CollectionFooterController>(m_model, m_actionTypeMenuController, scheduler))
    , m_commands(
          std::make_shared<CollectionCommands>(m_model, m_footer, m_alerts, m_actionTypeMenuController))
    , m_menus(std::make_shared<CollectionMenus>(m_model, m_commands, m_alerts))
    , m_pasteboard(std::make_shared<CollectionPasteboard>(m_model))
    , m_dropTarget(std::make_shared<CollectionDropTarget>(m_pasteboard))
{
}

DoCollectionController::~DoCollectionController() = default;

void DoCollectionController::load()
{
    m_actionTypeMenuController->addWithListener(
        std::weak_ptr<ActionTypeContextMenuControllerListener>(m_commands));
    // The controller owns the model, so the model gets only a weak pointer back; a shared one
    // would keep both alive forever.
    m_model->setListener(std::weak_ptr<CollectionModelListener>(shared_from_this()));
    m_footer->setIsDragging(false);
    // Called directly because the listener is told only of changes, and the footer needs its first
    // values.
    m_footer->updatePreviewsInCollection();
}

void DoCollectionController::setDiagram(const std::weak_ptr<DoCollectionDiagram>& diagram)
{
    // The pasteboard is not given the diagram, since it adds paths through the model, which looks
    // them up there.
    m_model->setDiagram(diagram);
    m_footer->setDiagram(diagram);
    m_commands->setDiagram(diagram);
    m_menus->setDiagram(diagram);
}

void DoCollectionController::collectionItemsChanged()
{
    m_footer->updatePreviewsInCollection();
}

void DoCollectionController::collectionSelectionChanged()
{
    m_commands->collectionSelectionChanged();
}
