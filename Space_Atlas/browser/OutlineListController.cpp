#include "Space_Atlas/browser/OutlineListController.h"

#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/browser/FolderContentModel.h"
#include "Space_Atlas/browser/FolderContentStructureImpl.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListsCollectionActions.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineListCellDelegate.h"
#include "Space_Atlas/browser/OutlineListControllerDelegate.h"
#include "Space_Atlas/browser/OutlineListControllerListener.h"
#include "Space_Atlas/browser/OutlineListItem.h"
#include "Space_Atlas/browser/OutlineListRowView.h"
#include "Space_Atlas/browser/SelectionInfoPopoverPresenter.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/ItemPathsPasteboard.h"
#include "Space_Atlas/scan/ScanningInfoObserver.h"
#include "Space_Atlas/scan/SelectionRule.h"
#include "Space_Atlas/textkit/TextStyleApplierGenerator.h"
#include "Space_Atlas/texts/VolumeContentContainerLocalizable.h"
#include "VLCommonCocoaControls/AttributedTextLabel.h"
#include "foundation/Scheduler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

OutlineListController::OutlineListController(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
    , m_doubleActionTime(scheduler.nowMilliseconds())
    , m_lastUpdate(scheduler.nowMilliseconds())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_outlineView = new FolderOutlineView(this);
    m_outlineView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_outlineView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_outlineView);

    m_cellDelegate = new OutlineListCellDelegate(m_outlineView);
    m_cellDelegate->setRowConfigurator(
        [this](int row, const std::shared_ptr<OutlineListItem>& item, OutlineListRowView& rowView) {
            return configureRow(row, item, rowView);
        });
    m_cellDelegate->cell().setListener(WeakReference<OutlineCellViewListener>(this));
    m_outlineView->setItemDelegate(m_cellDelegate);
    m_outlineView->setListener(WeakReference<HighlightedRowChangesListener>(this));
    m_outlineView->setDragSource(WeakReference<FolderOutlineDragSource>(this));
    m_outlineView->viewport()->installEventFilter(this);
    m_outlineView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_outlineView, &QWidget::customContextMenuRequested, this,
        [this](QPoint position) { openContextMenu(position); });
    connect(m_outlineView, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& index) { performDoubleActionForSelectedItem(index.row()); });
    installModel(std::nullopt);

    m_emptyFolderLabel = new AttributedTextLabel(this);
    m_emptyFolderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyFolderLabel->raise();
    updateEmptyLabel();
    m_emptyFolderLabel->setVisible(true);
}

OutlineListController::~OutlineListController()
{
    if (m_scanningState)
        m_scanningState->remove(this);
    // The list goes first, while this column is whole: nothing it reports on the way out
    // (a selection or focus change) reaches a half-destroyed column.
    m_outlineView->viewport()->removeEventFilter(this);
    m_outlineView->setListener(std::nullopt);
    m_outlineView->setDragSource(std::nullopt);
    m_outlineView->disconnect(this);
    if (QItemSelectionModel* selection = m_outlineView->selectionModel())
        selection->disconnect(this);
    delete m_outlineView;
    m_outlineView = nullptr;
}

void OutlineListController::installModel(std::optional<WeakReference<ListsCollection>> rules)
{
    FolderContentModel* old = m_model;
    m_model = new FolderContentModel(std::make_shared<FolderContentStructureImpl>(rules), this);
    m_cellDelegate->cell().setCollection(rules);
    m_outlineView->setModel(m_model);
    connect(m_outlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this] { onSelectionChanged(); });
    delete old;
}

void OutlineListController::setListener(std::optional<WeakReference<OutlineListControllerListener>> listener)
{
    m_listener = std::move(listener);
}

void OutlineListController::setDelegate(std::optional<WeakReference<OutlineListControllerDelegate>> delegate)
{
    m_delegate = std::move(delegate);
}

void OutlineListController::setRadialController(std::optional<WeakReference<ListsDiagram>> diagram)
{
    m_radialController = std::move(diagram);
}

void OutlineListController::setCollection(std::optional<WeakReference<ListsCollectionActions>> collection)
{
    m_collection = std::move(collection);
}

void OutlineListController::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    FileSystemItem* shown = item();
    installModel(std::move(rules));
    m_selectionOrderSaver.reset();
    m_model->update(shown);
    refreshHoveredItem();
}

void OutlineListController::setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy)
{
    m_listProxyController = std::move(proxy);
}

void OutlineListController::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    m_scanningState = std::move(state);
    if (m_scanningState)
        m_scanningState->add(WeakReference<ScanningStateObserverListener>(this));
    updateEmptyLabel();
    m_outlineView->viewport()->update();
}

void OutlineListController::setNextColumn(OutlineListController* next)
{
    m_nextColumn = next;
    if (next)
        next->m_prevColumn = this;
}

void OutlineListController::setAlphaValue(double alpha)
{
    m_alphaValue = alpha;
    m_outlineView->setVisible(alpha > 0);
    if (alpha <= 0)
        m_emptyFolderLabel->setVisible(false);
}

FileSystemItem* OutlineListController::item() const
{
    return m_item.lock().get();
}

std::shared_ptr<OutlineListControllerListener> OutlineListController::listener() const
{
    return m_listener ? m_listener->lock() : nullptr;
}

std::shared_ptr<ListsDiagram> OutlineListController::diagram() const
{
    return m_radialController ? m_radialController->lock() : nullptr;
}

bool OutlineListController::isScanningSelectedVolume() const
{
    return m_scanningState && m_scanningState->state() == ScanningStateObserverState::scanningSelectedPath;
}

void OutlineListController::listChanged()
{
    if (const auto proxy = m_listProxyController ? m_listProxyController->lock() : nullptr)
        proxy->tableViewSelectionDidChange();
}

// Content

void OutlineListController::applyAvailability(ColumnAvailability availability)
{
    m_columnAvailability = availability;
    m_outlineView->setIgnoreMouseEvents(!availability.isAvailable());
}

void OutlineListController::show(FileSystemItem* newItem, ColumnAvailability availability, bool keepSelection)
{
    const bool sameFolder = newItem == item();
    if (!sameFolder)
        m_selectionOrderSaver.reset();
    applyAvailability(availability);
    m_item = newItem ? std::weak_ptr<FileSystemItem>(newItem->ref()) : std::weak_ptr<FileSystemItem>();
    if (!sameFolder)
        updateEmptyLabel();

    const bool hadRows = hasRows();
    // The list still shows the old rows: what was selected is taken before they go.
    const RememberedSelection remembered = keepSelection ? rememberSelection() : RememberedSelection {};
    const int scrollPosition = m_outlineView->verticalScrollBar()->value();
    {
        // A reset clears the selection without telling; nothing is reported here either.
        QScopedValueRollback guard(m_ignoreChangeSelectionNotification, true);
        m_model->update(newItem);
    }
    // A refresh of the same folder (the scan's sizes changed) keeps the user's place.
    if (sameFolder)
        m_outlineView->verticalScrollBar()->setValue(scrollPosition);
    m_emptyFolderLabel->setVisible(!hasRows() && m_alphaValue > 0);

    if (keepSelection)
        restoreSelection(remembered);
    refreshHoveredItem();

    if ((!hadRows && hasRows()) || !keepSelection)
        listChanged();
    if (hadRows && !hasRows()) {
        if (const auto target = listener())
            target->outlineListControllerDidSelect(*this, {});
    }
}

void OutlineListController::updateAvailability(ColumnAvailability availability)
{
    if (availability == m_columnAvailability)
        return;
    applyAvailability(availability);
    reload(true);
}

void OutlineListController::reload(bool)
{
    // The rows stay the structure's; a reload redraws them (sizes, availability, marks).
    // The selection is kept as it is: the rows did not change.
    m_outlineView->viewport()->update();
    refreshHoveredItem();
}

void OutlineListController::updateDuringTheScanWithItem(FileSystemItem* folder)
{
    if (m_scheduler.nowMilliseconds() - m_lastUpdate <= scanRefreshIntervalMilliseconds)
        return;
    show(folder, ColumnAvailability::available(), true);
    // An empty column tries again at the next call.
    if (hasRows())
        m_lastUpdate = m_scheduler.nowMilliseconds();
}

void OutlineListController::scanningStateChanged(ScanningStateObserver&)
{
    // The checkboxes follow the state (no collecting while the selected volume is scanned).
    reload(true);
    updateEmptyLabel();
}

void OutlineListController::updateEmptyLabel()
{
    const FileSystemItem* shown = item();
    const QString text = isScanningSelectedVolume() ? VolumeContentContainerLocalizable::scanningFolderLabel()
        : shown && shown->accessDenied()            ? VolumeContentContainerLocalizable::inaccessibleFolderLabel()
                                                    : VolumeContentContainerLocalizable::emptyFolderLabel();
    const auto color = FigmaColor::fromRawValue(99).value_or(FigmaColor::text_caption2__78percents_);
    const auto styler = TextStyleApplierGenerator::generate(color, FigmaTextStyle::style24);
    m_emptyFolderLabel->setAttributedStringValue(styler->convertString(MarkupBridge::prepareString(text)));
}

void OutlineListController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_emptyFolderLabel->setGeometry(12, 10, std::max(0, width() - 24), 24);
}

std::int64_t OutlineListController::countOfUnscannedFolders() const
{
    return m_model->structure().countOfUnscannedFolders();
}

std::int64_t OutlineListController::countOfUnscannedFiles() const
{
    return m_model->structure().countOfUnscannedFiles();
}

bool OutlineListController::hasRows() const
{
    return m_model->rowCount() > 0;
}

int OutlineListController::rowCount() const
{
    return m_model->rowCount();
}

std::shared_ptr<OutlineListItem> OutlineListController::rowItem(int row) const
{
    return m_model->rowItem(row);
}

bool OutlineListController::configureRow(
    int row, const std::shared_ptr<OutlineListItem>& rowItem, OutlineListRowView& rowView) const
{
    bool available = true;
    switch (m_columnAvailability.kind()) {
    case ColumnAvailability::Kind::available:
        rowView.setMode(OutlineListRowView::Mode::common);
        break;
    case ColumnAvailability::Kind::disabled:
        rowView.setMode(OutlineListRowView::Mode::disabled);
        available = false;
        break;
    case ColumnAvailability::Kind::containsRoot: {
        FileSystemItem* root = m_columnAvailability.root();
        const bool isRoot = rowItem && root && rowItem->systemItem().get() == root;
        rowView.setMode(isRoot ? OutlineListRowView::Mode::focused : OutlineListRowView::Mode::disabled);
        available = isRoot;
        break;
    }
    }
    rowView.setShouldDrawBackground(row % 2 == 0);
    m_cellDelegate->cell().setScanningState(
        m_scanningState ? m_scanningState->state() : ScanningStateObserverState::notScanning);
    return available;
}

// Selection

QList<int> OutlineListController::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_outlineView->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool OutlineListController::hasSelection() const
{
    return m_outlineView->selectionModel()->hasSelection();
}

OutlineListController::RememberedSelection OutlineListController::rememberSelection() const
{
    RememberedSelection remembered;
    for (const int row : selectedRows()) {
        if (auto rowObject = m_model->rowItem(row))
            remembered.rows.push_back(std::move(rowObject));
        remembered.largestRow = std::max(remembered.largestRow, row);
    }
    return remembered;
}

void OutlineListController::restoreSelection(const RememberedSelection& remembered)
{
    if (remembered.largestRow < 0)
        return;
    QList<int> found;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const auto rowObject = m_model->rowItem(row);
        if (std::find(remembered.rows.begin(), remembered.rows.end(), rowObject) != remembered.rows.end())
            found.append(row);
    }
    if (!found.isEmpty()) {
        selectRowsSilently(found);
        return;
    }
    if (!hasRows()) {
        selectRowsSilently({});
        return;
    }
    // The selected rows left the folder: the nearest row takes their place, and that is news.
    selectRowsSilently({ std::min(remembered.largestRow, m_model->rowCount() - 1) });
    listChanged();
    scheduleSelectionReport();
}

void OutlineListController::selectRowsSilently(const QList<int>& rows)
{
    QScopedValueRollback guard(m_ignoreChangeSelectionNotification, true);
    selectRows(rows);
}

void OutlineListController::selectRows(const QList<int>& rows)
{
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex index = m_model->index(row);
        selection.select(index, index);
    }
    QItemSelectionModel* model = m_outlineView->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty())
        model->setCurrentIndex(m_model->index(rows.back()), QItemSelectionModel::NoUpdate);
}

void OutlineListController::select(const std::vector<ItemRef>& items)
{
    std::vector<FileSystemItem*> wanted;
    for (const ItemRef& wantedItem : items)
        wanted.push_back(wantedItem.get());
    const auto rowObjects = m_model->structure().displayItems(wanted);
    QList<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (std::find(rowObjects.begin(), rowObjects.end(), m_model->rowItem(row)) != rowObjects.end())
            rows.append(row);
    }
    m_selectionOrderSaver.updateWithSelectedRowIndexes(QSet<int>(rows.begin(), rows.end()));
    if (rows == selectedRows())
        return;
    if (rows.isEmpty())
        selectRows(rows); // Emptying the selection is reported.
    else
        selectRowsSilently(rows);
}

void OutlineListController::clearSelection()
{
    m_selectionOrderSaver.reset();
    selectRowsSilently({});
}

void OutlineListController::activate(bool selectFirstRowIfNone)
{
    if (!m_columnAvailability.isAvailable())
        return;
    if (isVisible())
        m_outlineView->setFocus(Qt::OtherFocusReason);
    m_ignoreChangeSelectionNotification = false;
    if (selectFirstRowIfNone && !hasSelection() && hasRows())
        selectRows({ 0 });
}

std::vector<ItemRef> OutlineListController::selectedItems() const
{
    const QList<int> selected = selectedRows();
    QList<int> ordered;
    for (const int row : m_selectionOrderSaver.indexesForPreview()) {
        if (selected.contains(row) && !ordered.contains(row))
            ordered.append(row);
    }
    // Rows the order does not know yet (the report is still pending) follow in row order.
    for (const int row : selected) {
        if (!ordered.contains(row))
            ordered.append(row);
    }
    std::vector<ItemRef> items;
    for (const int row : ordered) {
        if (const auto rowObject = m_model->rowItem(row); rowObject && rowObject->systemItem())
            items.push_back(rowObject->systemItem());
    }
    return items;
}

std::vector<ItemRef> OutlineListController::selectedItems(bool filteredForCollection) const
{
    const bool allowHidden = !filteredForCollection || SelectionRule::allowRemovingHiddenFiles();
    std::vector<ItemRef> items;
    for (const int row : selectedRows()) {
        const auto rowObject = m_model->rowItem(row);
        if (!rowObject || !rowObject->systemItem())
            continue;
        const ItemRef& selected = rowObject->systemItem();
        if (filteredForCollection
            && ((!allowHidden && selected->isTopHiddenFlag()) || selected->isParentCollected()))
            continue;
        items.push_back(selected);
    }
    return items;
}

bool OutlineListController::isFirstResponder() const
{
    // The window's focus, which stays on the column while a menu is open over it.
    return m_outlineView->window()->focusWidget() == m_outlineView;
}

void OutlineListController::onSelectionChanged()
{
    if (m_ignoreChangeSelectionNotification)
        return;
    listChanged();
    scheduleSelectionReport();
}

void OutlineListController::scheduleSelectionReport()
{
    // Several changes in one turn of the event loop give one report: a newer request
    // replaces the pending one.
    const quint64 generation = ++m_selectionReportGeneration;
    QPointer<OutlineListController> self(this);
    m_scheduler.async([self, generation] {
        if (self && self->m_selectionReportGeneration == generation)
            self->selectedRowsChanged();
    });
}

void OutlineListController::selectedRowsChanged()
{
    ++m_selectionReportGeneration;
    const QList<int> selected = selectedRows();
    m_selectionOrderSaver.updateWithSelectedRowIndexes(QSet<int>(selected.begin(), selected.end()));
    const std::vector<ItemRef> items = selectedItems();
    if (const auto target = listener())
        target->outlineListControllerDidSelect(*this, items);
    const int current = m_outlineView->currentIndex().row();
    if (const auto radial = diagram(); radial && selected.contains(current)) {
        if (const auto rowObject = m_model->rowItem(current))
            radial->openQuickLookInFinderIfVisible(rowObject->systemItem());
    }
}

// Hover and focus

void OutlineListController::outlineViewDidChange(int row)
{
    if (row == m_highlightedRow)
        return;
    m_highlightedRow = row;
    refreshHoveredItem();
}

void OutlineListController::refreshHoveredItem()
{
    const auto rowObject = m_model->rowItem(m_highlightedRow);
    ItemRef hovered = rowObject ? rowObject->systemItem() : nullptr;
    if (hovered == m_highlightedSystemItem)
        return;
    m_highlightedSystemItem = std::move(hovered);
    if (const auto radial = diagram())
        radial->setHiliteOnRadial(m_highlightedSystemItem);
}

void OutlineListController::outlineBecomeFirstResponderOnMouseDownEvent()
{
    if (const auto target = listener())
        target->outlineListControllerDidBecomeFirstResponder(*this);
}

void OutlineListController::onDisabledOutlinePressed()
{
    if (isVisible())
        m_outlineView->setFocus(Qt::MouseFocusReason);
    if (const auto target = listener())
        target->outlineListControllerDidPressDisabled(*this);
}

bool OutlineListController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && m_outlineView && watched == m_outlineView->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!m_scrollRule.matches(*wheel)) {
            // Mainly sideways: the row of columns scrolls, not the rows.
            if (m_horizontalScrollTarget)
                QApplication::sendEvent(m_horizontalScrollTarget, wheel);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Commands

bool OutlineListController::processKeyDownWith(QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        if (m_prevColumn)
            m_prevColumn->activate(true);
        return true;
    case Qt::Key_Right:
        if (m_nextColumn)
            m_nextColumn->activate(true);
        return true;
    case Qt::Key_Tab:
        if (const auto delegate = m_delegate ? m_delegate->lock() : nullptr)
            delegate->moveFocusToMenu();
        return true;
    case Qt::Key_Space: {
        const int current = m_outlineView->currentIndex().row();
        const auto rowObject
            = hasSelection() && selectedRows().contains(current) ? m_model->rowItem(current) : nullptr;
        if (const auto radial = diagram(); radial && rowObject)
            radial->openQuickLookInFinder(rowObject->systemItem(), rowObject->path());
        return true;
    }
    default:
        return false;
    }
}

void OutlineListController::performDoubleActionForSelectedItem(int clickedRow)
{
    if (isScanningSelectedVolume())
        return;
    if (const auto rowObject = m_model->rowItem(clickedRow))
        performDoubleAction(rowObject);
}

void OutlineListController::performDoubleAction(const std::shared_ptr<OutlineListItem>& row)
{
    const qint64 now = m_scheduler.nowMilliseconds();
    if (now - m_doubleActionTime <= doubleActionIntervalMilliseconds)
        return;
    m_doubleActionTime = now;
    if (!row || !row->systemItem())
        return;
    FileSystemItem* target = row->systemItem().get();
    if (!target->asFolder() || target->isPack())
        return;
    // The tree item stays alive (and its tree) until the drill starts.
    ItemRef folder = row->systemItem();
    QPointer<OutlineListController> self(this);
    m_scheduler.async([self, folder] {
        if (!self)
            return;
        FolderSystemItem* asFolder = folder->asFolder();
        if (folder->accessDenied()) {
            const auto delegate = self->m_delegate ? self->m_delegate->lock() : nullptr;
            if (delegate
                && delegate->outlineListControllerWantsToShowGrantAccessDialogueFor(*self, *asFolder))
                return;
        }
        if (const auto radial = self->diagram())
            radial->startDrillInAnimation(asFolder);
    });
}

void OutlineListController::outlineCellDidChangeSelection(
    const std::shared_ptr<OutlineListItem>& rowObject, bool on)
{
    int row = -1;
    for (int candidate = 0; candidate < m_model->rowCount(); ++candidate) {
        if (m_model->rowItem(candidate) == rowObject) {
            row = candidate;
            break;
        }
    }
    if (row < 0 || !rowObject->systemItem())
        return;
    const RememberedSelection remembered = rememberSelection();
    if (const auto collection = m_collection ? m_collection->lock() : nullptr) {
        if (on)
            collection->addItemsToCollection({ rowObject->systemItem() });
        else
            collection->removeFromCollectionItems({ rowObject->systemItem() });
    }
    m_outlineView->viewport()->update();
    restoreSelection(remembered);
}

bool OutlineListController::canPerformMainMenuAction(int action) const
{
    return action >= revealInFileManager && action <= getInfo && isFirstResponder();
}

void OutlineListController::performMainMenuAction(int action)
{
    const auto radial = diagram();
    if (!radial)
        return;
    QByteArrayList paths;
    for (const int row : selectedRows()) {
        if (const auto rowObject = m_model->rowItem(row))
            paths.append(rowObject->path());
    }
    switch (action) {
    case revealInFileManager:
        if (!paths.isEmpty())
            radial->openFileItemsInFinder(paths);
        break;
    case quickLook: {
        const int current = m_outlineView->currentIndex().row();
        if (const auto rowObject = selectedRows().contains(current) ? m_model->rowItem(current) : nullptr)
            radial->openQuickLookInFinder(rowObject->systemItem(), rowObject->path());
        break;
    }
    case getInfo:
        if (!paths.isEmpty())
            radial->openItemInfoInFinder(paths);
        break;
    default:
        break;
    }
}

// Context menu

QList<int> OutlineListController::menuRows(int clickedRow) const
{
    if (clickedRow < 0 || clickedRow >= m_model->rowCount())
        return {};
    const QList<int> selected = selectedRows();
    return selected.contains(clickedRow) ? selected : QList<int> { clickedRow };
}

std::vector<ItemRef> OutlineListController::fileContextMenuControllerGetSelectedItems(int clickedRow) const
{
    std::vector<ItemRef> items;
    for (const int row : menuRows(clickedRow)) {
        if (const auto rowObject = m_model->rowItem(row); rowObject && rowObject->systemItem())
            items.push_back(rowObject->systemItem());
    }
    return items;
}

QByteArrayList OutlineListController::fileContextMenuControllerGetSelectedItemsPaths(int clickedRow) const
{
    QByteArrayList paths;
    for (const int row : menuRows(clickedRow)) {
        if (const auto rowObject = m_model->rowItem(row))
            paths.append(rowObject->path());
    }
    return paths;
}

ItemRef OutlineListController::fileContextMenuControllerGetLastSelectedItem(int clickedRow) const
{
    const int row = selectedRows().contains(clickedRow) || clickedRow < 0
        ? m_outlineView->currentIndex().row()
        : clickedRow;
    const auto rowObject = m_model->rowItem(row);
    return rowObject ? rowObject->systemItem() : nullptr;
}

std::optional<QByteArray> OutlineListController::fileContextMenuControllerGetPathForLastSelectedItem(
    int clickedRow) const
{
    const int row = selectedRows().contains(clickedRow) || clickedRow < 0
        ? m_outlineView->currentIndex().row()
        : clickedRow;
    const auto rowObject = m_model->rowItem(row);
    if (!rowObject)
        return std::nullopt;
    return rowObject->path();
}

void OutlineListController::fileContextMenuControllerWantsToOpenFolder(int clickedRow)
{
    const QList<int> rows = menuRows(clickedRow);
    if (!rows.isEmpty())
        performDoubleAction(m_model->rowItem(rows.front()));
}

void OutlineListController::openContextMenu(QPoint viewportPosition)
{
    if (!m_contextMenuPresenter || !fileContextMenuControllerCanOpenMenu())
        return;
    const QModelIndex index = m_outlineView->indexAt(viewportPosition);
    fileContextMenuControllerWillOpenMenu();
    m_contextMenuPresenter(
        index.isValid() ? index.row() : -1, m_outlineView->viewport()->mapToGlobal(viewportPosition));
}

void OutlineListController::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_cellDelegate->setInfoPopoverPresenter(
        SelectionInfoPopoverPresenter::presenterFor(m_outlineView->viewport(), std::move(showGeneralPreferences)));
}

void OutlineListController::fileContextMenuControllerWillOpenMenu()
{
    m_outlineView->highlightController().clearHighlight();
}

// Drags

std::unique_ptr<QMimeData> OutlineListController::outlineViewBeginDrag(const QList<int>& rows)
{
    if (isScanningSelectedVolume())
        return nullptr;
    std::vector<ItemRef> items;
    QByteArrayList paths;
    for (const int row : rows) {
        const auto rowObject = m_model->rowItem(row);
        if (!rowObject || !rowObject->systemItem())
            continue;
        items.push_back(rowObject->systemItem());
        paths.append(rowObject->systemItem()->getFullPath());
    }
    const QByteArray data = ItemPathsPasteboard::encode(paths);
    if (data.isEmpty())
        return nullptr;
    auto mimeData = std::make_unique<QMimeData>();
    mimeData->setData(QString::fromLatin1(ItemPathsPasteboard::itemDataType), data);
    m_draggedItems = std::move(items);
    if (const auto collection = m_collection ? m_collection->lock() : nullptr)
        collection->setIsDragging(true);
    return mimeData;
}

void OutlineListController::outlineViewDragEnded()
{
    m_draggedItems.clear();
    if (const auto collection = m_collection ? m_collection->lock() : nullptr)
        collection->setIsDragging(false);
}
