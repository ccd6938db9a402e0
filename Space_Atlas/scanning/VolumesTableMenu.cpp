/*
 * Builds a six-item context menu whose commands run against a tree controller that it holds only
 * weakly. The constructor creates each action through addCommand, which ties the action to a
 * callback, and then hooks validateItems to the menu's opening. A click is queued, then locks the
 * controller and runs the callback; if the controller has gone by then, nothing happens.
 */
#include "Space_Atlas/scanning/VolumesTableMenu.h"

#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/VolumeRowShowing.h"
#include "Space_Atlas/scanning/VolumesTableController.h"
#include "Space_Atlas/scanning/VolumesTableView.h"

#include <QAction>

// Items appear in the order they are added: the three from the initializer list, the separator,
// then the three made in the body. m_controller must stay declared before the actions, because
// addCommand copies it while they are being initialized.
VolumesTableMenu::VolumesTableMenu(std::weak_ptr<CSTreeController> controller, QWidget* parent)
    : QMenu(parent)
    , m_controller(std::move(controller))
    , m_scan(addCommand([](CSTreeController& controller) { controller.leftPanelScanSelectedItem(); }))
    , m_removeFolder(
          addCommand([](CSTreeController& controller) { controller.actionRemoveFolder(); }))
    , m_addToFavorites(
          addCommand([](CSTreeController& controller) { controller.actionAddToFavorites(); }))
    , m_reveal(nullptr)
    , m_quickLook(nullptr)
    , m_getInfo(nullptr)
{
    addSeparator();
    m_reveal = addCommand(
        [](CSTreeController& controller) { VolumeRowShowing::revealInFileManager({ controller.selectedRow() }); });
    m_reveal->setText(QStringLiteral("Show in File Manager"));
    m_quickLook
        = addCommand([](CSTreeController& controller) { VolumeRowShowing::togglePreview(controller.selectedRow()); });
    m_quickLook->setText(QStringLiteral("Quick Look"));
    m_getInfo = addCommand(
        [](CSTreeController& controller) { VolumeRowShowing::showProperties({ controller.selectedRow() }); });
    m_getInfo->setText(QStringLiteral("Get Info"));
    m_scan->setText(QStringLiteral("Scan"));
    m_removeFolder->setText(QStringLiteral("Remove Folder from Favorites"));
    m_addToFavorites->setText(QStringLiteral("Add to Favorites"));
    connect(this, &QMenu::aboutToShow, this, &VolumesTableMenu::validateItems);
    // Gives the items a correct state before the first opening too.
    validateItems();
}

// The callback keeps its own copy of the weak pointer, so the menu never extends the controller's
// life. With the menu as the connection's context, a queued command is dropped if the menu is
// destroyed first.
QAction* VolumesTableMenu::addCommand(std::function<void(CSTreeController&)> command)
{
    QAction* action = addAction(QString());
    // After the menu has closed, so that a dialog or a window the command opens comes on top.
    connect(
        action, &QAction::triggered, this,
        [controller = m_controller, command] {
            if (const std::shared_ptr<CSTreeController> target = controller.lock())
                command(*target);
        },
        Qt::QueuedConnection);
    return action;
}

void VolumesTableMenu::validateItems()
{
    using Command = ScanMenuCommand;
    const std::shared_ptr<CSTreeController> controller = m_controller.lock();
    // Without a controller no command has a target, so everything is disabled.
    if (!controller) {
        for (QAction* action : actions())
            action->setEnabled(false);
        return;
    }
    const VolumesTableController* list = controller->volumesController();
    // The last three items need only a selected row; the first three ask the controller, which
    // decides for each command.
    const bool hasRow = list && list->getObjectForSelectedRow();
    m_scan->setEnabled(controller->validateMenuItem(Command::scanSelectedItem, m_scan));
    m_removeFolder->setEnabled(controller->validateMenuItem(Command::removeFolder, m_removeFolder));
    m_addToFavorites->setEnabled(controller->validateMenuItem(Command::addToFavorites, m_addToFavorites));
    for (QAction* action : { m_reveal, m_quickLook, m_getInfo })
        action->setEnabled(hasRow);
}
