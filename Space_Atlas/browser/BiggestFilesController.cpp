#include "Space_Atlas/browser/BiggestFilesController.h"

#include "Space_Atlas/browser/BiggestFilesModel.h"
#include "Space_Atlas/scan/BiggestFilesRanking.h"
#include "Space_Atlas/browser/BiggestTableView.h"
#include "Space_Atlas/browser/FileCellDelegate.h"
#include "Space_Atlas/browser/FileContextMenuController.h"
#include "Space_Atlas/browser/ListProxyController.h"
#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/PreviewViewController.h"
#include "Space_Atlas/browser/SelectionInfoPopoverPresenter.h"
#include "Space_Atlas/scan/BiggestFilesCapacity.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/ScanningInfoObserver.h"
#include "Space_Atlas/textkit/FigmaColor.h"
#include "Space_Atlas/textkit/FigmaTextStyle.h"
#include "Space_Atlas/textkit/TextStyleData.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "foundation/Scheduler.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::shared_ptr<FolderSystemItem> folderRef(FolderSystemItem* folder)
{
    return folder ? std::static_pointer_cast<FolderSystemItem>(folder->ref()) : nullptr;
}

} // namespace

BiggestFilesController::BiggestFilesController(Scheduler* scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_menuController(std::make_unique<FileContextMenuController>())
{
    m_view = new QWidget;
    m_viewLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_view);
    m_viewLayout->setContentsMargins(0, 0, 0, 0);
    m_viewLayout->setSpacing(0);

    // The table, with the empty label centred over it.
    auto* tableArea = new QGridLayout;
    m_tableView = new BiggestTableView;
    m_model = new BiggestFilesModel(this);
    m_tableView->setModel(m_model);
    m_cellDelegate = new FileCellDelegate(m_tableView);
    m_tableView->setItemDelegate(m_cellDelegate);
    m_tableView->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableView->setDragEnabled(true);
    m_tableView->setDragDropMode(QAbstractItemView::DragOnly);
    m_tableView->setDefaultDropAction(Qt::MoveAction);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    tableArea->addWidget(m_tableView, 0, 0);
    m_emptyLabel = new QLabel;
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyLabel->setFont(FigmaTextStyle(FigmaTextStyle::style24).data().font());
    QPalette labelPalette = m_emptyLabel->palette();
    labelPalette.setColor(QPalette::WindowText, FigmaColor(FigmaColor::text_caption1__92percents_).color());
    m_emptyLabel->setPalette(labelPalette);
    tableArea->addWidget(m_emptyLabel, 0, 0, Qt::AlignCenter);
    m_tableHolder = new QWidget;
    m_tableHolder->setFixedWidth(tableWidth);
    m_tableHolder->setLayout(tableArea);
    tableArea->setContentsMargins(0, 0, 0, 0);
    // At the left edge also when the preview goes under it.
    m_viewLayout->addWidget(m_tableHolder, 1, Qt::AlignLeft);
    m_previewContainer = new QWidget;
    auto* previewLayout = new QVBoxLayout(m_previewContainer);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_previewContainer->hide();
    m_viewLayout->addWidget(m_previewContainer, 1);
    m_view->installEventFilter(this);
    placePreview();

    m_menuController->setListener(WeakReference<FileContextMenuControllerListener>(this));
    m_tableView->setListener(WeakReference<HighlightedRowChangesListener>(this));
    m_tableView->setFTController(WeakReference<FTViewControllerProtocol>(this));
    m_cellDelegate->cell().setListener(WeakReference<FileCellViewListener>(this));
    m_model->setFiles(nullptr);

    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { tableViewSelectionDidChange(); });
    connect(m_tableView, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        const int row = m_tableView->rowAt(position.y());
        if (QMenu* menu = contextMenuForRow(row))
            menu->popup(m_tableView->viewport()->mapToGlobal(position));
    });
    updateEmptyLabel();
}

BiggestFilesController::~BiggestFilesController()
{
    cleanDisplayList();
    cleanScanningList();
    if (m_scanningState)
        m_scanningState->remove(this);
    delete m_view.data();
}

bool BiggestFilesController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        placePreview();
    return QObject::eventFilter(watched, event);
}

void BiggestFilesController::placePreview()
{
    layOutPreview();
    if (!m_previewFits)
        m_previewContainer->hide();
    else if (m_previewContainer->isHidden() && m_previewVC && hasSelectedItems())
        updatePreview();
}

void BiggestFilesController::layOutPreview()
{
    // As wide as a browser column, so the hint beside the lists never lies over the rows;
    // the preview takes the rest beside it, or the foot of the pane when that is narrow
    // and tall enough to leave the rows their room.
    const bool beside = m_view->width() >= 2 * tableWidth;
    m_viewLayout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_viewLayout->setStretchFactor(m_tableHolder, beside ? 0 : 1);
    m_viewLayout->setStretchFactor(m_previewContainer, beside ? 1 : 0);
    if (beside) {
        m_previewContainer->setMinimumHeight(0);
        m_previewContainer->setMaximumHeight(QWIDGETSIZE_MAX);
        m_previewFits = true;
        return;
    }
    // Under the rows the preview keeps the height its parts need.
    const int needed = std::max(stackedPreviewHeight, m_previewVC ? m_previewVC->minimumSizeHint().height() : 0);
    m_previewContainer->setFixedHeight(needed);
    m_previewFits = m_view->height() - needed >= rowsBesidePreview * rowHeight;
}

void BiggestFilesController::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_cellDelegate->setInfoPopoverPresenter(
        SelectionInfoPopoverPresenter::presenterFor(m_tableView->viewport(), std::move(showGeneralPreferences)));
}

Scheduler& BiggestFilesController::scheduler() const
{
    return m_scheduler ? *m_scheduler : Scheduler::mainQueue();
}

// MARK: collaborators

void BiggestFilesController::setRadialController(std::weak_ptr<ListsDiagram> diagram)
{
    m_radialController = diagram;
    m_menuController->setRadialController(std::move(diagram));
}

void BiggestFilesController::setDoCollectionController(std::weak_ptr<ListsCollectionActions> collection)
{
    m_doCollectionController = collection;
    m_menuController->setDoCollection(std::move(collection));
}

void BiggestFilesController::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    m_cellDelegate->cell().setCollection(std::move(rules));
    m_tableView->viewport()->update();
}

void BiggestFilesController::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    if (m_scanningState)
        m_scanningState->remove(this);
    m_scanningState = std::move(state);
    m_menuController->setScanningState(m_scanningState);
    if (m_scanningState)
        m_scanningState->add(WeakReference<ScanningStateObserverListener>(this));
    updateEmptyLabel();
}

void BiggestFilesController::scanningStateChanged(ScanningStateObserver&)
{
    updateEmptyLabel();
}

// MARK: lists

void BiggestFilesController::cleanDisplayList()
{
    if (m_displayFiles && !(m_scanningRoot && m_displayRoot == m_scanningRoot))
        m_displayFiles->clear();
    m_displayFiles.reset();
    m_displayRoot.reset();
}

void BiggestFilesController::cleanScanningList()
{
    if (m_scanningFiles && !(m_displayRoot && m_displayRoot == m_scanningRoot))
        m_scanningFiles->clear();
    m_scanningFiles.reset();
    m_scanningRoot.reset();
}

bool BiggestFilesController::isDisplayScanning() const
{
    return m_displayRoot && m_displayRoot == m_scanningRoot;
}

bool BiggestFilesController::isInList(int row) const
{
    return m_displayFiles && row >= 0 && std::size_t(row) < m_displayFiles->size();
}

ItemRef BiggestFilesController::itemAt(int row) const
{
    return isInList(row) ? (*m_displayFiles)[std::size_t(row)] : nullptr;
}

// MARK: the walk's feed

void BiggestFilesController::InitScanning(const std::shared_ptr<FolderSystemItem>& root)
{
    cleanScanningList();
    m_scanningRoot = root;
    m_scanningFiles = std::make_shared<BiggestFilesArray>();
}

std::int64_t BiggestFilesController::getThresholdforScan()
{
    if (!m_scanningFiles || m_scanningFiles->size() < maxBiggestFiles)
        return 0;
    return m_scanningFiles->empty() ? 0 : m_scanningFiles->back()->gettotalsize();
}

bool BiggestFilesController::tryAddtoScanArray(FileSystemItem* item, std::int64_t, bool bCheckforExist)
{
    if (!item || !m_scanningFiles)
        return false;
    if (!m_mpselBeforeUpdate) {
        const QList<int> rows = selectedRows();
        if (!rows.isEmpty() && isInList(rows.first()))
            m_mpselBeforeUpdate = itemAt(rows.first());
    }
    return bCheckforExist ? BiggestFilesRanking::insert2BiggestFilesArrayWithCheck_Added(*item, *m_scanningFiles)
                          : BiggestFilesRanking::insert2BiggestFilesArray(*item, *m_scanningFiles);
}

void BiggestFilesController::tryUpdateTableByScanning()
{
    if (!m_view || !m_view->parentWidget() || m_waitUpdate)
        return;
    m_waitUpdate = true;
    const QPointer<BiggestFilesController> guard = this;
    scheduler().async([guard] {
        if (guard)
            guard->doUpdateTableByScanning();
    });
}

void BiggestFilesController::doUpdateTableByScanning()
{
    if (m_scanningRoot && m_scanningRoot == m_displayRoot)
        reloadTableWithSaveSelection(true);
    m_waitUpdate = false;
}

void BiggestFilesController::StopScanning()
{
    cleanScanningList();
    m_cellDelegate->setScanning(false);
    m_tableView->viewport()->update();
}

// MARK: showing

void BiggestFilesController::updateWithItem(FolderSystemItem* item)
{
    if (item == m_displayRoot.get()) {
        if (!item || m_displayRoot == m_scanningRoot)
            return;
        if (!m_displayFiles)
            m_displayFiles = std::make_shared<BiggestFilesArray>();
        m_displayFiles->clear();
        BiggestFilesRanking::fillBiggestFilesArray(*item, *m_displayFiles);
        // The model keeps reading the same list object, and so keeps the selected rows.
        if (m_model->files() != m_displayFiles)
            m_model->setFiles(m_displayFiles);
        reloadTableWithSaveSelection(true);
        return;
    }
    cleanDisplayList();
    if (item) {
        m_displayRoot = folderRef(item);
        if (m_displayRoot == m_scanningRoot) {
            m_displayFiles = m_scanningFiles;
        } else {
            m_displayFiles = std::make_shared<BiggestFilesArray>();
            BiggestFilesRanking::fillBiggestFilesArray(*item, *m_displayFiles);
        }
    }
    m_model->setFiles(m_displayFiles);
    reloadTableWithSaveSelection(false);
}

QList<int> BiggestFilesController::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_tableView->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void BiggestFilesController::selectRows(const QList<int>& rows)
{
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.isValid())
            selection.select(index, index);
    }
    m_tableView->selectionModel()->select(
        selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The keys move on from the last selected row.
    if (!rows.isEmpty())
        m_tableView->selectionModel()->setCurrentIndex(
            m_model->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
}

void BiggestFilesController::setViewNeedsDisplay()
{
    if (m_tableView)
        m_tableView->viewport()->update();
}

void BiggestFilesController::reloadTableWithSaveSelection(bool keep)
{
    m_saveSelectedIndexes = selectedRows();
    const int before = m_model->rowCount();
    // The walk's own list has its checkboxes disabled.
    m_cellDelegate->setScanning(isDisplayScanning());
    m_model->reset();
    m_tableView->selectionModel()->clearSelection();
    m_tableView->viewport()->update();
    updateHilitedItem();
    const int after = m_model->rowCount();

    if (m_mpselBeforeUpdate) {
        const auto found = m_displayFiles
            ? std::find(m_displayFiles->begin(), m_displayFiles->end(), m_mpselBeforeUpdate)
            : BiggestFilesArray::iterator();
        if (m_displayFiles && found != m_displayFiles->end())
            selectRows({ int(found - m_displayFiles->begin()) });
    } else if (keep && !m_saveSelectedIndexes.isEmpty() && after >= 1) {
        QList<int> kept;
        for (const int row : std::as_const(m_saveSelectedIndexes)) {
            if (row < after)
                kept.append(row);
        }
        selectRows(kept.isEmpty() ? QList<int> { after - 1 } : kept);
    }
    m_mpselBeforeUpdate.reset();

    if (!keep || (before >= 1 && after == 0)) {
        tellProxySelectionChanged();
        updatePreview();
    }
    updateEmptyLabel();
}

void BiggestFilesController::didBecomeVisible(bool shown)
{
    if (shown) {
        m_tableView->setFocus(Qt::OtherFocusReason);
        if (selectedRows().isEmpty() && hasItems())
            selectRows({ 0 });
    }
    setSelectionOnRadial();
}

bool BiggestFilesController::isFirstResponder() const
{
    // The window's focus, which stays on the table while a menu is open over it.
    return m_tableView->window()->focusWidget() == m_tableView;
}

bool BiggestFilesController::hasSelectedItems() const
{
    return m_tableView->selectionModel()->hasSelection();
}

std::vector<ItemRef> BiggestFilesController::getSelectedItemsToCollection() const
{
    std::vector<ItemRef> items;
    for (const int row : selectedRows()) {
        const ItemRef item = itemAt(row);
        if (item && !item->isHidden() && !item->isTopHiddenFlag() && !item->isParentCollected())
            items.push_back(item);
    }
    return items;
}

std::vector<ItemRef> BiggestFilesController::getSelectedItems() const
{
    std::vector<ItemRef> items;
    for (const int row : selectedRows()) {
        const ItemRef item = itemAt(row);
        if (item && !item->isHidden())
            items.push_back(item);
    }
    return items;
}

// MARK: selection, hover and preview

void BiggestFilesController::tellProxySelectionChanged()
{
    if (const std::shared_ptr<ListProxyController> proxy = m_listProxyController.lock())
        proxy->tableViewSelectionDidChange();
}

void BiggestFilesController::tableViewSelectionDidChange()
{
    tellProxySelectionChanged();
    // Several changes in one turn of the event loop make one report to the diagram.
    const std::uint64_t generation = ++m_selectionReportGeneration;
    const QPointer<BiggestFilesController> guard = this;
    scheduler().async([guard, generation] {
        if (guard && guard->m_selectionReportGeneration == generation)
            guard->setSelectionOnRadial();
    });
    if (!hasSelectedItems())
        updatePreview();
}

void BiggestFilesController::setSelectionOnRadial()
{
    const QList<int> rows = selectedRows();
    const std::shared_ptr<ListsDiagram> radial = diagram();
    if (radial) {
        radial->selectItems(getSelectedItems());
        if (!rows.isEmpty() && isInList(rows.first()))
            radial->openQuickLookInFinderIfVisible(itemAt(rows.first()));
    }
    updatePreview();
}

void BiggestFilesController::setHiliteOnRadial(FilesTableView&)
{
    updateHilitedItem();
}

void BiggestFilesController::updateHilitedItem()
{
    setHilitedItem(itemAt(m_tableView->getHilitedRow()));
}

void BiggestFilesController::setHilitedItem(const ItemRef& item)
{
    if (item == m_hilitedItem)
        return;
    m_hilitedItem = item;
    if (const std::shared_ptr<ListsDiagram> radial = diagram())
        radial->setHiliteOnRadial(item);
}

void BiggestFilesController::updatePreview()
{
    if (!m_view || !m_view->parentWidget())
        return;
    if (!m_previewVC) {
        m_previewVC = new PreviewViewController(m_previewContainer);
        m_previewContainer->layout()->addWidget(m_previewVC);
        layOutPreview();
    }
    QSet<int> rows;
    for (const int row : selectedRows()) {
        if (isInList(row))
            rows.insert(row);
    }
    const QList<int>& order = m_selectionStateSaver.updateWithSelectedRowIndexes(rows);
    if (rows.isEmpty() || !m_previewFits) {
        m_previewContainer->hide();
        return;
    }
    std::vector<ItemRef> items;
    for (const int row : order) {
        if (const ItemRef item = itemAt(row))
            items.push_back(item);
    }
    m_previewContainer->show();
    m_previewVC->configureWithItems(items);
}

void BiggestFilesController::updateEmptyLabel()
{
    const bool scanningSelected
        = m_scanningState && m_scanningState->state() == ScanningStateObserverState::scanningSelectedPath;
    m_emptyLabel->setText(scanningSelected ? VolumeContentContainerLocalizable::scanningFolderLabel()
                                           : VolumeContentContainerLocalizable::emptyFolderLabel());
    m_emptyLabel->setVisible(!hasItems());
}

// MARK: main menu

bool BiggestFilesController::canPerformMainMenuAction(int action) const
{
    return action >= 0 && action <= 2 && isFirstResponder();
}

void BiggestFilesController::performMainMenuAction(int action)
{
    const std::shared_ptr<ListsDiagram> radial = diagram();
    if (!radial || !canPerformMainMenuAction(action))
        return;
    QByteArrayList paths;
    for (const int row : selectedRows()) {
        if (isInList(row))
            paths.append(itemAt(row)->getFullPath());
    }
    switch (action) {
    case 0:
        if (!paths.isEmpty())
            radial->openFileItemsInFinder(paths);
        break;
    case 1: {
        const QList<int> rows = selectedRows();
        if (!rows.isEmpty() && isInList(rows.first())) {
            const ItemRef item = itemAt(rows.first());
            radial->openQuickLookInFinder(item, item->getFullPath());
        }
        break;
    }
    default:
        if (!paths.isEmpty())
            radial->openItemInfoInFinder(paths);
        break;
    }
}

// MARK: keys

bool BiggestFilesController::processKeyDownWith(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Space) {
        const QList<int> rows = selectedRows();
        if (rows.isEmpty() || !isInList(rows.first()))
            return false;
        if (const std::shared_ptr<ListsDiagram> radial = diagram()) {
            const ItemRef item = itemAt(rows.first());
            radial->openQuickLookInFinder(item, item->getFullPath());
        }
        return true;
    }
    if (event.key() == Qt::Key_Tab) {
        if (const std::shared_ptr<ListsDiagram> radial = diagram())
            radial->moveFocusToMenu();
        return true;
    }
    return false;
}

// MARK: checkboxes

void BiggestFilesController::fileCellViewDidChangeSelection(FileCellView& cell, bool selected)
{
    // The cell names its item: the row it was painted for may have moved since.
    const ItemRef item = cell.item();
    if (!item || !m_displayFiles
        || std::find(m_displayFiles->begin(), m_displayFiles->end(), item) == m_displayFiles->end())
        return;
    const std::shared_ptr<ListsCollectionActions> target = collection();
    if (!target)
        return;
    if (selected)
        target->addItemsToCollection({ item });
    else
        target->removeFromCollectionItems({ item });
}

// MARK: context menu

QMenu* BiggestFilesController::contextMenuForRow(int row)
{
    m_clickedRow = row;
    return m_menuController->menuNeedsUpdate() ? m_menuController->menu() : nullptr;
}

std::vector<ItemRef> BiggestFilesController::clickedItems() const
{
    const QList<int> selected = selectedRows();
    const QList<int> rows = selected.contains(m_clickedRow) ? selected : QList<int> { m_clickedRow };
    std::vector<ItemRef> items;
    for (const int row : rows) {
        if (const ItemRef item = itemAt(row))
            items.push_back(item);
    }
    return items;
}

bool BiggestFilesController::fileContextMenuControllerCanOpenMenu()
{
    return isInList(m_clickedRow) && m_view && m_view->window() && m_view->isVisible();
}

void BiggestFilesController::fileContextMenuControllerWillOpenMenu()
{
    m_tableView->clearHilite();
}

std::optional<std::vector<ItemRef>> BiggestFilesController::fileContextMenuControllerGetSelectedItems()
{
    return clickedItems();
}

std::optional<QByteArrayList> BiggestFilesController::fileContextMenuControllerGetSelectedItemsPaths()
{
    QByteArrayList paths;
    for (const ItemRef& item : clickedItems())
        paths.append(item->getFullPath());
    return paths;
}

ItemRef BiggestFilesController::fileContextMenuControllerGetLastSelectedItem()
{
    const QList<int> selected = selectedRows();
    if (selected.contains(m_clickedRow))
        return itemAt(selected.first());
    return itemAt(m_clickedRow);
}

std::optional<QByteArray> BiggestFilesController::fileContextMenuControllerGetPathForLastSelectedItem()
{
    if (const ItemRef item = fileContextMenuControllerGetLastSelectedItem())
        return item->getFullPath();
    return std::nullopt;
}

// MARK: drag and drop

bool BiggestFilesController::isCollectedItem(int row) const
{
    const ItemRef item = itemAt(row);
    return item && item->isTopCollected();
}

bool BiggestFilesController::isHiddenOrTrashed(int row) const
{
    const ItemRef item = itemAt(row);
    return item && (item->isTopHiddenFlag() || item->isTopTrashFlag());
}

bool BiggestFilesController::availableForDrag(int row) const
{
    const ItemRef item = itemAt(row);
    return item && !item->isTopHiddenFlag() && !item->isTopTrashFlag() && !item->isTopCollected();
}

std::vector<ItemRef> BiggestFilesController::itemsForRows(const QList<int>& rows) const
{
    std::vector<ItemRef> items;
    for (const int row : rows) {
        if (const ItemRef item = itemAt(row))
            items.push_back(item);
    }
    return items;
}

std::unique_ptr<QMimeData> BiggestFilesController::writeRowsToPasteboard(const QList<int>& rows)
{
    if (const std::shared_ptr<ListsDiagram> radial = diagram(); radial && radial->isSelectedScanningRoot())
        return nullptr;
    QByteArrayList paths;
    for (const ItemRef& item : itemsForRows(rows)) {
        if (!item->isHiddenFlag())
            paths.append(item->getFullPath());
    }
    if (paths.isEmpty())
        return nullptr;
    auto pasteboard = std::make_unique<QMimeData>();
    if (!ItemPathsPasteboard::write(*pasteboard, ItemPathsPasteboard::itemDataType, paths))
        return nullptr;
    return pasteboard;
}

void BiggestFilesController::draggingSessionChanged(bool dragging)
{
    if (const std::shared_ptr<ListsCollectionActions> target = collection())
        target->setIsDragging(dragging);
}

bool BiggestFilesController::removeByDraggedImageInFTView(
    FilesTableView& table, const std::vector<ItemRef>& draggedItems)
{
    if (&table != m_tableView)
        return false;
    std::vector<ItemRef> items;
    for (const ItemRef& item : draggedItems) {
        if (item && !item->isHidden() && !item->isTopHiddenFlag())
            items.push_back(item);
    }
    const std::shared_ptr<ListsCollectionActions> target = collection();
    if (items.empty() || !target)
        return false;
    target->doDeleteItemsToTrash(items);
    return true;
}
