/*
 * Keeps an ordered list of folder rows, loads and stores it as a list of paths in the user
 * defaults, and passes file changes on to the rows. Rows are shared pointers, so a caller may keep
 * one after it has left the list. Lookup by path compares bytes exactly, so a path must be spelled
 * as it was when its row was added. updateAllAfterRemovingFiles() saves the list when rows leave;
 * single additions and removals do not, and need a save afterwards.
 */
#include "Space_Atlas/scan/FolderItemsController.h"

#include "Space_Atlas/scan/CopiedFileItem.h"
#include "Space_Atlas/scan/FolderItem.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "foundation/DisplayNameCacher.h"
#include "platform/LocalPath.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>

FolderItemsController::FolderItemsController(platform::UserDefaults& defaults)
    : m_defaults(defaults)
{
}

FolderItemsController::~FolderItemsController()
{
    cleanFoldersLit();
}

// Returns false only when the key holds no list; a list whose entries are all skipped still gives
// true. Loaded rows are appended to those already present.
bool FolderItemsController::initListFromPreferences(const QString&, const QString& foldersKey, const QString&)
{
    const std::optional<QStringList> paths = m_defaults.stringListForKey(foldersKey);
    if (!paths)
        return false;
    // The settings file may have been edited by hand: only absolute paths of folders that
    // exist, each once.
    for (const QString& stored : *paths) {
        const std::optional<QByteArray> bytes = LocalPath::fromStoredText(stored);
        if (!bytes)
            continue;
        // Cleaned first, because the duplicate test below compares bytes.
        const QByteArray path = LocalPath::cleaned(*bytes);
        struct stat info { };
        // stat() follows symbolic links, so a link to a folder is accepted. The duplicate test is
        // done here, hence the false passed on.
        if (::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && !getFolderItemByPath(path))
            addFolderToList(path, false);
    }
    return true;
}

bool FolderItemsController::saveListToPreferences(const QString&, const QString& foldersKey, const QString&)
{
    QStringList paths;
    for (const FolderItemPtr& item : m_foldersList)
        paths.append(LocalPath::storedText(item->getPath()));
    m_defaults.setStringList(foldersKey, paths);
    return true;
}

FolderItemsController::FolderItemPtr FolderItemsController::getFolderItemByPath(const QByteArray& path) const
{
    const auto found = std::find_if(m_foldersList.begin(), m_foldersList.end(),
        [&](const FolderItemPtr& item) { return item->getPath() == path; });
    return found == m_foldersList.end() ? nullptr : *found;
}

// Matches by identity, not by path: another row object for the same folder gives nullopt.
std::optional<std::size_t> FolderItemsController::getIndexOfItem(const FolderItem* item) const
{
    const auto found = std::find_if(m_foldersList.begin(), m_foldersList.end(),
        [&](const FolderItemPtr& row) { return row.get() == item; });
    if (found == m_foldersList.end())
        return std::nullopt;
    return std::size_t(found - m_foldersList.begin());
}

FolderItemsController::FolderItemPtr FolderItemsController::createFolderItemByPath(const QByteArray& path) const
{
    // A path that no file system answers for (gone, or never there) makes no row.
    struct statvfs info { };
    if (path.isEmpty() || statvfs(path.constData(), &info) != 0)
        return nullptr;
    return std::make_shared<FolderItem>(
        path, DisplayNameCacher::fileManagerDisplayName(LocalPath::displayText(path)), 0, 0, 0);
}

// Null means either that the path is already listed, which is tested only when check is true, or
// that no row could be made for it.
FolderItemsController::FolderItemPtr FolderItemsController::addFolderToList(const QByteArray& path, bool check)
{
    if (check && getFolderItemByPath(path))
        return nullptr;
    FolderItemPtr item = createFolderItemByPath(path);
    if (item)
        m_foldersList.push_back(item);
    return item;
}

// Appends without a duplicate test; a null item is handed back and leaves the list as it was.
FolderItemsController::FolderItemPtr FolderItemsController::addFolderItemToList(FolderItemPtr item)
{
    if (item)
        m_foldersList.push_back(item);
    return item;
}

void FolderItemsController::removeFolderFromList(const QByteArray& path)
{
    // The local shared pointer keeps the row alive while its address is compared during the erase.
    // If two rows share the path, only the first leaves.
    if (const FolderItemPtr item = getFolderItemByPath(path))
        removeFolderItemFromList(item.get());
}

void FolderItemsController::removeFolderItemFromList(const FolderItem* item)
{
    std::erase_if(m_foldersList, [&](const FolderItemPtr& row) { return row.get() == item; });
}

void FolderItemsController::cleanFoldersLit()
{
    m_foldersList.clear();
}

bool FolderItemsController::updateAllAfterRemovingFiles(
    const QByteArrayList& removedPaths, std::vector<ItemRef>& resItems, bool* removedFolder)
{
    // First the rows of removed folders leave; then each remaining row cuts all the removed
    // items out of its last scan in one call, so that every cut item is answered once.
    bool removed = false;
    for (const QByteArray& removedPath : removedPaths) {
        const std::string_view folder(removedPath.constData(), std::size_t(removedPath.size()));
        const PathComponentList folderComponents = PathComponents::split(folder);
        const auto isInsideRemoved = [&](const FolderItemPtr& row) {
            // Held in a local because the view below points into its bytes.
            const QByteArray rowBytes = row->getFullPath();
            const std::string_view file(rowBytes.constData(), std::size_t(rowBytes.size()));
            // Equality is tested apart from parenthood, so that removing "/a/b" also takes out the
            // row "/a/b" itself.
            return file == folder
                || PathComponents::isFolderParent(
                    folder, folderComponents, file, PathComponents::split(file));
        };
        if (std::erase_if(m_foldersList, isInsideRemoved) > 0)
            removed = true;
    }
    bool changed = removed;
    // The call stands left of the ||; with changed first, short-circuiting would skip the
    // remaining rows once one had changed.
    for (auto row = m_foldersList.rbegin(); row != m_foldersList.rend(); ++row)
        changed = (*row)->updateRemovingItemsByPaths(removedPaths, resItems) || changed;
    if (removedFolder)
        *removedFolder = removed;
    // Only a departed row alters the stored paths; items cut out of a row's scan do not.
    if (removed)
        saveToPreferences();
    return changed;
}

bool FolderItemsController::updateAllAfterCreatingFiles(
    const std::vector<CopiedFileItem>& items, const QUrl& toFolder, std::vector<ItemRef>& resItems)
{
    bool changed = false;
    // The call comes first here too, so each row is offered the new items even after an earlier
    // one reported a change.
    for (const FolderItemPtr& row : m_foldersList)
        changed = row->addFileItems(items, toFolder, resItems) || changed;
    return changed;
}

void FolderItemsController::updateAddedItemsToCollection(const QByteArrayList& paths)
{
    for (const FolderItemPtr& row : m_foldersList)
        row->updateAddedItemsToCollection(paths);
}

void FolderItemsController::updateRemovedItemsInCollection(const QByteArrayList& paths)
{
    for (const FolderItemPtr& row : m_foldersList)
        row->updateRemovedItemsInCollection(paths);
}
