/*
 * Ties menu entries to commands through a property on each action. When the menu is about to show,
 * menuNeedsUpdate takes its targets from the listener, adds the entries and has validateMenuItem
 * read the property back to set title, visibility and enabled state. A chosen entry calls perform,
 * which works on the targets taken at opening. The collaborators are held weakly and locked at
 * each use, so a command whose collaborator is gone does nothing.
 */
#include "Space_Atlas/diagram/DiagramContextMenuController.h"

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramCollectionActions.h"
#include "Space_Atlas/diagram/DiagramContextMenuListener.h"
#include "Space_Atlas/diagram/DiagramFavorites.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PurgeableSpaceCleaner.h"
#include "Space_Atlas/scan/SpecialSystemItem.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"
#include "Space_Atlas/texts/FileContextMenuControllerLocalizable.h"

#include <QAction>
#include <QMenu>

namespace {

using Command = DiagramContextMenuController::Command;
using Localizable = FileContextMenuControllerLocalizable;

constexpr const char* commandProperty = "diagramCommand";

// The collection's action codes of the remove, move and copy commands.

std::optional<Command> commandOf(const QAction& action)
{
    // Separators carry no property. The test must be isValid, because toInt gives 0 for a missing
    // property and 0 is also the value of the first command, freeUpPurgeableSpace.
    const QVariant value = action.property(commandProperty);
    if (!value.isValid())
        return std::nullopt;
    return static_cast<Command>(value.toInt());
}

bool isMarker(const SectorItem& sector)
{
    return sector.marker() != SectorMarker::None;
}

} // namespace

DiagramContextMenuController::DiagramContextMenuController(
    std::weak_ptr<PurgeableSpaceCleaner> cleaner, QObject* parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
    , m_purgeableCleaner(std::move(cleaner))
{
    // aboutToShow comes before the menu is displayed, so the new entries are in place when it
    // appears.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &DiagramContextMenuController::menuNeedsUpdate);
    connect(m_menu.get(), &QMenu::aboutToHide, this, &DiagramContextMenuController::menuDidClose);
}

DiagramContextMenuController::~DiagramContextMenuController() = default;

void DiagramContextMenuController::menuNeedsUpdate()
{
    // Clearing deletes the actions the menu owns, so a pointer got from actionFor must not be kept
    // across openings. The three targets are reset as well, or without a listener the menu would
    // still act on those of the previous opening.
    m_menu->clear();
    m_currentPointedItem.reset();
    m_rootItem.reset();
    m_currentSector.reset();
    if (auto listener = m_listener.lock()) {
        const SectorItem sector = listener->contextMenuControllerGetCurrentPointedSector();
        // A marker sector yields no pointed item, so the item commands fall back to the root. The
        // sector itself is still kept below if it is not empty.
        if (!isMarker(sector))
            m_currentPointedItem = sector.item();
        m_rootItem = listener->contextMenuControllerGetRootDiagramItem();
        if (!sector.isEmpty())
            m_currentSector = sector;
    }

    // The title is only a start value: validation may replace it. The property serves
    // validateMenuItem and actionFor, while the click uses the captured command.
    const auto add = [this](const QString& title, Command command) {
        QAction* action = m_menu->addAction(title);
        action->setProperty(commandProperty, int(command));
        connect(action, &QAction::triggered, this, [this, command] { perform(command); });
    };
    // Freeing purgeable space is up to the system on Linux: the entry opens the page on it.
    add(Localizable::readHowToManagePurgeableSpaceMenuItemTitle(), Command::freeUpPurgeableSpace);
    add(Localizable::selectMenuItemTitle(), Command::selectDeselect);
    m_menu->addSeparator();
    add(Localizable::showInFinderMenuItemTitle(), Command::showInFinder);
    add(Localizable::getInformationMenuItemTitle(), Command::getInformation);
    add(Localizable::quickLookMenuItemTitle(), Command::quickLook);
    m_menu->addSeparator();
    add(Localizable::addToFavoriteMenuItemTitle(), Command::addToFavorite);
    m_menu->addSeparator();
    add(Localizable::quickRemoveMenuItemTitle(), Command::quickRemove);
    add(Localizable::moveToFolderMenuItemTitle(), Command::moveToFolder);
    add(Localizable::copyFolderMenuItemTitle(), Command::copyToFolder);
    m_menu->addSeparator();
    add(Localizable::goToFolderMenuItemTitle(), Command::goToFolder);
    add(Localizable::goToParentMenuItemTitle(), Command::goToParentFolder);
    add(Localizable::goToRootMenuItemTitle(), Command::goToRootFolder);

    for (QAction* action : m_menu->actions()) {
        if (!action->isSeparator())
            action->setEnabled(validateMenuItem(*action));
    }
}

// The targets are left in place here, since Qt can hide the menu before the chosen action is
// triggered and perform still needs them.
void DiagramContextMenuController::menuDidClose()
{
    if (auto listener = m_listener.lock())
        listener->contextMenuControllerDidClose();
}

QAction* DiagramContextMenuController::actionFor(Command command) const
{
    for (QAction* action : m_menu->actions()) {
        if (commandOf(*action) == command)
            return action;
    }
    return nullptr;
}

// Without a listener the state counts as not scanning.
int DiagramContextMenuController::scanningState() const
{
    auto listener = m_listener.lock();
    return listener ? listener->contextMenuControllerGetScanningState()
                    : DiagramContextMenuListener::notScanning;
}

// Null when the root is gone and also when its object is no FolderSystemItem, so callers must
// handle a root that exists but has no tree folder.
FileSystemItem* DiagramContextMenuController::rootFolderItem() const
{
    auto root = m_rootItem.lock();
    return root ? dynamic_cast<FolderSystemItem*>(root->getObject()) : nullptr;
}

// The result is empty when nothing is pointed and the root has no tree folder; callers test for
// that.
ItemRef DiagramContextMenuController::commandItem() const
{
    if (ItemRef pointed = m_currentPointedItem.lock())
        return pointed;
    FileSystemItem* root = rootFolderItem();
    return root ? root->ref() : ItemRef();
}

// Tries three sources in turn: the sector copied at opening unless it is a marker, the root's tree
// folder, and last the root as a row. The row lets the file manager commands work on a root
// without a tree folder. With no root left the sector stays empty.
SectorItem DiagramContextMenuController::anyItemSector() const
{
    if (m_currentSector && !m_currentSector->isEmpty() && !isMarker(*m_currentSector))
        return *m_currentSector;
    SectorItem sector;
    if (FileSystemItem* root = rootFolderItem())
        sector.setItem(root->ref());
    else if (auto row = m_rootItem.lock())
        sector.setRow(row);
    return sector;
}

bool DiagramContextMenuController::mayBecomeFavorite() const
{
    if (!m_rootItem.lock())
        return false;
    const ItemRef item = commandItem();
    const FolderSystemItem* folder = item ? item->asFolder() : nullptr;
    if (!folder)
        return false;
    // A root at the top of its tree is refused; a root with a parent is judged like other folders.
    if (item.get() == rootFolderItem() && !item->getParent())
        return false;
    return item->isDir() && !item->isPack() && !item->isTopHiddenFlag() && !item->isTopTrashFlag()
        && !item->isVol();
}

// Besides answering, this changes the action's text and visibility, and the caller applies the
// answer with setEnabled. An action without a command counts as enabled.
bool DiagramContextMenuController::validateMenuItem(QAction& action)
{
    const std::optional<Command> command = commandOf(action);
    if (!command)
        return true;
    auto root = m_rootItem.lock();
    if (!root)
        return false;
    const int state = scanningState();
    const ItemRef pointed = m_currentPointedItem.lock();
    FileSystemItem* rootItem = rootFolderItem();
    // Pointing at the root itself counts as pointing at nothing else. When the root has no tree
    // folder, rootItem is null and a pointed item always counts as other.
    const bool pointedOther = pointed && pointed.get() != rootItem;
    if (state == DiagramContextMenuListener::scanningSelectedVolume)
        return *command == Command::showInFinder || *command == Command::getInformation
            || *command == Command::quickLook;

    const ItemRef item = commandItem();
    switch (*command) {
    case Command::goToRootFolder:
    case Command::goToParentFolder:
        // goToParentFolder and goToFolder share one place: with another item pointed the latter is
        // visible, otherwise the former. Both upward commands are enabled only while the root has
        // a parent.
        if (*command == Command::goToParentFolder)
            action.setVisible(!pointedOther);
        return root->getParent() != nullptr;
    case Command::goToFolder:
        action.setVisible(pointedOther);
        // A pointed file or pack still shows the entry, but disabled. The first test also guards
        // the dereference of pointed.
        return pointedOther && pointed->isDir() && !pointed->isPack();
    case Command::quickRemove:
    case Command::moveToFolder:
    case Command::copyToFolder: {
        // scanningSelectedVolume has returned above, so this stops the three file operations
        // during scanningOtherPath.
        if (state != DiagramContextMenuListener::notScanning)
            return false;
        const CollectionAction code = *command == Command::quickRemove ? CollectionAction::remove
            : *command == Command::moveToFolder           ? CollectionAction::move
                                                          : CollectionAction::copy;
        if (pointedOther)
            return pointed->canPerformWithAction(code);
        // The root may be removed, moved or copied only if it has a parent; the top of a tree is
        // refused before its own check is asked.
        return rootItem && rootItem->getParent() && rootItem->canPerformWithAction(code);
    }
    case Command::selectDeselect: {
        action.setVisible(true);
        if (!item) {
            action.setText(Localizable::selectMenuItemTitle());
            return false;
        }
        action.setText(item->isCollected() || item->isTopCollected() ? Localizable::deselectMenuItemTitle()
                                                                     : Localizable::selectMenuItemTitle());
        if (item.get() == rootItem && !item->getParent())
            return false;
        // A purgeable item cannot be collected, so the entry is hidden. If it is the pointed item,
        // freeUpPurgeableSpace is shown instead.
        if (item->isPurgeable()) {
            action.setVisible(false);
            return false;
        }
        return item->isItemSelectable();
    }
    case Command::freeUpPurgeableSpace: {
        const bool purgeable = pointed && pointed->isPurgeable();
        action.setVisible(purgeable);
        // During a scan of another path the entry stays visible for a purgeable item but is
        // disabled.
        return purgeable && state == DiagramContextMenuListener::notScanning;
    }
    case Command::addToFavorite: {
        auto favorites = m_favorites.lock();
        // mayBecomeFavorite has already established that the item exists and is a folder, which
        // makes both dereferences below valid.
        if (mayBecomeFavorite() && favorites) {
            const bool favourite = favorites->isFolderItemFavorite(*item->asFolder());
            action.setText(favourite ? Localizable::removeFromFavoriteMenuItemTitle()
                                     : Localizable::addToFavoriteMenuItemTitle());
            return true;
        }
        action.setText(Localizable::addToFavoriteMenuItemTitle());
        return false;
    }
    case Command::showInFinder:
    case Command::getInformation:
    case Command::quickLook:
        return true;
    }
    return true;
}

// Validation ran when the menu opened, and things may have changed since, so most branches check
// their item again. The locked pointers keep the collaborators alive until the command returns.
void DiagramContextMenuController::perform(Command command)
{
    const ItemRef item = commandItem();
    auto collection = m_collection.lock();
    auto actions = m_actions.lock();
    auto listener = m_listener.lock();
    switch (command) {
    case Command::freeUpPurgeableSpace:
        // isPurgeable is what justifies the static_cast: a purgeable item of another class would
        // break it.
        if (auto cleaner = m_purgeableCleaner.lock(); cleaner && item && item->isPurgeable())
            cleaner->freeUpPurgeableSpaceFor(static_cast<SpecialSystemItem*>(item.get()));
        return;
    case Command::selectDeselect:
        if (!collection || !item || !item->isItemSelectable())
            return;
        if (item->isCollected())
            collection->removeFromCollectionItems({ item });
        else
            collection->addItemsToCollection({ item });
        return;
    case Command::showInFinder:
        if (listener)
            listener->showInFinder({ anyItemSector() });
        return;
    case Command::getInformation:
        if (listener)
            listener->showInformationFor({ anyItemSector() });
        return;
    case Command::quickLook:
        if (listener)
            listener->showQuickLookFor(anyItemSector());
        return;
    case Command::addToFavorite: {
        auto favorites = m_favorites.lock();
        const FolderSystemItem* folder = item ? item->asFolder() : nullptr;
        if (!favorites || !folder)
            return;
        // The toggle asks for the present state instead of relying on the entry's title, which was
        // set at opening.
        if (favorites->isFolderItemFavorite(*folder))
            favorites->removeFolderFromFavorites(*folder);
        else
            favorites->addFolderToFavorites(*folder);
        return;
    }
    case Command::quickRemove:
    case Command::moveToFolder:
        if (!actions || !item || !item->isItemSelectable())
            return;
        if (command == Command::quickRemove)
            actions->performRemoveWithItems({ item });
        else
            actions->performMoveToFolderWithItems({ item });
        return;
    case Command::copyToFolder:
        // Copying asks only whether the copy action is allowed; unlike removing and moving, it
        // does not require a selectable item.
        if (actions && item && item->canPerformWithAction(CollectionAction::copy))
            actions->performCopyToFolderWithItems({ item });
        return;
    case Command::goToFolder:
        // The sector may be a marker, but then no pointed item was taken and validation has hidden
        // and disabled this entry.
        if (listener && m_currentSector)
            listener->goTo(*m_currentSector);
        return;
    case Command::goToParentFolder:
    case Command::goToRootFolder: {
        auto root = m_rootItem.lock();
        if (!root || !listener)
            return;
        // One command goes up a single level, the other to the top parent. A null target leaves
        // the diagram where it is.
        FolderSystemItem* target
            = command == Command::goToParentFolder ? root->getParent() : root->getTopParent();
        if (target)
            listener->moveUpTo(target);
        return;
    }
    }
}
