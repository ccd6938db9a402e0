/*
 * Keeps an ordered vector of items, an index of the same entries and the collected flag on each
 * item in step. Adding asks the index about duplicates and about folders above or below before an
 * item goes in. Removal clears the flag and the index entry first, and compactItems then filters
 * the vector by the index, so between those steps the vector may hold entries the index has
 * dropped. The diagram, the lists and the listener are told afterwards through weak pointers, and
 * one that is unset or gone is passed over.
 */
#include "Space_Atlas/operations/CollectionModel.h"

#include "Space_Atlas/operations/CollectionAlerts.h"
#include "Space_Atlas/operations/CollectionModelListener.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/DoCollectionLists.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemAncestry.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "Space_Atlas/scan/SiblingPaths.h"

#include "platform/NotificationCenter.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_set>

namespace {

// Paths are compared as the file system's bytes: two names that are not valid UTF-8 may
// decode to the same text.
bool liesBelow(const std::string& folder, const std::string& path)
{
    return PathComponents::isFolderParent(
        folder, PathComponents::split(folder), path, PathComponents::split(path));
}

// The path with every symbolic link resolved; empty when it does not resolve.
std::string realPath(const std::string& path)
{
    // The buffer is PATH_MAX long because realpath writes the resolved path and its terminator
    // into it without being told a size.
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Where the entry really is: its folder with links resolved, and its own name as it is (a
// collected link stands for itself, not for what it points to).
std::string realEntryPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // A path without a slash, or with nothing after its last one, has no folder and name to
    // separate and comes back as it is.
    if (slash == std::string::npos || slash + 1 == path.size())
        return path;
    // For "/f" the slash is at 0 and the part before it is empty, which realpath would reject, so
    // the root is named outright.
    const std::string folder = realPath(slash == 0 ? std::string("/") : path.substr(0, slash));
    if (folder.empty())
        return path;
    // If "/a/link" points to "/b", "/a/link/f" becomes "/b/f". The root already ends in a slash,
    // so none is added after it.
    return (folder == "/" ? folder : folder + '/') + path.substr(slash + 1);
}

} // namespace

std::shared_ptr<CollectionModel> CollectionModel::create(std::shared_ptr<CollectionAlerts> alerts)
{
    auto model = std::make_shared<CollectionModel>(Private {}, std::move(alerts));
    // Registered only now because weak_from_this() yields an empty pointer until the shared
    // pointer exists, so the constructor could not do it.
    model->observeHiddenFilesSetting();
    return model;
}

CollectionModel::CollectionModel(Private, std::shared_ptr<CollectionAlerts> alerts)
    : m_alerts(std::move(alerts))
{
}

CollectionModel::~CollectionModel() = default;

void CollectionModel::observeHiddenFilesSetting()
{
    // The observer captures a weak pointer, so the notification center does not keep the model
    // alive, and a notification after its end does nothing.
    const std::weak_ptr<CollectionModel> weakSelf = weak_from_this();
    platform::NotificationCenter::defaultCenter().addObserver(
        QLatin1String(allowRemovingHiddenFilesChangedNotification), std::weak_ptr<void>(weakSelf),
        [weakSelf](const platform::Notification&) {
            if (const auto self = weakSelf.lock())
                self->onAllowRemovingHiddenFilesChanged();
        });
}

// MARK: adding

bool CollectionModel::addItemsToCollection(const std::vector<ItemRef>& items)
{
    QByteArrayList addedPaths;
    addedPaths.reserve(qsizetype(items.size()));
    SiblingPaths paths;
    m_index.reserve(items.size());
    // Grows to at least twice the capacity, since reserving just the size needed would reallocate
    // on each small addition. With 100 entries in a full capacity of 100, adding one reserves 200,
    // not 101.
    if (m_items.capacity() < m_items.size() + items.size())
        m_items.reserve(std::max(m_items.size() + items.size(), 2 * m_items.capacity()));
    for (const ItemRef& item : items) {
        if (!item)
            continue;
        // The window may be drawn while an alert runs: the list shows what the index holds.
        if (m_index.entryFor(*item)) {
            compactItems();
            m_alerts->itemIsInCollection(*item);
            continue;
        }
        if (const FileSystemItem* parent = m_index.entryAbove(*item)) {
            compactItems();
            m_alerts->parentIsInCollection(*parent, *item);
            continue;
        }
        // Entries below the folder leave before it is inserted, which keeps the rule that no entry
        // lies below another.
        if (removeItemChildrenInCollection(*item) > 0) {
            compactItems();
            m_alerts->childrenLeftForFolder(*item);
        }
        item->setCollected(true);
        m_items.push_back(item);
        // Inserted inside the loop, so a later item of the same call is checked against this one
        // too.
        m_index.insert(*item);
        addedPaths << paths.of(*item);
    }
    compactItems();
    // When every item was refused or null, nobody is notified.
    if (addedPaths.isEmpty())
        return false;
    onAddToCollection();
    if (const auto diagram = m_diagram.lock())
        diagram->updateAddedItemsToCollection(addedPaths);
    return true;
}

void CollectionModel::setSelected(bool selected, const ItemRef& item)
{
    if (selected)
        addItemsToCollection({ item });
    else
        removeFromCollectionItem(item);
}

bool CollectionModel::addItemsByFilePaths(const QByteArrayList& paths)
{
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return false;
    const bool allowHidden = SelectionRule::allowRemovingHiddenFiles();
    std::vector<ItemRef> items;
    for (const QByteArray& path : paths) {
        ItemRef item = diagram->getItemByFilePath(path);
        // These checks come before addItemsToCollection so that items already covered by the
        // collection do not raise its alerts.
        if (!item || item->isVol() || item->isTopCollected() || !item->isItemSelectable())
            continue;
        if (!allowHidden && item->isTopHiddenFlag())
            continue;
        items.push_back(std::move(item));
    }
    return addItemsToCollection(items);
}

std::size_t CollectionModel::removeItemChildrenInCollection(const FileSystemItem& item)
{
    // The result is held in a vector of its own, so erasing from the index does not disturb the
    // loop. The raw pointers stay usable because m_items still refers to the items until
    // compactItems() runs.
    const std::vector<const FileSystemItem*> below = m_index.entriesBelow(item);
    for (const FileSystemItem* entry : below) {
        const_cast<FileSystemItem*>(entry)->setCollected(false);
        m_index.erase(*entry);
    }
    if (!below.empty())
        redrawDiagram();
    return below.size();
}

void CollectionModel::compactItems()
{
    // The index holds only entries that are also in the list, so equal sizes mean equal contents
    // and the linear pass is skipped.
    if (m_items.size() == m_index.size())
        return;
    std::erase_if(m_items, [this](const ItemRef& entry) { return !m_index.contains(*entry); });
}

QByteArrayList CollectionModel::eraseEntriesAt(std::vector<std::size_t> positions)
{
    // Sorting gives the paths in list order and lets the loop stop at the first position past the
    // end. With three entries, {3, 1, 3} becomes {1, 3}: entry 1 goes and 3 ends the loop.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QByteArrayList paths;
    for (const std::size_t position : positions) {
        if (position >= m_items.size())
            break;
        // The vector is not shortened inside the loop, so the remaining positions still refer to
        // the same entries.
        const ItemRef& entry = m_items[position];
        entry->setCollected(false);
        m_index.erase(*entry);
        paths << entry->fullPath();
    }
    compactItems();
    return paths;
}

void CollectionModel::onAddToCollection()
{
    if (const auto diagram = m_diagram.lock())
        diagram->updateRadialView();
    itemsChanged();
    if (const auto lists = m_lists.lock())
        lists->reloadWithSaveSelection(true);
}

// MARK: removing

void CollectionModel::removeFromCollectionItems(const std::vector<ItemRef>& items)
{
    // Each item is translated to the entry the index finds for it, which may be another object
    // with the same path. The set merges items that lead to one entry.
    std::unordered_set<const FileSystemItem*> entries;
    for (const ItemRef& item : items) {
        if (!item)
            continue;
        if (const FileSystemItem* entry = m_index.entryFor(*item))
            entries.insert(entry);
    }
    std::vector<std::size_t> indexes;
    // Stops as soon as every entry has been located, and gathers the positions in ascending order.
    for (std::size_t index = 0; index < m_items.size() && indexes.size() < entries.size(); ++index) {
        if (entries.count(m_items[index].get()))
            indexes.push_back(index);
    }
    removeFromCollectionItemAtIndexes(indexes);
}

void CollectionModel::removeFromCollectionItemAtIndexes(const std::vector<std::size_t>& indexes)
{
    const QByteArrayList removedPaths = eraseEntriesAt(indexes);
    if (const auto diagram = m_diagram.lock())
        diagram->updateRemovedItemsInCollection(removedPaths);
    itemsChanged();
    redrawDiagram();
    // Without a removed path the lists are not reloaded, though the diagram and the listener have
    // been told by then.
    if (!removedPaths.isEmpty())
        reloadListContent();
}

void CollectionModel::removeChildrenOfFolderItem(const FolderSystemItem* folder)
{
    if (!folder)
        return;
    std::vector<std::size_t> below;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        if (ItemAncestry::isMyParent(*m_items[index], folder))
            below.push_back(index);
    }
    if (below.empty())
        return;
    // The returned paths are dropped: the diagram is only redrawn here, and the lists are not
    // reloaded.
    eraseEntriesAt(below);
    itemsChanged();
    redrawDiagram();
}

void CollectionModel::cleanRemovedFilesFromCollection(const QByteArrayList& paths)
{
    // A hash set makes this one pass over the entries, however many paths were given.
    const QSet<QByteArray> gone(paths.begin(), paths.end());
    std::vector<std::size_t> removed;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        if (gone.contains(m_items[index]->fullPath()))
            removed.push_back(index);
    }
    if (removed.empty())
        return;
    eraseEntriesAt(removed);
    itemsChanged();
    redrawDiagram();
}

void CollectionModel::doEraseCollection()
{
    // The paths are gathered before the clearing, while the entries can still be reached, and the
    // list and the index are then emptied together.
    QByteArrayList paths;
    for (const ItemRef& entry : m_items) {
        entry->setCollected(false);
        paths << entry->fullPath();
    }
    m_items.clear();
    m_index.clear();
    if (const auto diagram = m_diagram.lock())
        diagram->updateRemovedItemsInCollection(paths);
    itemsChanged();
    redrawDiagram();
    reloadListContent();
    if (const auto listener = m_listener.lock())
        listener->collectionSelectionChanged();
}

void CollectionModel::onAllowRemovingHiddenFilesChanged()
{
    // With hidden files allowed, or nothing collected, no entry has to go; the lists are reloaded
    // and the listener is not called.
    if (SelectionRule::allowRemovingHiddenFiles() || m_items.empty()) {
        reloadListContent();
        return;
    }
    // The hidden entries are copied out first, because the removal changes m_items.
    std::vector<ItemRef> hidden;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(hidden),
        [](const ItemRef& entry) { return entry->isTopHiddenFlag(); });
    // The removal reloads the lists itself, so the other branch does it only when nothing was
    // hidden.
    if (!hidden.empty())
        removeFromCollectionItems(hidden);
    else
        reloadListContent();
    if (const auto listener = m_listener.lock())
        listener->collectionSelectionChanged();
}

void CollectionModel::itemsChanged()
{
    if (const auto listener = m_listener.lock())
        listener->collectionItemsChanged();
}

void CollectionModel::redrawDiagram()
{
    if (const auto diagram = m_diagram.lock())
        diagram->updateRadialView();
}

void CollectionModel::reloadListContent()
{
    if (const auto lists = m_lists.lock())
        lists->updateContent();
}

// MARK: queries

std::int64_t CollectionModel::getTotalSize() const
{
    // No entry lies below another, so nothing is counted twice: a collected folder of 10 bytes
    // with a 4-byte file inside adds 10, not 14.
    std::int64_t total = 0;
    for (const ItemRef& entry : m_items)
        total += entry->gettotalsize();
    return total;
}

bool CollectionModel::getPathsArray(QByteArrayList& paths) const
{
    for (const ItemRef& entry : m_items)
        paths << entry->fullPath();
    return !paths.isEmpty();
}

ItemRef CollectionModel::getFileItemByPath(const QByteArray& path) const
{
    const auto found = std::find_if(
        m_items.begin(), m_items.end(), [&](const ItemRef& entry) { return entry->fullPath() == path; });
    return found == m_items.end() ? nullptr : *found;
}

bool CollectionModel::isFilePathInCollection(const QByteArray& path) const
{
    const std::string bytes = path.toStdString();
    return std::any_of(m_items.begin(), m_items.end(), [&](const ItemRef& entry) {
        const std::string entryPath = entry->fullPathBytes();
        return entryPath == bytes || liesBelow(entryPath, bytes);
    });
}

bool CollectionModel::isParentOfItemInCollection(const FileSystemItem& item, ItemRef* parent) const
{
    const FileSystemItem* entry = m_index.entryAbove(item);
    // `parent` is left untouched when no collected folder is found. The index hands out const
    // pointers, while ref() is called on a mutable item.
    if (entry && parent)
        *parent = const_cast<FileSystemItem*>(entry)->ref();
    return entry;
}

bool CollectionModel::isFolderInCollection(const QByteArray& path) const
{
    // The paths as written are compared first, which spares the disk access of resolving links
    // when they already match.
    if (isFilePathInCollection(path))
        return true;
    const std::string real = realPath(path.toStdString());
    if (real.empty())
        return false;
    // Each entry examined is resolved anew. If "/link" points to "/data", the entry "/link/x"
    // becomes "/data/x" and so covers "/data/x/y".
    return std::any_of(m_items.begin(), m_items.end(), [&](const ItemRef& entry) {
        const std::string entryPath = realEntryPath(entry->fullPathBytes());
        return entryPath == real || liesBelow(entryPath, real);
    });
}

std::int64_t CollectionModel::getIndexOfFileInCollection(const FileSystemItem& item) const
{
    const FileSystemItem* entry = m_index.entryFor(item);
    if (!entry)
        return -1;
    // The index is unsigned, so it is tested before being decremented; the loop handles position 0
    // and then ends without wrapping.
    for (std::size_t index = m_items.size(); index-- > 0;) {
        if (m_items[index].get() == entry)
            return std::int64_t(index);
    }
    return -1;
}
