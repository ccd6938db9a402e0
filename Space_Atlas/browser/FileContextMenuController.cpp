/*
 * Builds a context menu for the rows its listener reports, decides which entries show and are
 * enabled, and carries out the one chosen. menuNeedsUpdate must run before the menu is shown: it
 * refills the menu, takes one snapshot of the clicked rows with clicked(), and validates the
 * entries against it. When an entry is triggered, perform asks the listener for the rows again
 * rather than using that snapshot, since the selection may have changed. The listener, diagram,
 * collection and scan state are held weakly, and a command whose target has gone does nothing.
 */
#include "Space_Atlas/browser/FileContextMenuController.h"

#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/scan/CollectionAction.h"
#include "Space_Atlas/scan/ScanningInfoObserver.h"
#include "Space_Atlas/texts/FileContextMenuControllerLocalizable.h"
#include "platform/LocalPath.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

#include <sys/stat.h>

namespace {

using Command = FileContextMenuController::Command;

CollectionAction collectionAction(Command command)
{
    switch (command) {
    case Command::moveToFolder:
        return CollectionAction::move;
    case Command::copyToFolder:
        return CollectionAction::copy;
    // Reached for quickRemove: both callers pass one of the three file commands, so a new command
    // that uses this function needs its own case.
    default:
        return CollectionAction::remove;
    }
}

bool accepts(const ItemRef& item, CollectionAction action)
{
    // The null test comes first because a listener's vector may hold empty references, which are
    // refused here.
    return item && item->canPerformWithAction(action);
}

std::vector<ItemRef> acceptingAction(const std::vector<ItemRef>& items, CollectionAction action)
{
    std::vector<ItemRef> accepted;
    for (const ItemRef& item : items) {
        if (accepts(item, action))
            accepted.push_back(item);
    }
    return accepted;
}

void show(QAction& item, bool visible, bool enabled)
{
    item.setVisible(visible);
    item.setEnabled(enabled);
}

} // namespace

FileContextMenuController::FileContextMenuController(QObject* parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
{
    // Tells the owner that the menu is opening and does not build entries; those have to be in
    // place by then.
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        if (const auto owner = listener())
            owner->fileContextMenuControllerWillOpenMenu();
    });
}

// Defined here, where QMenu is a complete type, because unique_ptr cannot delete the
// forward-declared class of the header.
FileContextMenuController::~FileContextMenuController() = default;

std::shared_ptr<FileContextMenuControllerListener> FileContextMenuController::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

int FileContextMenuController::scanningState() const
{
    const std::shared_ptr<ScanningInfoObserver> state = m_scanningState.lock();
    // A missing observer reads as 0, which validate takes to mean that no scan is running.
    return state ? int(state->state()) : 0;
}

bool FileContextMenuController::menuNeedsUpdate()
{
    // Cleared before the listener is asked, so a refusal leaves an empty menu. The old actions
    // belong to the menu and are deleted here, so pointers obtained earlier from actionFor must
    // not be kept across this call.
    m_menu->clear();
    const auto owner = listener();
    if (!owner || !owner->fileContextMenuControllerCanOpenMenu())
        return false;
    const auto add = [this](const QString& title, Command command) {
        QAction* item = m_menu->addAction(title);
        // The command travels in the action's data; validate and actionFor identify an entry by
        // it, which leaves the title free to change.
        item->setData(int(command));
        connect(item, &QAction::triggered, this, [this, command] { perform(command); });
    };
    add(FileContextMenuControllerLocalizable::scanMenuItemTitle(), Command::startScanFolder);
    add(FileContextMenuControllerLocalizable::goToFolderMenuItemTitle(), Command::goToFolder);
    add(FileContextMenuControllerLocalizable::selectMenuItemTitle(), Command::selectAction);
    add(FileContextMenuControllerLocalizable::deselectMenuItemTitle(), Command::deselectAction);
    m_menu->addSeparator();
    add(FileContextMenuControllerLocalizable::showInFinderMenuItemTitle(), Command::revealInFinder);
    add(FileContextMenuControllerLocalizable::getInformationMenuItemTitle(), Command::getInformation);
    add(FileContextMenuControllerLocalizable::quickLookMenuItemTitle(), Command::quickLook);
    m_menu->addSeparator();
    add(FileContextMenuControllerLocalizable::quickRemoveMenuItemTitle(), Command::quickRemove);
    add(FileContextMenuControllerLocalizable::moveToFolderMenuItemTitle(), Command::moveToFolder);
    add(FileContextMenuControllerLocalizable::copyFolderMenuItemTitle(), Command::copyToFolder);
    const Clicked now = clicked();
    for (QAction* item : m_menu->actions()) {
        if (!item->isSeparator())
            validate(*item, now);
    }
    return true;
}

FileContextMenuController::Clicked FileContextMenuController::clicked() const
{
    Clicked clicked;
    clicked.owner = listener();
    if (!clicked.owner)
        return clicked;
    clicked.items = clicked.owner->fileContextMenuControllerGetSelectedItems();
    if (!clicked.items)
        return clicked;
    // The flag first: the rule that decides whether an item can be collected is asked only
    // until each answer has its first witness.
    for (const ItemRef& entry : *clicked.items) {
        if (!entry)
            continue;
        // A reference to the flag this entry could set. Once one selectable collected item is
        // found, further collected ones skip isItemSelectable(), and the loop goes on just to look
        // for an uncollected one.
        bool& found = entry->isCollected() ? clicked.someCollected : clicked.someNotCollected;
        if (!found && entry->isItemSelectable())
            found = true;
        if (clicked.someCollected && clicked.someNotCollected)
            break;
    }
    return clicked;
}

QAction* FileContextMenuController::actionFor(Command command) const
{
    for (QAction* item : m_menu->actions()) {
        // Separators must be skipped: they carry no data, which toInt() turns into 0, the value of
        // startScanFolder.
        if (!item->isSeparator() && item->data().toInt() == int(command))
            return item;
    }
    return nullptr;
}

std::optional<QByteArray> FileContextMenuController::scanPath(const std::optional<std::vector<ItemRef>>& items)
{
    const auto owner = listener();
    if (!owner)
        return std::nullopt;
    // Scanning is offered only for rows that have no tree item yet.
    if (items && !items->empty())
        return std::nullopt;
    const auto paths = owner->fileContextMenuControllerGetSelectedItemsPaths();
    if (!paths || paths->isEmpty())
        return std::nullopt;
    const QByteArray& first = paths->first();
    struct stat info { };
    // stat follows symbolic links, so a link to a folder is scanned as a folder. A file, or a path
    // that stat cannot read, falls through to its folder.
    if (::stat(first.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return first;
    return LocalPath::folderOf(first);
}

std::vector<ItemRef> FileContextMenuController::itemsToSelect(bool collected)
{
    const auto owner = listener();
    if (!owner)
        return {};
    const auto items = owner->fileContextMenuControllerGetSelectedItems();
    std::vector<ItemRef> chosen;
    if (!items)
        return chosen;
    for (const ItemRef& item : *items) {
        // Selecting passes false to get the items still outside the collection, deselecting passes
        // true. Rows already in the wanted state are thus left out of the request.
        if (item && item->isItemSelectable() && item->isCollected() == collected)
            chosen.push_back(item);
    }
    return chosen;
}

bool FileContextMenuController::validate(QAction& item, const Clicked& clicked)
{
    const auto command = Command(item.data().toInt());
    const auto& owner = clicked.owner;
    // Two strengths of blocking: any nonzero state stops new scans and the file operations, while
    // selecting, deselecting and going to a folder are blocked in state 2 alone.
    const bool runningScan = scanningState() != 0;
    const bool selectedVolumeScanned = scanningState() == 2;
    const auto& selectedItems = clicked.items;
    const bool hasItems = selectedItems && !selectedItems->empty();

    switch (command) {
    case Command::revealInFinder:
    case Command::getInformation:
    case Command::quickLook:
        // Asks whether paths exist without requesting the list, so a listener can answer cheaply
        // for a large selection. Rows without a tree item qualify too.
        show(item, true, owner && owner->fileContextMenuControllerHasSelectedItemsPaths());
        break;
    case Command::startScanFolder:
        if (const auto path = scanPath(selectedItems)) {
            // The title names what would be scanned, which for a clicked file is its folder: a
            // shown name of Photos gives Scan "Photos".
            item.setText(QStringLiteral("Scan \"%1\"").arg(LocalPath::displayText(LocalPath::fileName(*path))));
            show(item, true, !runningScan);
        } else {
            show(item, false, false);
        }
        break;
    case Command::selectAction: {
        if (!hasItems) {
            show(item, true, false);
            break;
        }
        if (!m_isSourceEnable) {
            // Visibility is left alone here; an entry just added by menuNeedsUpdate is visible, so
            // it appears greyed out.
            item.setEnabled(false);
            break;
        }
        // Nothing selectable shows a disabled entry; everything selectable already collected hides
        // it, leaving Deselect in its place. With one collected and one uncollected item, both
        // entries are shown.
        if (!clicked.someCollected && !clicked.someNotCollected)
            show(item, true, false);
        else if (!clicked.someNotCollected)
            show(item, false, false);
        else
            show(item, true, !selectedVolumeScanned);
        break;
    }
    case Command::deselectAction:
        if (!clicked.someCollected)
            show(item, false, false);
        else if (!m_isSourceEnable)
            item.setEnabled(false);
        else
            show(item, true, !selectedVolumeScanned);
        break;
    case Command::goToFolder:
        if (!owner || !selectedItems) {
            show(item, false, false);
        } else if (!m_isSourceEnable || selectedItems->size() != 1) {
            item.setEnabled(false);
        } else {
            const ItemRef& only = selectedItems->front();
            // A package is a directory on disk but is excluded here, so the entry is hidden for it
            // as for a plain file.
            show(item, only && only->isDir() && !only->isPack(), !selectedVolumeScanned);
        }
        break;
    case Command::quickRemove:
    case Command::moveToFolder:
    case Command::copyToFolder:
        if (!hasItems) {
            show(item, false, false);
        } else {
            const CollectionAction action = collectionAction(command);
            // One accepting item is enough to enable the entry; perform later filters out the
            // others. With three rows of which one refuses, the command acts on two.
            const bool accepted = std::any_of(selectedItems->begin(), selectedItems->end(),
                [action](const ItemRef& entry) { return accepts(entry, action); });
            show(item, true, m_isSourceEnable && accepted && !runningScan);
        }
        break;
    }
    return item.isEnabled();
}

void FileContextMenuController::perform(Command command)
{
    const auto owner = listener();
    if (!owner)
        return;
    // Both are locked for the length of the call, so neither can be destroyed while a command runs
    // on it.
    const std::shared_ptr<ListsDiagram> diagram = m_listsDiagram.lock();
    const std::shared_ptr<ListsCollectionActions> collection = m_doCollection.lock();
    switch (command) {
    case Command::startScanFolder:
        if (const auto path = scanPath(owner->fileContextMenuControllerGetSelectedItems()); path && diagram)
            diagram->startScanFolder(*path);
        break;
    case Command::goToFolder:
        owner->fileContextMenuControllerWantsToOpenFolder();
        break;
    case Command::selectAction:
    case Command::deselectAction: {
        const std::vector<ItemRef> items = itemsToSelect(command == Command::deselectAction);
        if (items.empty() || !collection)
            break;
        if (command == Command::selectAction)
            collection->addItemsToCollection(items);
        else
            collection->removeFromCollectionItems(items);
        break;
    }
    case Command::revealInFinder:
    case Command::getInformation:
        if (const auto paths = owner->fileContextMenuControllerGetSelectedItemsPaths(); paths && diagram) {
            if (command == Command::revealInFinder)
                diagram->openFileItemsInFinder(*paths);
            else
                diagram->openItemInfoInFinder(*paths);
        }
        break;
    case Command::quickLook:
        if (!diagram)
            break;
        // The tree item is preferred; a row not scanned yet has just a path, which is passed with
        // a null item.
        if (const ItemRef item = owner->fileContextMenuControllerGetLastSelectedItem())
            diagram->openQuickLookInFinder(item, item->getFullPath());
        else if (const auto path = owner->fileContextMenuControllerGetPathForLastSelectedItem())
            diagram->openQuickLookInFinder(nullptr, *path);
        break;
    case Command::quickRemove:
    case Command::moveToFolder:
    case Command::copyToFolder: {
        const auto items = owner->fileContextMenuControllerGetSelectedItems();
        if (!items || !collection)
            break;
        const std::vector<ItemRef> accepted = acceptingAction(*items, collectionAction(command));
        // Acceptance may have changed since the menu was validated, and an empty request is not
        // sent to the collection.
        if (accepted.empty())
            break;
        if (command == Command::quickRemove)
            collection->doDeleteItemsToTrash(accepted);
        else if (command == Command::moveToFolder)
            collection->doMoveFilesFromArray(accepted);
        else
            collection->doCopyFilesToFolderForItems(accepted);
        break;
    }
    }
}
