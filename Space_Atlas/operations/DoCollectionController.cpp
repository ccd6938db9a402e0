#include "Space_Atlas/operations/DoCollectionController.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/DoCollectionLists.h"
#include "Space_Atlas/operations/DoCollectionViewListener.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include "VLCommonCocoaControls/VLAlert.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>
#include <QMimeData>

#include <algorithm>

namespace {

using Texts = DoCollectionControllerLocalizable;

// Paths are compared as the file system's bytes: two names that are not valid UTF-8 may
// decode to the same text.
bool liesBelow(const std::string& folder, const std::string& path)
{
    return PathComponents::isFolderParent(
        folder, PathComponents::split(folder), path, PathComponents::split(path));
}

} // namespace

std::shared_ptr<DoCollectionController> DoCollectionController::create(AlertFactory alertFactory)
{
    return create(platform::UserDefaults::standard(), std::move(alertFactory));
}

std::shared_ptr<DoCollectionController> DoCollectionController::create(
    platform::UserDefaults& defaults, AlertFactory alertFactory)
{
    auto controller = std::make_shared<DoCollectionController>(Private {}, defaults, std::move(alertFactory));
    controller->load();
    return controller;
}

DoCollectionController::DoCollectionController(
    Private, platform::UserDefaults& defaults, AlertFactory alertFactory)
    : m_defaults(defaults)
    , m_alertFactory(alertFactory ? std::move(alertFactory) : AlertFactory([] { return VLAlert::create(); }))
{
}

DoCollectionController::~DoCollectionController() = default;

void DoCollectionController::load()
{
    m_actionTypeMenuController = std::make_unique<ActionTypeContextMenuController>(m_defaults);
    m_actionTypeMenuController->addWithListener(
        std::weak_ptr<ActionTypeContextMenuControllerListener>(shared_from_this()));
    const std::weak_ptr<DoCollectionController> weakSelf = weak_from_this();
    platform::NotificationCenter::defaultCenter().addObserver(
        QLatin1String(allowRemovingHiddenFilesChangedNotification), std::weak_ptr<void>(weakSelf),
        [weakSelf](const platform::Notification&) {
            if (const auto self = weakSelf.lock())
                self->onAllowRemovingHiddenFilesChanged();
        });
    setIsDragging(false);
    updatePreviewsInCollection();
}

void DoCollectionController::setViewListener(std::weak_ptr<DoCollectionViewListener> listener)
{
    m_viewListener = std::move(listener);
    publishViewState();
}

// MARK: adding

bool DoCollectionController::addItemsToCollection(const std::vector<ItemRef>& items)
{
    QStringList addedPaths;
    for (const ItemRef& item : items) {
        if (!item)
            continue;
        if (getIndexOfFileInCollection(*item) >= 0) {
            runSuppressibleAlert(suppressFileIsInCollectionKey,
                Texts::cannotAddTheItemToTheSelectedListItemM(),
                Texts::cannotAddTheItemToTheSelectedListItemIForItemPath(item->relativePath()),
                Texts::cannotAddTheItemToTheSelectedListItemOkBtn());
            continue;
        }
        ItemRef parent;
        if (isParentOfItemInCollection(*item, &parent)) {
            runSuppressibleAlert(suppressParentIsInCollectionKey,
                Texts::cannotAddTheItemToTheSelectedListParentM(),
                Texts::cannotAddTheItemToTheSelectedListParentIFor(
                    parent->relativePath(), item->relativePath()),
                Texts::cannotAddTheItemToTheSelectedListParentOkBtn());
            continue;
        }
        if (removeItemChildrenInCollection(*item) > 0) {
            runSuppressibleAlert(suppressRemovedChildrenKey, Texts::avoidDuplicationInTheSelectedListM(),
                Texts::avoidDuplicationInTheSelectedListIForItemPath(item->relativePath()),
                Texts::avoidDuplicationInTheSelectedListOkBtn());
        }
        item->setCollected(true);
        m_items.push_back(item);
        addedPaths << item->fullPath();
    }
    if (addedPaths.isEmpty())
        return false;
    onAddToCollection();
    if (const auto diagram = m_diagram.lock())
        diagram->updateAddedItemsToCollection(addedPaths);
    return true;
}

void DoCollectionController::setSelected(bool selected, const ItemRef& item)
{
    if (selected)
        addItemsToCollection({ item });
    else
        removeFromCollectionItem(item);
}

bool DoCollectionController::addItemsByFilePaths(const QStringList& paths)
{
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return false;
    const bool allowHidden = SelectionRule::allowRemovingHiddenFiles();
    std::vector<ItemRef> items;
    for (const QString& path : paths) {
        ItemRef item = diagram->getItemByFilePath(path);
        if (!item || item->isVol() || item->isTopCollected() || !item->isItemSelectable())
            continue;
        if (!allowHidden && item->isTopHiddenFlag())
            continue;
        items.push_back(std::move(item));
    }
    return addItemsToCollection(items);
}

void DoCollectionController::runSuppressibleAlert(
    const char* suppressKey, const QString& message, const QString& informative, const QString& button)
{
    const QString key = QLatin1String(suppressKey);
    if (m_defaults.boolForKey(key, false))
        return;
    const std::shared_ptr<VLAlert> alert = m_alertFactory();
    if (!alert)
        return;
    alert->setMessageText(message);
    alert->setInformativeText(informative);
    alert->addButtonWithTitle(button);
    alert->setShowsSuppressionButton(true);
    alert->runModal();
    if (const QAbstractButton* box = alert->suppressionButton(); box && box->isChecked())
        m_defaults.setBool(key, true);
}

std::size_t DoCollectionController::removeItemChildrenInCollection(const FileSystemItem& item)
{
    const std::string folder = item.fullPathBytes();
    std::size_t removed = 0;
    for (std::size_t index = m_items.size(); index-- > 0;) {
        if (!liesBelow(folder, m_items[index]->fullPathBytes()))
            continue;
        m_items[index]->setCollected(false);
        m_items.erase(m_items.begin() + std::ptrdiff_t(index));
        ++removed;
    }
    if (removed)
        redrawDiagram();
    return removed;
}

void DoCollectionController::onAddToCollection()
{
    if (const auto diagram = m_diagram.lock())
        diagram->updateRadialView();
    updatePreviewsInCollection();
    if (const auto lists = m_lists.lock())
        lists->reloadWithSaveSelection(true);
}

// MARK: removing

void DoCollectionController::removeFromCollectionItems(const std::vector<ItemRef>& items)
{
    std::vector<std::size_t> indexes;
    for (const ItemRef& item : items) {
        if (!item)
            continue;
        auto same = std::find(m_items.begin(), m_items.end(), item);
        if (same == m_items.end()) {
            const std::string path = item->fullPathBytes();
            same = std::find_if(m_items.begin(), m_items.end(),
                [&](const ItemRef& entry) { return entry->fullPathBytes() == path; });
        }
        if (same != m_items.end())
            indexes.push_back(std::size_t(same - m_items.begin()));
    }
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    removeFromCollectionItemAtIndexes(indexes);
}

void DoCollectionController::removeFromCollectionItemAtIndexes(const std::vector<std::size_t>& indexes)
{
    QStringList removedPaths;
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
        if (*index >= m_items.size())
            continue;
        const ItemRef& entry = m_items[*index];
        entry->setCollected(false);
        removedPaths.prepend(entry->fullPath());
        m_items.erase(m_items.begin() + std::ptrdiff_t(*index));
    }
    if (const auto diagram = m_diagram.lock())
        diagram->updateRemovedItemsInCollection(removedPaths);
    updatePreviewsInCollection();
    redrawDiagram();
    if (!removedPaths.isEmpty())
        reloadListContent();
}

void DoCollectionController::removeChildrenOfFolderItem(const FolderSystemItem* folder)
{
    if (!folder)
        return;
    bool removed = false;
    for (std::size_t index = m_items.size(); index-- > 0;) {
        if (!m_items[index]->isMyParent(folder))
            continue;
        m_items[index]->setCollected(false);
        m_items.erase(m_items.begin() + std::ptrdiff_t(index));
        removed = true;
    }
    if (removed) {
        updatePreviewsInCollection();
        redrawDiagram();
    }
}

void DoCollectionController::cleanRemovedFilesFromCollection(const QStringList& paths)
{
    bool removed = false;
    for (std::size_t index = m_items.size(); index-- > 0;) {
        if (!paths.contains(m_items[index]->fullPath()))
            continue;
        m_items[index]->setCollected(false);
        m_items.erase(m_items.begin() + std::ptrdiff_t(index));
        removed = true;
    }
    if (removed) {
        updatePreviewsInCollection();
        redrawDiagram();
    }
}

void DoCollectionController::doEraseCollection()
{
    QStringList paths;
    for (const ItemRef& entry : m_items) {
        entry->setCollected(false);
        paths << entry->fullPath();
    }
    m_items.clear();
    if (const auto diagram = m_diagram.lock())
        diagram->updateRemovedItemsInCollection(paths);
    updatePreviewsInCollection();
    redrawDiagram();
    reloadListContent();
}

void DoCollectionController::onAllowRemovingHiddenFilesChanged()
{
    if (SelectionRule::allowRemovingHiddenFiles() || m_items.empty()) {
        reloadListContent();
        return;
    }
    std::vector<ItemRef> hidden;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(hidden),
        [](const ItemRef& entry) { return entry->isTopHiddenFlag(); });
    if (!hidden.empty())
        removeFromCollection(hidden);
    else
        reloadListContent();
}

// MARK: queries

std::int64_t DoCollectionController::getTotalSize() const
{
    std::int64_t total = 0;
    for (const ItemRef& entry : m_items)
        total += entry->gettotalsize();
    return total;
}

bool DoCollectionController::getPathsArray(QStringList& paths) const
{
    for (const ItemRef& entry : m_items)
        paths << entry->fullPath();
    return !paths.isEmpty();
}

ItemRef DoCollectionController::getFileItemByPath(const QString& path) const
{
    const auto found = std::find_if(
        m_items.begin(), m_items.end(), [&](const ItemRef& entry) { return entry->fullPath() == path; });
    return found == m_items.end() ? nullptr : *found;
}

bool DoCollectionController::isFilePathInCollection(const QString& path) const
{
    const std::string bytes = path.toStdString();
    return std::any_of(m_items.begin(), m_items.end(), [&](const ItemRef& entry) {
        const std::string entryPath = entry->fullPathBytes();
        return entryPath == bytes || liesBelow(entryPath, bytes);
    });
}

bool DoCollectionController::isParentOfItemInCollection(const FileSystemItem& item, ItemRef* parent) const
{
    const std::string path = item.fullPathBytes();
    for (const ItemRef& entry : m_items) {
        if (liesBelow(entry->fullPathBytes(), path)) {
            if (parent)
                *parent = entry;
            return true;
        }
    }
    return false;
}

std::int64_t DoCollectionController::getIndexOfFileInCollection(const FileSystemItem& item) const
{
    const std::string path = item.fullPathBytes();
    for (std::size_t index = m_items.size(); index-- > 0;) {
        if (m_items[index].get() == &item || m_items[index]->fullPathBytes() == path)
            return std::int64_t(index);
    }
    return -1;
}

// MARK: pasteboard and dragging

QStringList DoCollectionController::readablePasteboardTypes()
{
    return { QLatin1String(ItemPathsPasteboard::itemDataType) };
}

QStringList DoCollectionController::writablePasteboardTypes()
{
    return { QLatin1String(ItemPathsPasteboard::collectedDataType),
        QLatin1String(ItemPathsPasteboard::plainTextType) };
}

bool DoCollectionController::readSelectionFromPasteboard(const QMimeData& pasteboard, const QString& type)
{
    if (type != QLatin1String(ItemPathsPasteboard::itemDataType))
        return false;
    const std::optional<QStringList> paths
        = ItemPathsPasteboard::read(pasteboard, ItemPathsPasteboard::itemDataType);
    return paths && addItemsByFilePaths(*paths);
}

bool DoCollectionController::readSelectionFromPasteboard(const QMimeData& pasteboard)
{
    for (const QString& type : readablePasteboardTypes()) {
        if (pasteboard.hasFormat(type) && readSelectionFromPasteboard(pasteboard, type))
            return true;
    }
    return false;
}

bool DoCollectionController::writeFilePaths(const QStringList& paths, QMimeData& pasteboard) const
{
    return ItemPathsPasteboard::write(pasteboard, ItemPathsPasteboard::collectedDataType, paths);
}

Qt::DropAction DoCollectionController::draggingEntered(const QMimeData& pasteboard)
{
    for (const QString& type : readablePasteboardTypes()) {
        if (pasteboard.hasFormat(type)) {
            m_highlighted = true;
            return Qt::CopyAction;
        }
    }
    return Qt::IgnoreAction;
}

bool DoCollectionController::performDragOperation(const QMimeData& pasteboard)
{
    const bool added = readSelectionFromPasteboard(pasteboard);
    m_highlighted = false;
    return added;
}

// MARK: views

void DoCollectionController::setIsDragging(bool dragging)
{
    m_dragging = dragging;
    updateSelectionInfoAndDnDArea();
}

void DoCollectionController::updateSelectionInfoAndDnDArea()
{
    // The drop area takes the footer's place while a drag runs.
    m_viewState.footerHidden = m_items.empty() || m_dragging;
    m_viewState.dropAreaHidden = !m_dragging;
    publishViewState();
}

void DoCollectionController::updatePreviewsInCollection()
{
    m_viewState.actionChooserEnabled = !m_items.empty();
    m_viewState.count = getCollectedCount();
    m_viewState.totalSize = getTotalSize();
    m_viewState.actionButtonTitle = m_actionTypeMenuController->currentActionButtonTitle();
    updateSelectionInfoAndDnDArea();
}

void DoCollectionController::publishViewState()
{
    if (const auto listener = m_viewListener.lock())
        listener->collectionViewStateChanged(m_viewState);
}

void DoCollectionController::actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController&)
{
    updatePreviewsInCollection();
}

void DoCollectionController::redrawDiagram()
{
    if (const auto diagram = m_diagram.lock())
        diagram->setNeedsDisplayRadialViewandSelection();
}

void DoCollectionController::reloadListContent()
{
    if (const auto lists = m_lists.lock())
        lists->updateContent();
}
