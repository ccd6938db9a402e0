#include "Space_Atlas/operations/DoCollectionController.h"

#include "Space_Atlas/operations/ActionTypeContextMenuController.h"
#include "Space_Atlas/operations/DoCollectionCurrentOperationListener.h"
#include "Space_Atlas/operations/DoCollectionDiagram.h"
#include "Space_Atlas/operations/DoCollectionLists.h"
#include "Space_Atlas/operations/DoCollectionScanControl.h"
#include "Space_Atlas/operations/DoCollectionViewListener.h"
#include "Space_Atlas/operations/FileDialogFolderChooser.h"
#include "Space_Atlas/operations/PerformerQueues.h"
#include "Space_Atlas/operations/ReviewSheetPresenter.h"
#include "Space_Atlas/operations/SelectionInfoState.h"

#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemAncestry.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/PathsGenerator.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "Space_Atlas/texts/ActionTypeContextMenuControllerLocalizable.h"
#include "Space_Atlas/texts/DoCollectionControllerLocalizable.h"

#include "VLCommonCocoaControls/VLAlert.h"
#include "platform/LocalPath.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QAbstractButton>
#include <QFile>
#include <QMimeData>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_set>

namespace {

using Texts = DoCollectionControllerLocalizable;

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
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Where the entry really is: its folder with links resolved, and its own name as it is (a
// collected link stands for itself, not for what it points to).
std::string realEntryPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size())
        return path;
    const std::string folder = realPath(slash == 0 ? std::string("/") : path.substr(0, slash));
    if (folder.empty())
        return path;
    return (folder == "/" ? folder : folder + '/') + path.substr(slash + 1);
}

} // namespace

std::shared_ptr<DoCollectionController> DoCollectionController::create(AlertFactory alertFactory)
{
    return create(platform::UserDefaults::standard(), std::move(alertFactory));
}

std::shared_ptr<DoCollectionController> DoCollectionController::create(
    platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler)
{
    auto controller
        = std::make_shared<DoCollectionController>(Private {}, defaults, std::move(alertFactory), scheduler);
    controller->load();
    return controller;
}

DoCollectionController::DoCollectionController(
    Private, platform::UserDefaults& defaults, AlertFactory alertFactory, Scheduler* scheduler)
    : m_defaults(defaults)
    , m_alertFactory(alertFactory ? std::move(alertFactory) : AlertFactory([] { return VLAlert::create(); }))
    , m_selectionInfo(std::make_shared<SelectionInfoState>(scheduler))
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
    QByteArrayList addedPaths;
    for (const ItemRef& item : items) {
        if (!item)
            continue;
        if (m_index.entryFor(*item)) {
            runSuppressibleAlert(suppressFileIsInCollectionKey,
                Texts::cannotAddTheItemToTheSelectedListItemM(),
                Texts::cannotAddTheItemToTheSelectedListItemIForItemPath(item->relativePath()),
                Texts::cannotAddTheItemToTheSelectedListItemOkBtn());
            continue;
        }
        if (const FileSystemItem* parent = m_index.entryAbove(*item)) {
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
        m_index.insert(*item);
        addedPaths << item->fullPath();
    }
    compactItems();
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

bool DoCollectionController::addItemsByFilePaths(const QByteArrayList& paths)
{
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return false;
    const bool allowHidden = SelectionRule::allowRemovingHiddenFiles();
    std::vector<ItemRef> items;
    for (const QByteArray& path : paths) {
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
    // The window may be drawn while the alert runs: the list shows what the index holds.
    compactItems();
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
    const std::vector<const FileSystemItem*> below = m_index.entriesBelow(item);
    for (const FileSystemItem* entry : below) {
        const_cast<FileSystemItem*>(entry)->setCollected(false);
        m_index.erase(*entry);
    }
    if (!below.empty())
        redrawDiagram();
    return below.size();
}

void DoCollectionController::compactItems()
{
    if (m_items.size() == m_index.size())
        return;
    std::erase_if(m_items, [this](const ItemRef& entry) { return !m_index.contains(*entry); });
}

QByteArrayList DoCollectionController::eraseEntriesAt(std::vector<std::size_t> positions)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QByteArrayList paths;
    for (const std::size_t position : positions) {
        if (position >= m_items.size())
            break;
        const ItemRef& entry = m_items[position];
        entry->setCollected(false);
        m_index.erase(*entry);
        paths << entry->fullPath();
    }
    compactItems();
    return paths;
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
    std::unordered_set<const FileSystemItem*> entries;
    for (const ItemRef& item : items) {
        if (!item)
            continue;
        if (const FileSystemItem* entry = m_index.entryFor(*item))
            entries.insert(entry);
    }
    std::vector<std::size_t> indexes;
    for (std::size_t index = 0; index < m_items.size() && indexes.size() < entries.size(); ++index) {
        if (entries.count(m_items[index].get()))
            indexes.push_back(index);
    }
    removeFromCollectionItemAtIndexes(indexes);
}

void DoCollectionController::removeFromCollectionItemAtIndexes(const std::vector<std::size_t>& indexes)
{
    const QByteArrayList removedPaths = eraseEntriesAt(indexes);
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
    std::vector<std::size_t> below;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        if (ItemAncestry::isMyParent(*m_items[index], folder))
            below.push_back(index);
    }
    if (below.empty())
        return;
    eraseEntriesAt(below);
    updatePreviewsInCollection();
    redrawDiagram();
}

void DoCollectionController::cleanRemovedFilesFromCollection(const QByteArrayList& paths)
{
    const QSet<QByteArray> gone(paths.begin(), paths.end());
    std::vector<std::size_t> removed;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        if (gone.contains(m_items[index]->fullPath()))
            removed.push_back(index);
    }
    if (removed.empty())
        return;
    eraseEntriesAt(removed);
    updatePreviewsInCollection();
    redrawDiagram();
}

void DoCollectionController::doEraseCollection()
{
    QByteArrayList paths;
    for (const ItemRef& entry : m_items) {
        entry->setCollected(false);
        paths << entry->fullPath();
    }
    m_items.clear();
    m_index.clear();
    if (const auto diagram = m_diagram.lock())
        diagram->updateRemovedItemsInCollection(paths);
    updatePreviewsInCollection();
    redrawDiagram();
    reloadListContent();
    if (m_operationsManager)
        m_operationsManager->onSelectionChanged();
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
    if (m_operationsManager)
        m_operationsManager->onSelectionChanged();
}

// MARK: queries

std::int64_t DoCollectionController::getTotalSize() const
{
    std::int64_t total = 0;
    for (const ItemRef& entry : m_items)
        total += entry->gettotalsize();
    return total;
}

bool DoCollectionController::getPathsArray(QByteArrayList& paths) const
{
    for (const ItemRef& entry : m_items)
        paths << entry->fullPath();
    return !paths.isEmpty();
}

ItemRef DoCollectionController::getFileItemByPath(const QByteArray& path) const
{
    const auto found = std::find_if(
        m_items.begin(), m_items.end(), [&](const ItemRef& entry) { return entry->fullPath() == path; });
    return found == m_items.end() ? nullptr : *found;
}

bool DoCollectionController::isFilePathInCollection(const QByteArray& path) const
{
    const std::string bytes = path.toStdString();
    return std::any_of(m_items.begin(), m_items.end(), [&](const ItemRef& entry) {
        const std::string entryPath = entry->fullPathBytes();
        return entryPath == bytes || liesBelow(entryPath, bytes);
    });
}

bool DoCollectionController::isParentOfItemInCollection(const FileSystemItem& item, ItemRef* parent) const
{
    const FileSystemItem* entry = m_index.entryAbove(item);
    if (entry && parent)
        *parent = const_cast<FileSystemItem*>(entry)->ref();
    return entry;
}

bool DoCollectionController::isFolderInCollection(const QByteArray& path) const
{
    if (isFilePathInCollection(path))
        return true;
    const std::string real = realPath(path.toStdString());
    if (real.empty())
        return false;
    return std::any_of(m_items.begin(), m_items.end(), [&](const ItemRef& entry) {
        const std::string entryPath = realEntryPath(entry->fullPathBytes());
        return entryPath == real || liesBelow(entryPath, real);
    });
}

bool DoCollectionController::isReviewWindowVisible() const
{
    return m_removeListPresenter && m_removeListPresenter->isVisible();
}

std::int64_t DoCollectionController::getIndexOfFileInCollection(const FileSystemItem& item) const
{
    const FileSystemItem* entry = m_index.entryFor(item);
    if (!entry)
        return -1;
    for (std::size_t index = m_items.size(); index-- > 0;) {
        if (m_items[index].get() == entry)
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
    const std::optional<QByteArrayList> paths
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

bool DoCollectionController::writeFilePaths(const QByteArrayList& paths, QMimeData& pasteboard) const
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
    m_selectionInfo->updateSize(m_viewState.totalSize, m_viewState.count);
    m_viewState.actionButtonTitle = m_actionTypeMenuController->currentActionButtonTitle();
    updateSelectionInfoAndDnDArea();
    updateState();
}

void DoCollectionController::publishViewState()
{
    if (const auto listener = m_viewListener.lock())
        listener->collectionViewStateChanged(m_viewState);
}

void DoCollectionController::actionTypeMenuControllerDidChangeAction(ActionTypeContextMenuController&)
{
    updatePreviewsInCollection();
    // Without a command the choice starts one at once, as the main button would.
    if (!m_operationsManager)
        onMainActionButtonPressed();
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

// MARK: commands

void DoCollectionController::updateState()
{
    const auto diagram = m_diagram.lock();
    const bool scanning = diagram && diagram->isProcessingVolume();
    const bool showsScanningRoot = diagram && diagram->isSelectedScanningRoot();
    if (diagram && diagram->isRootScanned() && !showsScanningRoot) {
        const bool enabled = !m_items.empty() && !scanning;
        m_viewState.actionChooserEnabled = enabled;
        m_viewState.mainButtonEnabled = enabled;
        m_viewState.actionBoxHidden = false;
        m_viewState.mainButtonTitle = m_actionTypeMenuController->currentActionButtonTitle();
    } else {
        m_viewState.actionBoxHidden = true;
        if (scanning && showsScanningRoot) {
            m_viewState.mainButtonEnabled = true;
            m_viewState.mainButtonTitle = ActionTypeContextMenuControllerLocalizable::stopScanButtonTitle();
        } else {
            m_viewState.mainButtonEnabled = !scanning;
            m_viewState.mainButtonTitle = ActionTypeContextMenuControllerLocalizable::startScanButtonTitle();
        }
    }
    publishViewState();
}

void DoCollectionController::onMainActionButtonPressed()
{
    const auto diagram = m_diagram.lock();
    const bool scanning = diagram && diagram->isProcessingVolume();
    const bool showsScanningRoot = diagram && diagram->isSelectedScanningRoot();
    if (!diagram || !diagram->isRootScanned() || showsScanningRoot) {
        m_viewState.actionBoxHidden = true;
        publishViewState();
        const auto scanControl = m_scanControl.lock();
        if (!scanControl)
            return;
        if (!scanning)
            scanControl->startAction();
        else if (showsScanningRoot)
            scanControl->stopAction();
        return;
    }
    performAction(m_actionTypeMenuController->action(), m_items, true);
}

void DoCollectionController::onChooseActionTypeButtonPressed(QWidget* button)
{
    m_actionTypeMenuController->showContextMenuForView(button);
}

void DoCollectionController::doDeleteItemsToTrash(const std::vector<ItemRef>& items)
{
    performAction(CollectionAction::remove, items, false);
}

void DoCollectionController::doMoveFilesFromArray(const std::vector<ItemRef>& items)
{
    performAction(CollectionAction::move, items, false);
}

void DoCollectionController::doCopyFilesToFolderForItems(const std::vector<ItemRef>& items)
{
    performAction(CollectionAction::copy, items, false);
}

void DoCollectionController::appMenuExecuteOperationWith(
    const std::vector<ItemRef>& items, CollectionAction action)
{
    if (isReviewWindowVisible()) {
        // Keep the presenter alive through a start that may end the command.
        const std::shared_ptr<ReviewSheetPresenter> presenter = m_removeListPresenter;
        presenter->changeActionTypeTo(action);
        presenter->startOperation();
        return;
    }
    performAction(action, items, true);
}

void DoCollectionController::performAction(
    CollectionAction action, const std::vector<ItemRef>& items, bool withUI)
{
    if (m_operationsManager)
        return;
    OperationsManager::Services services = m_operationsServices;
    if (!services.alertFactory)
        services.alertFactory = m_alertFactory;
    m_operationsManager = OperationsManager::create(
        items, action, std::weak_ptr<CollectionAccessProtocol>(shared_from_this()), std::move(services));
    m_actionTypeMenuController->addWithListener(
        std::weak_ptr<ActionTypeContextMenuControllerListener>(m_operationsManager));
    // The manager may finish, and be let go, before this returns.
    const std::shared_ptr<OperationsManager> manager = m_operationsManager;
    manager->performOperationsWithUI(withUI);
}

void DoCollectionController::doMenuCommand(CollectionAction action)
{
    if (isProcessingFiles()) {
        switch (action) {
        case CollectionAction::remove:
            runAlert(Texts::cannotRemoveTheSelectedFilesM(), Texts::cannotRemoveTheSelectedFilesI(),
                Texts::cannotRemoveTheSelectedFilesOkBtn());
            break;
        case CollectionAction::move:
            runAlert(Texts::cannotMoveTheSelectedFilesM(), Texts::cannotMoveTheSelectedFilesI(),
                Texts::cannotMoveTheSelectedFilesOkBtn());
            break;
        case CollectionAction::copy:
            runAlert(Texts::cannotCopyTheSelectedFilesM(), Texts::cannotCopyTheSelectedFilesI(),
                Texts::cannotCopyTheSelectedFilesOkBtn());
            break;
        }
        return;
    }
    const auto diagram = m_diagram.lock();
    if (diagram && diagram->isProcessingVolume()) {
        alertIsProcessing(action);
        return;
    }
    appMenuExecuteOperationWith(m_items, action);
}

void DoCollectionController::alertIsProcessing(CollectionAction action)
{
    QString message;
    switch (action) {
    case CollectionAction::remove:
        message = Texts::cannotActionTheSelectedFilesMRemove();
        break;
    case CollectionAction::move:
        message = Texts::cannotActionTheSelectedFilesMMove();
        break;
    case CollectionAction::copy:
        message = Texts::cannotActionTheSelectedFilesMCopy();
        break;
    }
    runSuppressibleAlert(suppressAlertIsProcessingKey, message, Texts::cannotActionTheSelectedFilesI(),
        Texts::cannotActionTheSelectedFilesOkBtn());
}

void DoCollectionController::runAlert(
    const QString& message, const QString& informative, const QString& button)
{
    const std::shared_ptr<VLAlert> alert = m_alertFactory();
    if (!alert)
        return;
    alert->setMessageText(message);
    alert->setInformativeText(informative);
    alert->addButtonWithTitle(button);
    alert->runModal();
}

bool DoCollectionController::validateMenuItem(MenuCommand command) const
{
    switch (command) {
    case MenuCommand::removeFiles:
    case MenuCommand::moveFiles:
    case MenuCommand::copyFiles: {
        const auto diagram = m_diagram.lock();
        const bool scanning = diagram && diagram->isProcessingVolume();
        return !m_items.empty() && !scanning && !isProcessingFiles();
    }
    case MenuCommand::eraseCollection:
        return !m_items.empty();
    case MenuCommand::other:
        break;
    }
    return false;
}

bool DoCollectionController::canPerformMainMenuAction(QAction* menuItem) const
{
    return m_removeListPresenter && m_removeListPresenter->canPerformMainMenuAction(menuItem);
}

void DoCollectionController::performMainMenuAction(QAction* menuItem)
{
    if (m_removeListPresenter)
        m_removeListPresenter->performMainMenuAction(menuItem);
}

bool DoCollectionController::applicationShouldTerminate()
{
    if (isProcessingFiles()) {
        const std::shared_ptr<VLAlert> alert = m_alertFactory();
        if (!alert)
            return false;
        alert->setMessageText(Texts::quitWhileProcessingM());
        alert->setInformativeText(Texts::quitWhileProcessingI());
        alert->addButtonWithTitle(Texts::quitWhileProcessingContinueBtn());
        alert->addButtonWithTitle(Texts::quitWhileProcessingStopBtn());
        if (alert->runModal() != VLAlert::firstButtonReturn + 1)
            return false;
        PerformerQueues::stopStartingItems();
        return true;
    }
    // Kept alive through the dismissal, which lets the command go.
    if (const std::shared_ptr<ReviewSheetPresenter> presenter = m_removeListPresenter)
        presenter->dismissSheet();
    return true;
}

void DoCollectionController::removeListPresenterWantsShowQuickLookFor(const QByteArray& path)
{
    if (path.isEmpty())
        return;
    if (const auto scanControl = m_scanControl.lock())
        scanControl->showPreviewForPath(path);
}

// MARK: the operations manager's questions

void DoCollectionController::setSelected(bool selected, FileSystemItem* item)
{
    if (item)
        setSelected(selected, item->ref());
}

std::optional<QUrl> DoCollectionController::askDestinationFolderForAction(CollectionAction action)
{
    switch (action) {
    case CollectionAction::remove:
        return LocalPath::url(QFile::encodeName(PathsGenerator::GetInstance().buildTrashDirectory()));
    case CollectionAction::move:
    case CollectionAction::copy:
        return askFolderToOperation(action);
    }
    return std::nullopt;
}

std::optional<QUrl> DoCollectionController::askFolderToOperation(CollectionAction action)
{
    if (!m_folderChooser)
        m_folderChooser = std::make_shared<FileDialogFolderChooser>();
    const bool copying = action == CollectionAction::copy;
    const QString message = copying ? Texts::selectFolderToCopyFiles() : Texts::selectFolderToMoveFiles();
    for (;;) {
        const std::optional<QUrl> chosen = m_folderChooser->chooseFolder(message, Texts::selectButtonTitle());
        if (!chosen || !chosen->isLocalFile())
            return std::nullopt;
        // The folder the user picked becomes bytes here, once.
        const QByteArray path = LocalPath::fromUrl(*chosen);
        if (!isFolderInCollection(path))
            return chosen;
        const std::shared_ptr<VLAlert> alert = m_alertFactory();
        if (!alert)
            return std::nullopt;
        alert->setMessageText(
            copying ? Texts::cannotCopyToTheChosenFolder() : Texts::cannotMoveToTheChosenFolder());
        alert->setInformativeText(copying ? Texts::cannotToTheChosenFolderICopiedForPath(LocalPath::displayText(path))
                                          : Texts::cannotToTheChosenFolderIMovedForPath(LocalPath::displayText(path)));
        alert->addButtonWithTitle(Texts::cannotToTheChosenFolderChooseBtn());
        alert->addButtonWithTitle(Texts::cannotToTheChosenFolderCancelBtn());
        if (alert->runModal() != VLAlert::firstButtonReturn)
            return std::nullopt;
    }
}

void DoCollectionController::updateOnOperationComplete(
    const CreatedFiles& created, const QByteArrayList& removedPaths, const QByteArrayList& processedPaths)
{
    cleanRemovedFilesFromCollection(processedPaths);
    const auto diagram = m_diagram.lock();
    if (!diagram)
        return;
    bool changed = diagram->updateAllAfterRemovingFiles(removedPaths);
    for (const auto& [folder, items] : created)
        changed = diagram->updateAllAfterCreatingFiles(items, folder) || changed;
    if (changed)
        diagram->startCutAnimation();
}

void DoCollectionController::operationModelShowUI(const std::shared_ptr<OperationsManager>& manager)
{
    if (const auto listener = m_currentOperationListener.lock())
        listener->onCollectionWillShowReviewWindow();
    if (!manager)
        return;
    // A command whose sheet cannot be shown could never be closed: let it go unless it runs.
    const auto noSheet = [this, &manager] {
        if (m_operationsManager == manager && !manager->isBusy())
            releaseOperation();
    };
    std::shared_ptr<ReviewSheetPresenter> presenter = m_reviewSheetFactory
        ? m_reviewSheetFactory(manager, *m_actionTypeMenuController, m_selectionInfo)
        : nullptr;
    if (!presenter) {
        noSheet();
        return;
    }
    m_removeListPresenter = presenter;
    const std::weak_ptr<DoCollectionController> weakSelf = weak_from_this();
    const std::weak_ptr<ReviewSheetPresenter> weakPresenter = presenter;
    const bool shown = presenter->presentAsSheet([weakSelf, weakPresenter] {
        const auto self = weakSelf.lock();
        // Only the sheet of the current command lets it go.
        if (self && self->m_removeListPresenter && self->m_removeListPresenter == weakPresenter.lock())
            self->releaseOperation();
    });
    if (!shown) {
        if (m_removeListPresenter == presenter)
            m_removeListPresenter.reset();
        noSheet();
    }
}

void DoCollectionController::operationModelDidStartAction(CollectionAction action)
{
    if (const auto listener = m_currentOperationListener.lock())
        listener->doCollectionDidChangeOperationStateTo(operationStateForAction(action));
}

void DoCollectionController::operationModelDidFinishWithUI(bool withUI)
{
    if (!withUI)
        releaseOperation();
    if (const auto listener = m_currentOperationListener.lock())
        listener->doCollectionDidChangeOperationStateTo(DoCollectionCurrentOperationState::none);
    updateState();
}

void DoCollectionController::releaseOperation()
{
    m_operationsManager.reset();
    m_removeListPresenter.reset();
    updateState();
}
