#include "Space_Atlas/browser/OutlineColumnsController.h"

#include "Space_Atlas/browser/ActiveListProxy.h"
#include "Space_Atlas/browser/FolderOutlineView.h"
#include "Space_Atlas/browser/ListsDiagram.h"
#include "Space_Atlas/browser/OutlineListController.h"
#include "Space_Atlas/scan/FolderSystemItem.h"
#include "Space_Atlas/scan/PathComponents.h"
#include "Space_Atlas/scan/TreePathLookup.h"
#include "Space_Atlas/viewstate/VolumeStateObject.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <deque>

namespace {

// Whether `folder` is `path` or one of its ancestors, by whole path components: "/home/al"
// is no ancestor of "/home/alice".
bool isSameOrAncestor(const FileSystemItem& folder, const FileSystemItem& item)
{
    if (&folder == &item)
        return true;
    const std::string folderPath = folder.fullPathBytes();
    const std::string itemPath = item.fullPathBytes();
    if (folderPath == itemPath)
        return true;
    return PathComponents::isFolderParent(
        folderPath, PathComponents::split(folderPath), itemPath, PathComponents::split(itemPath));
}

} // namespace

OutlineColumnsController::OutlineColumnsController(Scheduler& scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollView = new QScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setWidgetResizable(true);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollView->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scrollView);

    // The document view takes the scroll view's height, so the browser scrolls only sideways.
    m_documentView = new QWidget;
    m_stackView = new QHBoxLayout(m_documentView);
    m_stackView->setContentsMargins(0, 0, 0, 0);
    m_stackView->setSpacing(0);
    m_scrollView->setWidget(m_documentView);
    // Set after setWidget, which turns the fill on: the panel behind shows through the columns.
    m_documentView->setAutoFillBackground(false);

    m_previewView = new QWidget(m_documentView);
    m_previewView->setObjectName(QStringLiteral("previewColumn"));
    m_previewView->setFixedWidth(previewFixedWidth);
    m_stackView->addWidget(m_previewView);
    m_stackView->addStretch(1);
    m_previewView->hide();

    m_rootVC = makeColumn();
    m_columns.append(m_rootVC);
    addColumn(*m_rootVC);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

std::shared_ptr<OutlineColumnsController> OutlineColumnsController::createShared(Scheduler& scheduler)
{
    auto* browser = new OutlineColumnsController(scheduler);
    return std::shared_ptr<OutlineColumnsController>(
        browser, [guard = QPointer<OutlineColumnsController>(browser)](OutlineColumnsController*) {
            delete guard.data();
        });
}

OutlineColumnsController::~OutlineColumnsController()
{
    // Deleting the columns moves the focus; this browser no longer listens by then.
    disconnect(qApp, nullptr, this, nullptr);
}

// Wiring

void OutlineColumnsController::setDelegate(
    std::optional<WeakReference<OutlineListControllerDelegate>> delegate)
{
    m_delegate = delegate;
    m_rootVC->setDelegate(std::move(delegate));
}

void OutlineColumnsController::setRadialController(std::optional<WeakReference<ListsDiagram>> diagram)
{
    m_radialController = diagram;
    m_rootVC->setRadialController(std::move(diagram));
}

void OutlineColumnsController::setCollection(std::optional<WeakReference<ListsCollectionActions>> collection)
{
    m_collection = collection;
    m_rootVC->setCollection(std::move(collection));
}

void OutlineColumnsController::setSelectionRules(std::optional<WeakReference<ListsCollection>> rules)
{
    m_selectionRules = rules;
    for (const auto& column : m_columns) {
        if (column)
            column->setSelectionRules(rules);
    }
}

void OutlineColumnsController::setListProxyController(std::optional<WeakReference<ActiveListProxy>> proxy)
{
    m_listProxyController = proxy;
    m_rootVC->setListProxyController(std::move(proxy));
}

void OutlineColumnsController::setScanningState(std::shared_ptr<ScanningInfoObserver> state)
{
    m_scanningState = state;
    m_rootVC->setScanningState(std::move(state));
}

void OutlineColumnsController::setContextMenuPresenter(ContextMenuPresenter presenter)
{
    m_contextMenuPresenter = std::move(presenter);
    for (const auto& column : m_columns) {
        if (column)
            handOnContextMenuPresenter(*column);
    }
}

void OutlineColumnsController::setShowGeneralPreferences(std::function<void()> showGeneralPreferences)
{
    m_showGeneralPreferences = std::move(showGeneralPreferences);
    for (const auto& column : m_columns) {
        if (column)
            column->setShowGeneralPreferences(m_showGeneralPreferences);
    }
}

void OutlineColumnsController::handOnContextMenuPresenter(OutlineListController& column)
{
    if (!m_contextMenuPresenter) {
        column.setContextMenuPresenter({});
        return;
    }
    QPointer<OutlineListController> target(&column);
    column.setContextMenuPresenter([this, target](int clickedRow, QPoint globalPosition) {
        if (target && m_contextMenuPresenter)
            m_contextMenuPresenter(*target, clickedRow, globalPosition);
    });
}

void OutlineColumnsController::setPreviewView(QWidget* view, PreviewConfigurator configure)
{
    if (!view)
        return;
    const bool shown = isPreviewShown();
    const int index = m_stackView->indexOf(m_previewView);
    if (m_previewView) {
        m_stackView->removeWidget(m_previewView);
        m_previewView->deleteLater();
    }
    m_previewView = view;
    view->setParent(m_documentView);
    m_stackView->insertWidget(index, view);
    m_configurePreview = std::move(configure);
    view->setVisible(shown);
    updatePreviewWidth();
}

bool OutlineColumnsController::isPreviewShown() const
{
    return m_previewView && !m_previewView->isHidden();
}

OutlineListController* OutlineColumnsController::columnAt(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns[index].data() : nullptr;
}

FolderSystemItem* OutlineColumnsController::rootFolder() const
{
    const ItemRef root = m_rootItem.lock();
    return root ? root->asFolder() : nullptr;
}

// Columns

OutlineListController* OutlineColumnsController::makeColumn()
{
    auto* column = new OutlineListController(m_scheduler, m_documentView);
    column->setSelectionRules(m_selectionRules);
    column->setScanningState(m_scanningState);
    column->setHorizontalScrollTarget(m_scrollView->viewport());
    return column;
}

void OutlineColumnsController::addColumn(OutlineListController& column)
{
    column.setListener(WeakReference<OutlineListControllerListener>(this));
    column.setRadialController(m_radialController);
    column.setCollection(m_collection);
    column.setDelegate(m_delegate);
    handOnContextMenuPresenter(column);
    column.setShowGeneralPreferences(m_showGeneralPreferences);
    // Just before the preview column.
    m_stackView->insertWidget(std::max(0, m_stackView->indexOf(m_previewView)), &column);
    column.setFixedWidth(OutlineListController::columnWidth);
    column.setVisible(true);
}

void OutlineColumnsController::dropColumnsFrom(int index)
{
    while (m_columns.size() > std::max(0, index)) {
        QPointer<OutlineListController> column = m_columns.takeLast();
        if (!column)
            continue;
        m_stackView->removeWidget(column);
        column->hide();
        // The first column lives as long as the browser.
        if (column != m_rootVC)
            column->deleteLater();
    }
    if (!m_columns.isEmpty() && m_columns.back())
        m_columns.back()->setNextColumn(nullptr);
}

void OutlineColumnsController::removeAllColumns()
{
    dropColumnsFrom(0);
    hidePreview();
}

void OutlineColumnsController::rebuildColumns(const std::vector<ItemRef>& items, bool restoring)
{
    // The chain of folders from the top of the tree down to the deepest one to list.
    std::deque<FolderSystemItem*> chain;
    if (!items.empty()) {
        FileSystemItem* first = items.front().get();
        FolderSystemItem* start = items.size() == 1 && first->asFolder() && !first->isPack()
            ? first->asFolder()
            : first->getParent();
        const ItemRef root = m_rootItem.lock();
        FolderSystemItem* top = root ? root->getTopParent() : nullptr;
        for (FolderSystemItem* folder = start; folder; folder = folder->getParent()) {
            chain.push_front(folder);
            if (folder == top)
                break;
        }
    }

    FolderSystemItem* root = rootFolder();
    std::optional<int> rootIndex;
    for (std::size_t i = 0; root && i < chain.size(); ++i) {
        if (chain[i] == root)
            rootIndex = int(i);
    }

    OutlineListController* previous = nullptr;
    for (int i = 0; i < int(chain.size()); ++i) {
        OutlineListController* column = columnAt(i);
        if (!column) {
            column = i == 0 ? m_rootVC : makeColumn();
            m_columns.append(column);
            addColumn(*column);
        }
        column->setAlphaValue(1.0);
        column->setColumn(i);
        if (previous)
            previous->setNextColumn(column);
        previous = column;

        const ColumnAvailability availability = ColumnAvailability::forColumn(i, rootIndex, root);
        const bool selectFlag = rootIndex && *rootIndex > 0 ? true : restoring;
        std::vector<ItemRef> toSelect;
        if (i + 1 < int(chain.size()))
            toSelect.push_back(chain[i + 1]->ref());
        else if (m_stateObject)
            toSelect = m_stateObject->selectedFiles();

        if (column->item() != chain[i]) {
            column->show(chain[i], availability, false);
            if (selectFlag)
                column->select(toSelect);
        } else {
            column->updateAvailability(availability);
            if (selectFlag && !column->hasSelection())
                column->select(toSelect);
        }
    }

    if (restoring)
        showPreview(m_stateObject ? m_stateObject->selectedFiles() : std::vector<ItemRef> {});

    // The keyboard focus follows the root from the column that lists it to its own column.
    if (rootIndex && *rootIndex >= 1) {
        OutlineListController* holder = columnAt(*rootIndex - 1);
        OutlineListController* rootColumn = columnAt(*rootIndex);
        if (holder && rootColumn && holder->isFirstResponder())
            rootColumn->activate(true);
    }

    dropColumnsFrom(int(chain.size()));
}

// Restoring

void OutlineColumnsController::setWithRoot(
    FolderSystemItem* folder, const std::shared_ptr<VolumeStateObject>& stateObject)
{
    const ItemRef root = folder ? folder->ref() : nullptr;
    const ItemRef current = m_rootItem.lock();
    const bool sameRoot = root.get() == current.get();
    m_rootItem = root;
    m_stateObject = stateObject;
    if (sameRoot) {
        reloadAllColumns();
        return;
    }
    if (folder && m_stateObject) {
        if (const auto longestPath = m_stateObject->longestPath()) {
            if (FolderSystemItem* deepest = TreePathLookup::getFolderItemByFolderPath(*folder, *longestPath)) {
                rebuildColumns({ deepest->ref() }, true);
                return;
            }
        }
    }
    if (folder) {
        rebuildColumns({ root }, false);
        hidePreview();
        return;
    }
    removeAllColumns();
}

void OutlineColumnsController::reloadAllColumns()
{
    FolderSystemItem* root = rootFolder();
    std::optional<int> rootIndex;
    for (int i = 0; root && i < m_columns.size(); ++i) {
        if (m_columns[i] && m_columns[i]->item() == root) {
            rootIndex = i;
            break;
        }
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        OutlineListController* column = m_columns[i];
        FileSystemItem* folder = column ? column->item() : nullptr;
        FolderSystemItem* parent = folder ? folder->getParent() : nullptr;
        if (!folder || !folder->asFolder() || (parent && !parent->containsObject(folder))) {
            dropColumnsFrom(i);
            hidePreview();
            return;
        }
        column->show(folder, ColumnAvailability::forColumn(i, rootIndex, root), true);
    }
}

void OutlineColumnsController::restoreActiveColumnWithMakeActive(bool makeActive)
{
    bool found = false;
    if (const ItemRef active = m_stateObject ? m_stateObject->activeItem() : nullptr) {
        FolderSystemItem* root = rootFolder();
        FileSystemItem* target = root && isSameOrAncestor(*active, *root) ? root : active.get();
        for (int i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i] && m_columns[i]->item() == target) {
                m_activeColumnIndex = i;
                saveActiveItem();
                if (makeActive)
                    m_columns[i]->activate(true);
                found = true;
                break;
            }
        }
    }
    if (!found) {
        m_activeColumnIndex = 0;
        saveActiveItem();
        if (makeActive)
            m_rootVC->activate(false);
    }
    scrollToColumn(m_activeColumnIndex);
}

void OutlineColumnsController::updateDuringTheScanWithItem(FileSystemItem* item)
{
    if (!isInContainer() || item != m_rootItem.lock().get())
        return;
    for (const auto& column : m_columns) {
        if (column && column->item())
            column->updateDuringTheScanWithItem(column->item());
    }
}

void OutlineColumnsController::reload(bool keepSelection)
{
    for (const auto& column : m_columns) {
        if (column)
            column->reload(keepSelection);
    }
}

std::optional<std::vector<ItemRef>> OutlineColumnsController::activeColumnSelectedItemsForCollection() const
{
    const OutlineListController* column = activeColumn();
    if (!column || !column->hasSelection())
        return std::nullopt;
    return column->selectedItems(true);
}

bool OutlineColumnsController::rootHasRows() const
{
    return m_rootVC->hasRows();
}

bool OutlineColumnsController::firstColumnHasSelection() const
{
    return m_rootVC->hasSelection();
}

OutlineListController* OutlineColumnsController::activeColumn() const
{
    for (const auto& column : m_columns) {
        if (column && column->isFirstResponder())
            return column;
    }
    return nullptr;
}

std::int64_t OutlineColumnsController::countOfUnscannedFolders() const
{
    return m_rootVC->countOfUnscannedFolders();
}

std::int64_t OutlineColumnsController::countOfUnscannedFiles() const
{
    return m_rootVC->countOfUnscannedFiles();
}

void OutlineColumnsController::addTo(QWidget* container)
{
    if (!container)
        return;
    setParent(container);
    if (QLayout* layout = container->layout())
        layout->addWidget(this);
    else
        setGeometry(container->rect());
    QWidget::show();
}

void OutlineColumnsController::removeFromContainer()
{
    if (QWidget* container = parentWidget(); container && container->layout())
        container->layout()->removeWidget(this);
    hide();
    setParent(nullptr);
}

bool OutlineColumnsController::canPerformMainMenuAction(int action) const
{
    const OutlineListController* column = activeColumn();
    return column && column->canPerformMainMenuAction(action);
}

void OutlineColumnsController::performMainMenuAction(int action)
{
    if (OutlineListController* column = activeColumn())
        column->performMainMenuAction(action);
}

// Callbacks of the columns

void OutlineColumnsController::outlineListControllerDidSelect(
    OutlineListController& column, const std::vector<ItemRef>& items)
{
    if (const auto diagram = m_radialController ? m_radialController->lock() : nullptr)
        diagram->selectItems(items);
    QPointer<OutlineListController> reporting(&column);
    if (items.empty()) {
        hidePreview();
    } else {
        rebuildColumns(items, false);
        if (!reporting)
            return;
        updatePreviewAfterSelection(column);
    }
    saveState(column);
}

void OutlineColumnsController::outlineListControllerDidBecomeFirstResponder(OutlineListController& column)
{
    const std::vector<ItemRef> selection = column.selectedItems(false);
    if (const auto diagram = m_radialController ? m_radialController->lock() : nullptr)
        diagram->selectItems(selection);
    if (column.column() < m_activeColumnIndex) {
        // Focus moved left: what lay right of the column goes blank but keeps its place.
        m_scrollView->ensureWidgetVisible(&column, 0, 0);
        for (int i = column.column() + 1; i < m_columns.size(); ++i) {
            OutlineListController* right = m_columns[i];
            if (!right)
                continue;
            if (i == column.column() + 1) {
                right->clearSelection();
            } else {
                right->setAlphaValue(0.0);
                right->show(nullptr, ColumnAvailability::available(), false);
            }
        }
        hidePreview();
        saveState(column);
        return;
    }
    if (!selection.empty())
        updatePreviewAfterSelection(column);
    else
        hidePreview();
    saveState(column);
}

void OutlineColumnsController::outlineListControllerDidPressDisabled(OutlineListController& column)
{
    if (m_proposeRootBlock)
        m_proposeRootBlock(column.item());
}

// Preview

std::vector<ItemRef> OutlineColumnsController::previewItems(OutlineListController& lastColumn) const
{
    std::vector<ItemRef> items = lastColumn.selectedItems();
    // A folder gets a column of its own, not a preview.
    if (items.size() == 1 && items.front()->isDir() && !items.front()->isPack())
        return {};
    return items;
}

void OutlineColumnsController::updatePreviewAfterSelection(OutlineListController& column)
{
    OutlineListController* last = m_columns.isEmpty() ? m_rootVC : m_columns.back().data();
    if (!last)
        last = m_rootVC;
    const std::vector<ItemRef> items = previewItems(*last);
    if (last == &column || items.empty())
        showPreview(items);
    scrollToColumn(column.column());
}

void OutlineColumnsController::showPreview(const std::vector<ItemRef>& items)
{
    if (items.empty() || !m_previewView) {
        hidePreview();
        return;
    }
    m_previewFillsRest = m_columns.size() == 1;
    updatePreviewWidth();
    m_previewView->show();
    if (m_configurePreview)
        m_configurePreview(items);
}

void OutlineColumnsController::hidePreview()
{
    if (m_previewView)
        m_previewView->hide();
}

void OutlineColumnsController::updatePreviewWidth()
{
    if (!m_previewView)
        return;
    // Beside the first column alone the preview takes the rest of the pane.
    const int width = m_previewFillsRest
        ? std::max(previewFixedWidth, m_scrollView->viewport()->width() - previewFixedWidth)
        : previewFixedWidth;
    m_previewView->setFixedWidth(width);
}

void OutlineColumnsController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updatePreviewWidth();
}

// State

void OutlineColumnsController::saveState(OutlineListController& column)
{
    m_activeColumnIndex = column.column();
    saveActiveItem();
    OutlineListController* target = column.nextColumn() ? column.nextColumn() : &column;
    if (m_stateObject) {
        FileSystemItem* folder = target->item();
        m_stateObject->saveWithLongestPath(
            folder ? std::optional<QByteArray>(folder->getFullPath()) : std::nullopt, target->selectedItems());
    }
}

void OutlineColumnsController::saveActiveItem()
{
    if (m_stateObject) {
        OutlineListController* column = columnAt(m_activeColumnIndex);
        FileSystemItem* folder = column ? column->item() : nullptr;
        m_stateObject->setActiveItem(folder && folder->asFolder() ? folder->ref() : nullptr);
    }
    if (const auto proxy = m_listProxyController ? m_listProxyController->lock() : nullptr)
        proxy->tableViewSelectionDidChange();
}

void OutlineColumnsController::scrollToColumn(int index)
{
    OutlineListController* column = columnAt(index);
    if (!column)
        return;
    // The new columns and the preview lay out now, and the scroll area takes the document's
    // new width at once: its own update would come in a later turn, after this scroll.
    m_documentView->layout()->activate();
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_scrollView, &layoutRequest);
    OutlineListController* last = m_columns.back() ? m_columns.back().data() : m_rootVC;
    if (isPreviewShown() && column == last) {
        m_scrollView->ensureWidgetVisible(m_previewView, 0, 0);
        return;
    }
    QRect frame = column->geometry();
    // With several columns the slot right of the column (its next column) comes into view.
    if (m_columns.size() >= 2)
        frame.translate(frame.width(), 0);
    const QRect visible(
        QPoint(m_scrollView->horizontalScrollBar()->value(), 0), m_scrollView->viewport()->size());
    if (!visible.contains(QRect(frame.left(), 0, frame.width(), 1)))
        m_scrollView->ensureVisible(frame.center().x(), visible.height() / 2, frame.width() / 2, 0);
}

void OutlineColumnsController::onFocusChanged(QWidget* now)
{
    auto* list = qobject_cast<FolderOutlineView*>(now);
    if (!list || !isAncestorOf(list))
        return;
    for (const auto& column : m_columns) {
        if (column && &column->outlineView() == list) {
            column->outlineBecomeFirstResponderOnMouseDownEvent();
            return;
        }
    }
}
