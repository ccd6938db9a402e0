/*
 * Works out which sector or items a command is meant for and passes them to the object that
 * carries it out. Menu commands run through validateMenuCommand() and performMenuCommand(), which
 * share the same helpers for finding targets, so what is enabled matches what is acted on.
 * Dragging takes the item under the given point instead and fixes it in a DragFileInfo for the
 * whole drag. File, Finder and favourite targets are weak references, locked at each use; when one
 * is gone, its command does nothing.
 */
#include "Space_Atlas/diagram/RadialCommands.h"

#include "Space_Atlas/controls/StorageTypeIcons.h"
#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramCollectionActions.h"
#include "Space_Atlas/diagram/DiagramFavorites.h"
#include "Space_Atlas/diagram/DiagramItemCommands.h"
#include "Space_Atlas/diagram/RadialAnimations.h"
#include "Space_Atlas/diagram/RadialCollecting.h"
#include "Space_Atlas/diagram/RadialDiagramState.h"
#include "Space_Atlas/diagram/RadialPointerInput.h"
#include "Space_Atlas/diagram/RadialScene.h"
#include "Space_Atlas/diagram/RadialSelection.h"
#include "Space_Atlas/diagram/RadialView.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/VolumeFolderProtocol.h"

#include <QAction>
#include <QClipboard>
#include <QDrag>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <unordered_set>

namespace {

// Such items stand for an amount of space, so they are kept away from file commands and give a
// description instead of a path when dragged or copied.
bool standsForSpace(const FileSystemItem& item)
{
    return item.isUnscanned() || item.isInaccessible() || item.isPurgeable();
}

} // namespace

// Keeps references only, so all five objects must outlive this one. The drag starter stays empty
// until it is set, which selects the QDrag branch in dragFromDiagramByPoint().
RadialCommands::RadialCommands(RadialDiagramState& state, RadialSelection& selection,
    const RadialCollecting& collecting, const RadialPointerInput& pointer, RadialAnimations& animations)
    : m_state(state)
    , m_selection(selection)
    , m_collecting(collecting)
    , m_pointer(pointer)
    , m_animations(animations)
{
}

bool RadialCommands::writeFilePaths(const QByteArrayList& paths, QMimeData& data)
{
    return ItemPathsPasteboard::write(data, ItemPathsPasteboard::itemDataType, paths);
}

FileSystemItem* RadialCommands::rootFolderItem() const
{
    VolumeFolderProtocol* root = m_state.rootItem();
    // Null also when the root's object is not a FolderSystemItem. Comparisons of an item with this
    // result then exclude nothing, and rootSector() falls back to the row.
    return root ? dynamic_cast<FolderSystemItem*>(root->getObject()) : nullptr;
}

SectorItem RadialCommands::rootSector() const
{
    SectorItem sector;
    if (FileSystemItem* folder = rootFolderItem())
        sector.setItem(folder->ref());
    else if (m_state.rootItem())
        sector.setRow(m_state.scene().rootPointer());
    return sector;
}

QByteArray RadialCommands::getFullPathForObject(const SectorItem& sector) const
{
    // Markers are tested first because they stand for the root whatever else the sector holds. The
    // row is the last resort, for a sector without an item, such as the one rootSector() builds
    // for a root that is not a folder.
    if (sector.marker() != SectorMarker::None) {
        VolumeFolderProtocol* root = m_state.rootItem();
        return root ? root->getFullPath() : QByteArray();
    }
    if (const FileSystemItem* item = sector.item().get()) {
        if (standsForSpace(*item))
            return item->getParent() ? item->getParent()->getFullPath() : QByteArray();
        return item->getFullPath();
    }
    if (sector.row())
        return sector.row()->getFullPath();
    return {};
}

SectorItem RadialCommands::commandPointedSector() const
{
    if (!m_pointer.isPointerOverDiagram())
        return {};
    return m_selection.pointedSector();
}

// MARK: drag out

std::optional<DragFileInfo> RadialCommands::getDragFileInfoByPoint(QPointF point) const
{
    // Nothing can be dragged while the shown root is being scanned.
    if (!m_state.rootItem() || m_state.isSelectedScanningRoot())
        return std::nullopt;
    const SectorItem hit = m_state.sectorAtPoint(point, m_selection.pointedSector());
    const ItemRef& item = hit.item();
    if (!item)
        return std::nullopt;
    DragFileInfo info;
    info.item = item;
    // A flat strip around the point: for (100, 50) it spans x 84 to 116 and y 49 to 51.
    info.rect = QRectF(point - QPointF(16, 1), QSizeF(32, 2));
    // The first matching case wins, so a hidden item in the Trash is labelled as hidden. The path
    // is filled in by the last branch alone; an item caught by an earlier one is therefore dragged
    // as plain text and is not offered for removal.
    if (item->isTopHiddenFlag()) {
        info.text = QStringLiteral("Hidden item ") + item->displayPath();
    } else if (item->isTopTrashFlag()) {
        info.text = QStringLiteral("Trash item ") + item->displayPath();
    } else if (standsForSpace(*item)) {
        info.text = item->getDesc();
    } else {
        info.text = item->displayPath();
        info.path = item->getFullPath();
        // The shown root can be dragged out as a path but must not be removed from its own
        // diagram.
        info.removable = item.get() != rootFolderItem();
    }
    return info;
}

bool RadialCommands::dragFromDiagramByPoint(QPointF point)
{
    RadialView* view = m_state.view();
    if (!view)
        return false;
    const std::optional<DragFileInfo> info = getDragFileInfoByPoint(point);
    if (!info)
        return false;
    auto data = std::make_unique<QMimeData>();
    // An empty path means the item has just a description to offer. Both ways of giving up lie
    // before draggedImageBegan(), so the view is never left waiting for the end of a drag.
    if (info->path.isEmpty()) {
        data->setText(info->text);
    } else if (!writeFilePaths({ info->path }, *data)) {
        return false;
    }
    // The icon comes from the name and kind, so the file itself is never looked at by text.
    const FileSystemItem& dragged = *info->item;
    // Packages and cloud-stored items ask for a file icon even when they are directories.
    QIcon itemIcon = StorageTypeIcons::icon(
        dragged.name(), !dragged.isCloudStored() && dragged.isDir() && !dragged.isPack());
    if (itemIcon.isNull())
        itemIcon = QFileIconProvider().icon(info->item->isDir() && !info->item->isPack()
                ? QFileIconProvider::Folder
                : QFileIconProvider::File);
    const QPixmap icon = itemIcon.pixmap(32, 32);
    view->draggedImageBegan();
    Qt::DropAction result = Qt::IgnoreAction;
    // A custom starter merely borrows the data, which the unique_ptr frees when this method
    // returns. QDrag takes ownership instead, hence the release() in the other branch.
    if (m_dragStarter) {
        result = m_dragStarter(*data, icon, point);
    } else {
        auto* drag = new QDrag(view);
        drag->setMimeData(data.release());
        drag->setPixmap(icon);
        drag->setHotSpot(QPoint(icon.width() / 2, icon.height() / 2));
        // Allows whatever the view permits inside or outside the application, and proposes copying
        // when the user presses no modifier.
        result = drag->exec(RadialView::draggingSourceOperationMaskForLocal(false)
                | RadialView::draggingSourceOperationMaskForLocal(true),
            Qt::CopyAction);
    }
    view->draggedImageEnded();
    // The pasteboard carries no file locations, so no Trash of the desktop takes the drag:
    // a drop never removes anything here. removeDraggedItem is the way for one that does.
    (void)result;
    return true;
}

bool RadialCommands::isItemRemovable(const FileSystemItem* item) const
{
    // Checked at the drop as well as at the start, since the root may have changed during the drag
    // and the dragged item may now be the root itself.
    return item && item != rootFolderItem() && !standsForSpace(*item)
        && item->canPerformWithAction(CollectionAction::remove);
}

void RadialCommands::removeDraggedItem(const DragFileInfo& info)
{
    if (!info.removable || !isItemRemovable(info.item.get()))
        return;
    // The item must still be in the diagram's tree.
    VolumeFolderProtocol* root = m_state.rootItem();
    // The lookup compares the object, not just the path: if another item now sits at the same
    // path, for example after the tree was rebuilt, nothing is removed.
    if (!root || root->getItemByFilePath(info.item->getFullPath()) != info.item.get())
        return;
    if (auto actions = collectionActions())
        actions->doDeleteItemsToTrash({ info.item });
}

// MARK: copy

QByteArrayList RadialCommands::copyPaths() const
{
    SectorItem sector = commandPointedSector();
    // The selection is consulted only when no sector is pointed at, and only its first entry
    // counts; the result therefore holds one path or none.
    if (sector.isEmpty()) {
        const auto& selected = m_selection.selectedSectors();
        if (!selected.empty() && selected.front())
            sector = *selected.front();
    }
    // Both an empty sector and a marker end up at the root. Without a root, rootSector() is empty
    // too and so is the list.
    if (sector.isEmpty() || sector.marker() != SectorMarker::None)
        sector = rootSector();
    QByteArray text;
    if (const FileSystemItem* item = sector.item().get())
        text = standsForSpace(*item) ? item->getDesc().toUtf8() : item->getFullPath();
    else if (sector.row())
        text = sector.row()->getFullPath();
    if (text.isEmpty())
        return {};
    return { text };
}

void RadialCommands::copy()
{
    const QByteArrayList paths = copyPaths();
    if (paths.isEmpty())
        return;
    auto data = std::make_unique<QMimeData>();
    // The clipboard takes ownership of the data; if writing fails, the unique_ptr still holds it
    // and frees it.
    if (writeFilePaths(paths, *data))
        QGuiApplication::clipboard()->setMimeData(data.release());
}

// MARK: main menu

std::vector<ItemRef> RadialCommands::itemsForAction(CollectionAction action, std::size_t limit) const
{
    std::vector<ItemRef> items;
    std::unordered_set<const FileSystemItem*> taken;
    const auto take = [&](const ItemRef& item) {
        // The root is refused although it may accept the action, because the diagram is showing
        // it.
        if (!item || item.get() == rootFolderItem() || standsForSpace(*item)
            || !item->canPerformWithAction(action))
            return;
        // insert() reports false for an item already taken, so a sector that is both pointed at
        // and selected counts once, in first place.
        if (taken.insert(item.get()).second)
            items.push_back(item);
    };
    take(commandPointedSector().item());
    for (const auto& sector : m_selection.selectedSectors()) {
        // Lets validateMenuCommand() ask with a limit of 1 and stop at the first usable item
        // instead of walking a large selection.
        if (items.size() >= limit)
            break;
        if (sector)
            take(sector->item());
    }
    // Matters for a limit of 0 alone: the pointed item is taken before the loop tests the limit.
    if (items.size() > limit)
        items.resize(limit);
    return items;
}

FolderSystemItem* RadialCommands::getFolderForAddToFavorite() const
{
    ItemRef candidate = commandPointedSector().item();
    // Falling back is allowed only when nothing is pointed at. A pointed sector without an item,
    // such as a marker, leaves the candidate empty and the command disabled, rather than adding a
    // folder the user is not looking at.
    if (!candidate && commandPointedSector().isEmpty()) {
        const auto& selected = m_selection.selectedSectors();
        if (!selected.empty() && selected.front() && selected.front()->item()
            && selected.front()->item()->asFolder())
            candidate = selected.front()->item();
    }
    // Reached when the first selected sector is missing or is not a folder; the root is then
    // offered.
    if (!candidate && commandPointedSector().isEmpty()) {
        if (FileSystemItem* root = rootFolderItem())
            candidate = root->ref();
    }
    FolderSystemItem* folder = candidate ? candidate->asFolder() : nullptr;
    // Rejects the candidate without trying another, so pointing at a file disables the command
    // even when a folder is selected.
    if (!folder || !folder->isDir() || folder->isPack() || folder->isTopTrashFlag()
        || folder->isTopHiddenFlag() || folder->isVol())
        return nullptr;
    auto favourites = favorites();
    // A folder that is already a favourite gives none, which greys the command out.
    if (!favourites || favourites->isFolderItemFavorite(*folder))
        return nullptr;
    return folder;
}

bool RadialCommands::validateMenuCommand(DiagramMenuCommand command, QAction* item)
{
    auto collection = m_collecting.collection();
    const bool reviewVisible = collection && collection->isReviewWindowVisible();
    VolumeFolderProtocol* root = m_state.rootItem();
    switch (command) {
    case DiagramMenuCommand::removeSelectedFile:
        return !itemsForAction(CollectionAction::remove, 1).empty();
    case DiagramMenuCommand::moveToFolder:
        return !itemsForAction(CollectionAction::move, 1).empty();
    case DiagramMenuCommand::copyToFolder:
        return !itemsForAction(CollectionAction::copy, 1).empty();
    case DiagramMenuCommand::revealInFinder:
    case DiagramMenuCommand::getInformation:
    case DiagramMenuCommand::openQuickLook:
    case DiagramMenuCommand::copy:
        return root != nullptr;
    case DiagramMenuCommand::showDiskStructure:
    case DiagramMenuCommand::moveUpToParentFolder:
        // Going up needs a parent to go to, and the diagram stays put while the review window is
        // open.
        return !reviewVisible && root && root->getParent();
    case DiagramMenuCommand::addToFavorite:
        return !reviewVisible && getFolderForAddToFavorite();
    case DiagramMenuCommand::selectDeselectCurrentPointedSector: {
        const ItemRef pointed = commandPointedSector().item();
        const bool collected = pointed && (pointed->isCollected() || pointed->isTopCollected());
        // The title follows the pointed item even when the command turns out to be disabled. The
        // action may be null, as it is when performMenuCommand() asks.
        if (item)
            item->setText(collected ? QStringLiteral("Deselect") : QStringLiteral("Select"));
        // An item below a collected parent is refused, since it is collected through that parent
        // and cannot be released by itself.
        return pointed && pointed.get() != rootFolderItem() && !standsForSpace(*pointed)
            && pointed->isItemSelectable() && !pointed->isParentCollected();
    }
    }
    return false;
}

void RadialCommands::performMenuCommand(DiagramMenuCommand command)
{
    // Repeats the check because the pointer or the root may have changed since the menu was shown.
    // It also guarantees the non-null root and parent that the two drill-out cases use untested.
    if (!validateMenuCommand(command, nullptr))
        return;
    auto actions = collectionActions();
    VolumeFolderProtocol* root = m_state.rootItem();
    SectorItem target = commandPointedSector();
    // The commands using `target` work on the shown root when the pointer is elsewhere; the
    // selection is not considered for them.
    if (target.isEmpty())
        target = rootSector();
    switch (command) {
    case DiagramMenuCommand::removeSelectedFile:
        // Collected without a limit this time, so the pointed item and all selected ones that
        // accept the action go together.
        if (actions)
            actions->doDeleteItemsToTrash(itemsForAction(CollectionAction::remove));
        return;
    case DiagramMenuCommand::moveToFolder:
        if (actions)
            actions->doMoveFilesFromArray(itemsForAction(CollectionAction::move));
        return;
    case DiagramMenuCommand::copyToFolder:
        if (actions)
            actions->doCopyFilesToFolderForItems(itemsForAction(CollectionAction::copy));
        return;
    case DiagramMenuCommand::revealInFinder:
        if (auto commands = itemCommands())
            commands->openFileItemsInFinder({ target });
        return;
    case DiagramMenuCommand::getInformation:
        if (auto commands = itemCommands())
            commands->openItemInfoInFinder({ target });
        return;
    case DiagramMenuCommand::openQuickLook:
        if (auto commands = itemCommands())
            commands->openQuickLookInFinder(target);
        return;
    case DiagramMenuCommand::showDiskStructure:
        // Jumps straight to the top of the tree, while moveUpToParentFolder climbs a single level.
        m_animations.startDrillOutAnimation(root->getTopParent());
        return;
    case DiagramMenuCommand::moveUpToParentFolder:
        m_animations.startDrillOutAnimation(root->getParent());
        return;
    case DiagramMenuCommand::addToFavorite:
        // The folder is looked up afresh, so it is the one valid now and not the one seen when the
        // menu opened.
        if (FolderSystemItem* folder = getFolderForAddToFavorite(); folder && favorites())
            favorites()->addFolderToFavorites(*folder);
        return;
    case DiagramMenuCommand::selectDeselectCurrentPointedSector: {
        const ItemRef pointed = commandPointedSector().item();
        const std::shared_ptr<DiagramCollection> collection = m_collecting.collection();
        // The check above does not ask for the collection, so its absence is handled here.
        if (!collection || !pointed)
            return;
        if (pointed->isCollected())
            collection->removeFromCollectionItems({ pointed });
        else
            collection->addItemsToCollection({ pointed });
        return;
    }
    case DiagramMenuCommand::copy:
        copy();
        return;
    }
}
