/*
 * Builds the diagram's context menu on demand and connects it to the parts that hold the state and
 * run the commands. Once menuController has made the menu, rewire pushes later collaborator
 * changes into it; before that a change needs no work, because the references are fetched when the
 * menu is made. The menu calls back through the listener methods, which read the state and the
 * selection or pass a chosen command on to the item commands or the drill animations.
 */
#include "Space_Atlas/diagram/RadialContextMenu.h"

#include "Space_Atlas/diagram/DiagramContextMenuController.h"
#include "Space_Atlas/diagram/DiagramItemCommands.h"
#include "Space_Atlas/diagram/RadialAnimations.h"
#include "Space_Atlas/diagram/RadialCollecting.h"
#include "Space_Atlas/diagram/RadialCommands.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialFileUpdates.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"

#include <QCursor>

RadialContextMenu::RadialContextMenu(RadialDiagramState& state, RadialSelection& selection,
    RadialPointerInput& pointer, const RadialCollecting& collecting, RadialCommands& commands,
    RadialFileUpdates& fileUpdates, RadialAnimations& animations)
    : m_state(state)
    , m_selection(selection)
    , m_pointer(pointer)
    , m_collecting(collecting)
    , m_commands(commands)
    , m_fileUpdates(fileUpdates)
    , m_animations(animations)
{
}

// Defined here, where DiagramContextMenuController is a complete type: the header only declares
// it, and the unique_ptr needs its destructor.
RadialContextMenu::~RadialContextMenu() = default;

DiagramContextMenuController& RadialContextMenu::menuController()
{
    if (!m_menu) {
        m_menu = std::make_unique<DiagramContextMenuController>(m_fileUpdates.purgeableSpaceCleaner());
        // m_menu must be set by now, since rewire returns early without it; passing true would
        // throw away the menu just made.
        rewire(false);
        // Held weakly by the menu, which this object owns.
        m_menu->setListener(std::shared_ptr<DiagramContextMenuListener>(m_lifetime, this));
    }
    return *m_menu;
}

void RadialContextMenu::rewire(bool remake)
{
    // The cleaner goes in through the menu's constructor, so a new cleaner means a new menu.
    // References handed out by menuController dangle after this, and the early return below leaves
    // the wiring to the next menuController call.
    if (remake)
        m_menu.reset();
    if (!m_menu)
        return;
    m_menu->setCollection(m_collecting.collectionReference());
    m_menu->setCollectionActions(m_commands.collectionActionsReference());
    m_menu->setFavoritesController(m_commands.favoritesReference());
}

int RadialContextMenu::contextMenuControllerGetScanningState() const
{
    // Tested first so that it wins when a volume is being processed and the shown root is the one
    // scanned.
    if (m_state.isSelectedScanningRoot())
        return scanningSelectedVolume;
    return m_state.isProcessingVolume() ? scanningOtherPath : notScanning;
}

std::shared_ptr<VolumeFolderProtocol> RadialContextMenu::contextMenuControllerGetRootDiagramItem() const
{
    return m_state.scene().rootPointer();
}

SectorItem RadialContextMenu::contextMenuControllerGetCurrentPointedSector() const
{
    return m_selection.pointedSector();
}

void RadialContextMenu::contextMenuControllerDidClose()
{
    // Focus and hint follow the pointer again.
    if (RadialView* view = m_state.view()) {
        // The pointer may have moved while the menu was open, so its present position is read
        // instead of the one that opened the menu.
        const QPointF point = view->mapFromGlobal(QCursor::pos());
        if (view->rect().contains(point.toPoint()))
            m_pointer.operateMouseMoveFromRadialView(point);
        else
            m_pointer.mouseExited();
    }
}

void RadialContextMenu::showInFinder(const std::vector<SectorItem>& items)
{
    if (auto commands = m_commands.itemCommands())
        commands->openFileItemsInFinder(items);
}

void RadialContextMenu::showInformationFor(const std::vector<SectorItem>& items)
{
    if (auto commands = m_commands.itemCommands())
        commands->openItemInfoInFinder(items);
}

void RadialContextMenu::showQuickLookFor(const SectorItem& item)
{
    if (auto commands = m_commands.itemCommands())
        commands->openQuickLookInFinder(item);
}

void RadialContextMenu::moveUpTo(FolderSystemItem* folder)
{
    if (folder)
        m_animations.startDrillOutAnimation(folder);
}

void RadialContextMenu::goTo(const SectorItem& sector)
{
    // A sector without an item, or whose item is no folder, gives null and the command does
    // nothing. The sector's own ring and angle go along so that the drill starts from where the
    // folder is drawn.
    if (FolderSystemItem* folder = sector.item() ? sector.item()->asFolder() : nullptr)
        m_animations.startDrillInAnimation(folder, sector.subLevel(), sector.skAngle());
}
