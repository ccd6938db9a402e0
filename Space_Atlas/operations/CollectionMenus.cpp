/*
 * Decides which menu commands are available and passes the chosen ones on. Remove, move and copy
 * need a list with items and neither a scan nor a running command, while a command chosen during
 * either gets an alert instead. The main menu's actions go to the review sheet while one exists.
 */
#include "Space_Atlas/operations/CollectionMenus.h"

#include "Space_Atlas/operations/CollectionAlerts.h"
#include "Space_Atlas/operations/CollectionCommands.h"
#include "Space_Atlas/operations/CollectionModel.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/ReviewSheetPresenter.h"

CollectionMenus::CollectionMenus(std::shared_ptr<CollectionModel> model,
    std::shared_ptr<CollectionCommands> commands, std::shared_ptr<CollectionAlerts> alerts)
    : m_model(std::move(model))
    , m_commands(std::move(commands))
    , m_alerts(std::move(alerts))
{
}

bool CollectionMenus::validateMenuItem(MenuCommand command) const
{
    switch (command) {
    case MenuCommand::removeFiles:
    case MenuCommand::moveFiles:
    case MenuCommand::copyFiles:
        return !m_model->items().empty() && !isScanning() && !m_commands->isProcessingFiles();
    case MenuCommand::eraseCollection:
        return !m_model->items().empty();
    case MenuCommand::other:
        // Commands this class doesn't know are reported as unavailable.
        break;
    }
    return false;
}

void CollectionMenus::doMenuCommand(CollectionAction action)
{
    // Tested before the scan, so with both running the user hears about the command.
    if (m_commands->isProcessingFiles()) {
        m_alerts->commandIsRunning(action);
        return;
    }
    if (isScanning()) {
        m_alerts->scanIsRunning(action);
        return;
    }
    m_commands->appMenuExecuteOperationWith(m_model->items(), action);
}

bool CollectionMenus::isScanning() const
{
    const auto diagram = m_diagram.lock();
    // Without a diagram no scan counts as running.
    return diagram && diagram->isProcessingVolume();
}

bool CollectionMenus::canPerformMainMenuAction(QAction* menuItem) const
{
    const std::shared_ptr<ReviewSheetPresenter>& sheet = m_commands->reviewSheet();
    return sheet && sheet->canPerformMainMenuAction(menuItem);
}

void CollectionMenus::performMainMenuAction(QAction* menuItem)
{
    // Holds its own reference, so the sheet outlives the call even if the action makes the
    // commands release it.
    if (const std::shared_ptr<ReviewSheetPresenter> sheet = m_commands->reviewSheet())
        sheet->performMainMenuAction(menuItem);
}
