#include "Space_Atlas/diagram/RadialContextMenu.h"

#include "Space_Atlas/diagram/DiagramContextMenuController.h"
#include "Space_Atlas/diagram/DiagramItemCommands.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialController.h"
#include "Space_Atlas/diagram/RadialFileUpdates.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <QCursor>

RadialContextMenu::RadialContextMenu(RadialController& controller)
    : m_controller(controller)
{
}

RadialContextMenu::~RadialContextMenu() = default;

DiagramContextMenuController& RadialContextMenu::menuController()
{
    if (!m_menu) {
        m_menu = std::make_unique<DiagramContextMenuController>(
            m_controller.fileUpdates().purgeableSpaceCleaner());
        rewire(false);
        // Held weakly by the menu: this object as the controller shares it.
        m_menu->setListener(
            std::shared_ptr<DiagramContextMenuListener>(m_controller.shared_from_this(), this));
    }
    return *m_menu;
}

void RadialContextMenu::rewire(bool remake)
{
    if (remake)
        m_menu.reset();
    if (!m_menu)
        return;
    m_menu->setCollection(m_controller.commands().collectionActionsReference());
    m_menu->setFavoritesController(m_controller.commands().favoritesReference());
}

int RadialContextMenu::contextMenuControllerGetScanningState() const
{
    if (m_controller.isSelectedScanningRoot())
        return scanningSelectedVolume;
    return m_controller.isProcessingVolume() ? scanningOtherPath : notScanning;
}

std::shared_ptr<VolumeFolderProtocol> RadialContextMenu::contextMenuControllerGetRootDiagramItem() const
{
    return m_controller.scene().rootPointer();
}

SectorItem RadialContextMenu::contextMenuControllerGetCurrentPointedSector() const
{
    return m_controller.selection().pointedSector();
}

void RadialContextMenu::contextMenuControllerDidClose()
{
    // Focus and hint follow the pointer again.
    if (RadialView* view = m_controller.view()) {
        const QPointF point = view->mapFromGlobal(QCursor::pos());
        if (view->rect().contains(point.toPoint()))
            m_controller.pointer().operateMouseMoveFromRadialView(point);
        else
            m_controller.pointer().mouseExited();
    }
}

void RadialContextMenu::showInFinder(const std::vector<SectorItem>& items)
{
    if (auto commands = m_controller.commands().itemCommands())
        commands->openFileItemsInFinder(items);
}

void RadialContextMenu::showInformationFor(const std::vector<SectorItem>& items)
{
    if (auto commands = m_controller.commands().itemCommands())
        commands->openItemInfoInFinder(items);
}

void RadialContextMenu::showQuickLookFor(const SectorItem& item)
{
    if (auto commands = m_controller.commands().itemCommands())
        commands->openQuickLookInFinder(item);
}

void RadialContextMenu::moveUpTo(FolderSystemItem* folder)
{
    if (folder)
        m_controller.startDrillOutAnimation(folder);
}

void RadialContextMenu::goTo(const SectorItem& sector)
{
    if (FolderSystemItem* folder = sector.item() ? sector.item()->asFolder() : nullptr)
        m_controller.startDrillInAnimation(folder, sector.subLevel(), sector.skAngle());
}
