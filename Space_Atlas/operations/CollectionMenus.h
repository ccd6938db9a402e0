#pragma once

#include "Space_Atlas/scan/CollectionAction.h"

#include <memory>

class CollectionAlerts;
class CollectionCommands;
class CollectionModel;
class DoCollectionDiagram;
class QAction;

// The application menu's commands on the Selected list: Remove, Move and Copy on every
// entry, Deselect All, and, while the review sheet is shown, the sheet's own commands.
// Main thread only.
class CollectionMenus {
public:
    // The collection's commands in the application menu.
    enum class MenuCommand { removeFiles, moveFiles, copyFiles, eraseCollection, other };

    CollectionMenus(std::shared_ptr<CollectionModel> model, std::shared_ptr<CollectionCommands> commands,
        std::shared_ptr<CollectionAlerts> alerts);
    CollectionMenus(const CollectionMenus&) = delete;
    CollectionMenus& operator=(const CollectionMenus&) = delete;

    void setDiagram(std::weak_ptr<DoCollectionDiagram> diagram) { m_diagram = std::move(diagram); }

    bool validateMenuItem(MenuCommand command) const;
    // While a command or a scan runs the user is told why nothing happens.
    void doRemoveFiles() { doMenuCommand(CollectionAction::remove); }
    void doMoveFiles() { doMenuCommand(CollectionAction::move); }
    void doCopyFiles() { doMenuCommand(CollectionAction::copy); }
    void doMenuCommand(CollectionAction action);
    // The review sheet's commands, while it exists.
    bool canPerformMainMenuAction(QAction* menuItem) const;
    void performMainMenuAction(QAction* menuItem);

private:
    bool isScanning() const;

    std::shared_ptr<CollectionModel> m_model;
    std::shared_ptr<CollectionCommands> m_commands;
    std::shared_ptr<CollectionAlerts> m_alerts;
    std::weak_ptr<DoCollectionDiagram> m_diagram;
};
